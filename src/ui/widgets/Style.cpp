#include "ui/widgets/Style.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <QWidget>

namespace style {

namespace {

// The named styles relative to the body text: title 2 and callout in the proportions of the
// classic desktop type scale (body 13, title 2 22, callout 12); the caption a step smaller than
// the callout, so that it stays legible on desktops whose body text is already small.
constexpr double bodySize = 13.0;
constexpr double titleSize = 22.0;
constexpr double calloutSize = 12.0;
constexpr double captionSize = 11.0;

QFont scaled(QFont font, double size) {
    const double factor = size / bodySize;
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * factor);
    } else {
        font.setPixelSize(qRound(font.pixelSize() * factor));
    }
    return font;
}

QFont bodyFont() {
    return QApplication::font();
}

} // namespace

void tintText(QWidget* widget, Tint tint) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour(tint));
    palette.setColor(QPalette::Text, colour(tint));
    widget->setPalette(palette);
}

void makeSecondary(QWidget* widget) {
    followPalette(widget, [widget] {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
        widget->setPalette(palette);
    });
}

QFont titleFont() {
    QFont font = scaled(bodyFont(), titleSize);
    font.setBold(true);
    return font;
}

QFont calloutFont() {
    return scaled(bodyFont(), calloutSize);
}

QFont captionFont() {
    return scaled(bodyFont(), captionSize);
}

QFont monospacedCaptionFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QFont caption = captionFont();
    if (caption.pointSizeF() > 0) {
        font.setPointSizeF(caption.pointSizeF());
    } else {
        font.setPixelSize(caption.pixelSize());
    }
    return font;
}

} // namespace style
