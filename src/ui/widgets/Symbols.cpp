/*
 * Draws the status symbols as tinted icons. symbolIcon() wraps a SymbolEngine that holds the
 * symbol, the tint's current colour and, for the warning triangle, a symbolic theme icon. When
 * painted, the engine renders the theme icon or a hand-drawn shape into a transparent image, then
 * fills it with the colour so that only the shape's coverage keeps any alpha. The drawing
 * functions work in a unit square that the engine scales to the image, and symbolMeaning() gives
 * the localized word read out for each symbol.
 */
#include "ui/widgets/Symbols.h"

#include "ui/text/Localized.h"

#include <QColor>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

namespace {

// Themes draw the question, stop and ok icons in too many shapes (a diamond, a bare cross, a bare
// tick) to stand for the symbols above; the warning triangle is the same in every theme. Only
// single-colour ("symbolic") theme icons are used, so that tinting keeps their shape.
QIcon themeIcon(Symbol symbol) {
    if (symbol == Symbol::warningTriangleFilled) {
        return QIcon::fromTheme(QStringLiteral("dialog-warning-symbolic"));
    }
    // A null icon makes SymbolEngine draw the shape itself.
    return {};
}

// Shapes are drawn in a unit square; knocked-out parts are cleared so that tinting leaves them
// transparent.
void stroke(QPainter& painter, const QPainterPath& path, double width) {
    QPen pen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.strokePath(path, pen);
}

void knockOut(QPainter& painter, const QPainterPath& path, double width) {
    painter.save();
    // Clear mode erases whatever the pen covers, cutting a transparent gap through the black drawn
    // earlier.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    stroke(painter, path, width);
    painter.restore();
}

void drawWarningTriangle(QPainter& painter) {
    QPainterPath triangle;
    triangle.moveTo(0.5, 0.08);
    triangle.lineTo(0.95, 0.88);
    triangle.lineTo(0.05, 0.88);
    triangle.closeSubpath();
    painter.fillPath(triangle, Qt::black);
    // Stroking the filled triangle with round joins rounds its corners and grows it by half the
    // 0.08 width.
    stroke(painter, triangle, 0.08);
    QPainterPath bar;
    bar.moveTo(0.5, 0.36);
    bar.lineTo(0.5, 0.6);
    knockOut(painter, bar, 0.1);
    QPainterPath dot;
    dot.addEllipse(QPointF(0.5, 0.75), 0.06, 0.06);
    // The dot is filled rather than stroked, so it is cleared with a fill under the same Clear
    // mode.
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillPath(dot, Qt::black);
    painter.restore();
}

void drawQuestionMarkCircle(QPainter& painter) {
    QPainterPath circle;
    circle.addEllipse(QPointF(0.5, 0.5), 0.44, 0.44);
    stroke(painter, circle, 0.08);
    QPainterPath hook;
    const QRectF bend(0.36, 0.22, 0.28, 0.28);
    hook.arcMoveTo(bend, 160);
    // Qt's angles run counter-clockwise, so this sweep goes clockwise from 160° over the top to
    // -70°, where the stem then drops to (0.5, 0.6).
    hook.arcTo(bend, 160, -230);
    hook.lineTo(0.5, 0.6);
    stroke(painter, hook, 0.09);
    QPainterPath dot;
    dot.addEllipse(QPointF(0.5, 0.75), 0.055, 0.055);
    painter.fillPath(dot, Qt::black);
}

void drawCrossOctagon(QPainter& painter) {
    QPolygonF corners;
    for (int i = 0; i < 8; ++i) {
        // The 22.5° offset puts flat edges at the top, bottom and sides; corner 0 lies near
        // (0.916, 0.672).
        const double angle = qDegreesToRadians(22.5 + 45.0 * i);
        corners << QPointF(0.5 + 0.45 * std::cos(angle), 0.5 + 0.45 * std::sin(angle));
    }
    QPainterPath octagon;
    octagon.addPolygon(corners);
    octagon.closeSubpath();
    stroke(painter, octagon, 0.08);
    QPainterPath cross;
    cross.moveTo(0.34, 0.34);
    cross.lineTo(0.66, 0.66);
    cross.moveTo(0.66, 0.34);
    cross.lineTo(0.34, 0.66);
    stroke(painter, cross, 0.09);
}

void drawCheckmarkCircleFilled(QPainter& painter) {
    QPainterPath circle;
    circle.addEllipse(QPointF(0.5, 0.5), 0.46, 0.46);
    painter.fillPath(circle, Qt::black);
    QPainterPath check;
    check.moveTo(0.29, 0.52);
    check.lineTo(0.44, 0.67);
    check.lineTo(0.72, 0.36);
    knockOut(painter, check, 0.1);
}

void drawSymbol(QPainter& painter, Symbol symbol) {
    switch (symbol) {
    case Symbol::warningTriangleFilled:
        drawWarningTriangle(painter);
        break;
    case Symbol::questionMarkCircle:
        drawQuestionMarkCircle(painter);
        break;
    case Symbol::crossOctagon:
        drawCrossOctagon(painter);
        break;
    case Symbol::checkmarkCircleFilled:
        drawCheckmarkCircleFilled(painter);
        break;
    }
}

// Paints the symbol at any size and pixel density: the shape in black, then tinted.
class SymbolEngine : public QIconEngine {
  public:
    SymbolEngine(Symbol symbol, QColor colour)
        : symbol_(symbol), colour_(colour), theme_(themeIcon(symbol)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        // Renders at device resolution: a 16×16 rect on a 2× screen makes a 32×32 image.
        const double ratio = painter->device()->devicePixelRatioF();
        QImage image((QSizeF(rect.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter shape(&image);
            shape.setRenderHint(QPainter::Antialiasing);
            if (!theme_.isNull()) {
                theme_.paint(&shape, image.rect());
            } else {
                // Scaling maps the unit square onto the image's pixels.
                shape.scale(image.width(), image.height());
                drawSymbol(shape, symbol_);
            }
            // SourceIn keeps each pixel's alpha and replaces its colour, so the black shape, or a
            // theme icon's own colours, all turn into colour_.
            shape.setCompositionMode(QPainter::CompositionMode_SourceIn);
            // Without the reset, the fill would cover only the unit square the drawing was scaled
            // from.
            shape.resetTransform();
            shape.fillRect(image.rect(), colour_);
        }
        // The ratio makes drawImage map the large image back onto the logical rect.
        image.setDevicePixelRatio(ratio);
        painter->drawImage(rect, image);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new SymbolEngine(*this); }

  private:
    Symbol symbol_;
    QColor colour_;
    QIcon theme_;
};

} // namespace

QString symbolMeaning(Symbol symbol) {
    switch (symbol) {
    case Symbol::warningTriangleFilled:
        return localized("Warning");
    case Symbol::questionMarkCircle:
        return localized("Unknown");
    case Symbol::crossOctagon:
        return localized("Error");
    case Symbol::checkmarkCircleFilled:
        return localized("OK");
    }
    return {};
}

QIcon symbolIcon(Symbol symbol, style::Tint tint) {
    // The colour is taken from the palette now; after a palette change a new icon is needed, which
    // StatusLabel::tint() builds on every change.
    return QIcon(new SymbolEngine(symbol, style::colour(tint)));
}
