#include "ui/widgets/StateColours.h"

#include <QColor>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

#include <cmath>

namespace style {

namespace {

constexpr double readableContrast = 4.5;

double channelLuminance(double value) {
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    return 0.2126 * channelLuminance(colour.redF()) + 0.7152 * channelLuminance(colour.greenF()) +
           0.0722 * channelLuminance(colour.blueF());
}

// Whether light text reads better than dark text on `background`.
bool isDark(const QColor& background) {
    return 1.05 / (luminance(background) + 0.05) > (luminance(background) + 0.05) / 0.05;
}

// GNOME's palette: green 5, red 4 and a deep orange on light windows, green 3, red 1 and
// orange 2 on dark ones.
QColor hueOn(Tint tint, bool dark) {
    switch (tint) {
    case Tint::green:
        return dark ? QColor(0x57, 0xE3, 0x89) : QColor(0x26, 0xA2, 0x69);
    case Tint::red:
        return dark ? QColor(0xF6, 0x61, 0x51) : QColor(0xC0, 0x1C, 0x28);
    case Tint::orange:
        return dark ? QColor(0xFF, 0xA3, 0x48) : QColor(0xB3, 0x4B, 0x00);
    }
    return {};
}

// Re-tints a widget whenever its palette changes, which is how a change of the desktop's palette
// reaches every widget. The widget's own re-tinting is a palette change too, and is let pass.
class PaletteFollower : public QObject {
  public:
    PaletteFollower(QWidget* widget, std::function<void()> tint)
        : QObject(widget), tint_(std::move(tint)) {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange && !tinting_) {
            tinting_ = true;
            tint_();
            tinting_ = false;
        }
        return false;
    }

  private:
    std::function<void()> tint_;
    bool tinting_ = false;
};

QColor mixed(const QColor& colour, const QColor& toward, double amount) {
    return QColor::fromRgbF(
        static_cast<float>(colour.redF() + (toward.redF() - colour.redF()) * amount),
        static_cast<float>(colour.greenF() + (toward.greenF() - colour.greenF()) * amount),
        static_cast<float>(colour.blueF() + (toward.blueF() - colour.blueF()) * amount));
}

} // namespace

double contrastRatio(const QColor& first, const QColor& second) {
    const double a = luminance(first) + 0.05;
    const double b = luminance(second) + 0.05;
    return a > b ? a / b : b / a;
}

QColor colourOn(Tint tint, const QColor& background) {
    const bool dark = isDark(background);
    const QColor hue = hueOn(tint, dark);
    const QColor extreme = dark ? QColor(Qt::white) : QColor(Qt::black);
    // The extreme itself always reads: black gives at least 4.58:1 wherever dark text is chosen,
    // white wherever light text is.
    for (int step = 0; step <= 20; ++step) {
        const QColor candidate = mixed(hue, extreme, step / 20.0);
        if (contrastRatio(candidate, background) >= readableContrast) {
            return candidate.toRgb();
        }
    }
    return extreme;
}

void followPalette(QWidget* widget, std::function<void()> tint) {
    tint();
    new PaletteFollower(widget, std::move(tint));
}

QColor colour(Tint tint) {
    return colourOn(tint, QGuiApplication::palette().color(QPalette::Window));
}

} // namespace style
