#include "ui/widgets/ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>

ScreenFit::ScreenFit(QWidget* window, QWidget* column)
    : QObject(window), window_(window), column_(column), scroller_(new QScrollArea(window)) {
    // The scroll area is no stop of its own on the way through the controls.
    scroller_->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller_);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller_->setWidgetResizable(true);
    scroller_->setWidget(column);

    column->installEventFilter(this);
    window->installEventFilter(this);
    // Whatever takes the focus is scrolled into sight, however it came there: Tab does so by
    // itself, a game controller moves the focus from the window.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) {
        if (focused != nullptr && column_->isAncestorOf(focused)) {
            scroller_->ensureWidgetVisible(focused);
        }
    });
    fit();
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == column_ && type == QEvent::LayoutRequest) {
        // The column's rows changed: its layout is laid out here, before the column would.
        fit();
    } else if (watched == window_ && (type == QEvent::Show || type == QEvent::Move)) {
        // Once shown the window has its frame and a native window that can change screens.
        followScreens();
        fit();
    }
    return QObject::eventFilter(watched, event);
}

void ScreenFit::followScreens() {
    QWindow* handle = window_->windowHandle();
    if (followingScreens_ || handle == nullptr) {
        return;
    }
    followingScreens_ = true;
    const auto watchScreen = [this](QScreen* screen) {
        if (screen != nullptr) {
            connect(screen, &QScreen::availableGeometryChanged, this, &ScreenFit::fit,
                    Qt::UniqueConnection);
        }
    };
    watchScreen(handle->screen());
    connect(handle, &QWindow::screenChanged, this, [this, watchScreen](QScreen* screen) {
        watchScreen(screen);
        fit();
    });
}

void ScreenFit::fit() {
    if (QLayout* layout = column_->layout()) {
        layout->activate();
    }
    const int width = column_->minimumWidth(); // the column's fixed width
    const int wanted = column_->hasHeightForWidth() ? column_->heightForWidth(width)
                                                    : column_->sizeHint().height();
    // The room the screen leaves for the window's inside: its free area less the frame.
    const QScreen* screen = window_->screen();
    const int frame = window_->frameGeometry().height() - window_->height();
    const int room = screen != nullptr ? screen->availableGeometry().height() - frame : wanted;
    const bool scrolls = wanted > room;
    const int bar = scrolls ? scroller_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                              scroller_->verticalScrollBar())
                            : 0;
    window_->setFixedSize(width + bar, std::min(wanted, room));
}
