/*
 * Draws eight spokes around the widget's centre and turns them with a timer that runs only while
 * the widget is shown. Each tick advances phase_ and repaints.
 */
#include "ui/widgets/Spinner.h"

#include <QPainter>
#include <QTimer>

namespace {

constexpr int spokes = 8;
constexpr int frameMilliseconds = 100;

} // namespace

Spinner::Spinner(QWidget* parent) : QWidget(parent), timer_(new QTimer(this)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    timer_->setInterval(frameMilliseconds);
    connect(timer_, &QTimer::timeout, this, [this] {
        phase_ = (phase_ + 1) % spokes;
        update();
    });
}

QSize Spinner::sizeHint() const {
    // A square as tall as one line of text.
    const int side = fontMetrics().height();
    return {side, side};
}

void Spinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height());
    painter.translate(width() / 2.0, height() / 2.0);
    QColor colour = palette().color(QPalette::WindowText);
    for (int i = 0; i < spokes; ++i) {
        // The leading spoke is darkest; the ones behind it fade out.
        const int age = (phase_ - i + spokes) % spokes;
        // Alpha falls from 1.0 for the leading spoke (age 0) to 0.2 for age 7; age 4 gives 1 −
        // 0.8·4/7 ≈ 0.54.
        colour.setAlphaF(1.0F - 0.8F * static_cast<float>(age) / (spokes - 1));
        painter.setPen(QPen(colour, side * 0.11, Qt::SolidLine, Qt::RoundCap));
        // Each spoke runs from 22% to 42% of the shorter side out from the centre; the rotation
        // after it spaces the spokes 45 degrees apart.
        painter.drawLine(QPointF(0, -side * 0.22), QPointF(0, -side * 0.42));
        painter.rotate(360.0 / spokes);
    }
}

void Spinner::showEvent(QShowEvent*) {
    timer_->start();
}

void Spinner::hideEvent(QHideEvent*) {
    timer_->stop();
}
