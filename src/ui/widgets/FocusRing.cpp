/*
 * Draws a rounded frame over a window around whichever control has the focus. The constructor ties
 * the ring to the application's focus changes. follow() picks the target and installs this object
 * as an event filter on the target and on each ancestor up to its window, so that a move, resize,
 * show or hide of any of them calls place(). place() keeps one RingFrame as a child of the
 * target's window, recreates it when the focus moves to another window, and sizes it to the
 * target's visible part plus a margin.
 */
#include "ui/widgets/FocusRing.h"

#include "ui/widgets/StateColours.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPen>

namespace {

constexpr int ringWidth = 3;
constexpr int ringGap = 1; // between the control's edge and the ring
constexpr double ringRadius = 5.0;
// Non-text parts of an interface need a contrast of 3:1 with what is around them.
constexpr double visibleContrast = 3.0;

class RingFrame : public QWidget {
  public:
    explicit RingFrame(QWidget* window) : QWidget(window) {
        // The frame ignores the mouse and never takes the focus, so it cannot steal the focus it
        // marks.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        const QPalette& colours = palette();
        const QColor background = colours.color(QPalette::Window);
        QColor ink = colours.color(QPalette::Highlight);
        // A highlight too faint on the window background falls back to the text colour: a ratio of
        // 2.1, for instance, is under 3, so the ring is drawn in WindowText.
        if (style::contrastRatio(ink, background) < visibleContrast) {
            ink = colours.color(QPalette::WindowText);
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ink, ringWidth));
        // A pen is centred on its path, so insetting by half the 3-pixel width keeps the whole
        // stroke inside the frame's rectangle.
        const double inset = ringWidth / 2.0;
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), ringRadius,
                                ringRadius);
    }
};

} // namespace

FocusRing::FocusRing() {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { follow(now); });
}

FocusRing::~FocusRing() {
    stopWatching();
    // The frame is a child of a window, not of this object, so it is deleted here; the QPointer is
    // null if the window has already destroyed it, and deleting null does nothing.
    delete frame_.data();
}

void FocusRing::setShown(bool shown) {
    shown_ = shown;
    follow(QApplication::focusWidget());
}

QWidget* FocusRing::frame() const {
    return frame_ != nullptr && frame_->isVisible() ? frame_.data() : nullptr;
}

bool FocusRing::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        place();
        break;
    default:
        break;
    }
    return false;
}

void FocusRing::follow(QWidget* focused) {
    // The previous target's chain drops this filter first, so widgets that no longer hold the
    // focus stop calling place().
    stopWatching();
    // A menu's open list shows its own choice.
    const bool inList = focused != nullptr && focused->window()->windowType() == Qt::Popup;
    target_ = shown_ && !inList ? focused : nullptr;
    for (QWidget* widget = target_; widget != nullptr; widget = widget->parentWidget()) {
        widget->installEventFilter(this);
        watched_.emplace_back(widget);
        if (widget->isWindow()) {
            break;
        }
    }
    place();
}

void FocusRing::place() {
    if (target_ == nullptr) {
        if (frame_ != nullptr) {
            frame_->hide();
        }
        return;
    }
    QWidget* window = target_->window();
    if (frame_ == nullptr || frame_->parentWidget() != window) {
        delete frame_.data();
        frame_ = new RingFrame(window);
    }
    // Only the part of the control that shows (a column scrolled half past it) is framed.
    const QRect shown = target_->visibleRegion().boundingRect();
    if (!target_->isVisible() || shown.isEmpty()) {
        frame_->hide();
        return;
    }
    // Example: a control showing 100×30 gets a 108×38 frame, 4 pixels on each side for the 3-pixel
    // ring and the 1-pixel gap.
    const int margin = ringWidth + ringGap;
    frame_->setGeometry(QRect(target_->mapTo(window, shown.topLeft()), shown.size())
                            .adjusted(-margin, -margin, margin, margin));
    // Raising keeps the frame above sibling widgets added to the window after it.
    frame_->raise();
    frame_->show();
}

void FocusRing::stopWatching() {
    for (const QPointer<QWidget>& widget : watched_) {
        if (widget != nullptr) {
            widget->removeEventFilter(this);
        }
    }
    watched_.clear();
}
