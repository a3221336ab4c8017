/*
 * Builds the launcher's window: a fixed-width column holding the header, the tools warning, the
 * game, build and settings boxes and a bottom row, all inside a scroll area, with the window sized
 * to that content as far as the screen allows. Model changes and the log toggle only schedule a
 * refresh, and a single-shot timer turns them into one refresh() call that updates each section in
 * turn. The content's resize events, the first show and later screen changes all lead to
 * fitToScreen, which fixes the window's size. The destructor stops observing the model so no
 * refresh is scheduled on a view being destroyed.
 */
#include "ui/ContentView.h"

#include "core/Model.h"
#include "ui/ApplicationIdentity.h"
#include "ui/BottomRow.h"
#include "ui/BuildLogView.h"
#include "ui/BuildSection.h"
#include "ui/GameSection.h"
#include "ui/Header.h"
#include "ui/Localized.h"
#include "ui/SettingsSection.h"
#include "ui/ToolsWarning.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Width of the column in pixels, padding included; the window is this wide, plus a scroll bar when
// the content does not fit the screen.
constexpr int contentWidth = 580;
// Margin around the column's rows; also the margin kept around a focused widget when it is
// scrolled into sight.
constexpr int padding = 20;
constexpr int rowSpacing = 14;

// A titled box whose content takes the box's full width.
QGroupBox* boxAround(const QString& title, QWidget* content, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    box->setAccessibleName(title);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(content);
    return box;
}

} // namespace

// The build section's disclosure flips showLog_ through setShowLog, which moves the focus out of a
// log being folded and schedules a refresh.
ContentView::ContentView(Model& model, SceneActions actions)
    : model_(model), mayClose_(std::move(actions.mayClose)),
      observer_(model.observe([this] { scheduleRefresh(); })), refreshTimer_(new QTimer(this)),
      header_(new Header(model, this)), toolsWarning_(new ToolsWarning(model, this)),
      gameSection_(new GameSection(model, this)),
      buildSection_(new BuildSection(
          model, [this] { setShowLog(!showLog_); }, this)),
      settingsSection_(new SettingsSection(model, actions.settingsChanged, this)),
      bottomRow_(new BottomRow(model, this)), scroll_(new QScrollArea(this)),
      content_(new QWidget) {
    setWindowTitle(applicationTitle());
    // Single shot with a zero interval: the refresh runs once the event loop comes back, however
    // many changes were announced before then.
    refreshTimer_->setSingleShot(true);
    refreshTimer_->setInterval(0);
    connect(refreshTimer_, &QTimer::timeout, this, [this] { refresh(); });

    // The window takes its size from its content: a column of fixed width whose height follows
    // the rows that are shown, as far as the screen has room (`fitToScreen`).
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll_);
    auto* fitted = new QVBoxLayout(content_);
    fitted->setContentsMargins(0, 0, 0, 0);
    // SetFixedSize makes content_ take its layout's size hint, so its height follows the rows
    // shown, and each change produces a resize event on content_ that the event filter turns into
    // fitToScreen.
    fitted->setSizeConstraint(QLayout::SetFixedSize);
    auto* column = new QWidget(content_);
    column->setFixedWidth(contentWidth);
    fitted->addWidget(column);
    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(padding, padding, padding, padding);
    stack->setSpacing(rowSpacing);
    header_->setParent(column);
    stack->addWidget(header_);
    toolsWarning_->setParent(column);
    stack->addWidget(toolsWarning_);
    gameBox_ = boxAround(localized("Game"), gameSection_, column);
    stack->addWidget(gameBox_);
    stack->addWidget(boxAround(localized("Build", "title of the box that shows the build"),
                               buildSection_, column));
    stack->addWidget(boxAround(localized("Settings"), settingsSection_, column));
    bottomRow_->setParent(column);
    stack->addWidget(bottomRow_);

    // Return starts the game while the play button is enabled, wherever the focus is.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        // click() does nothing on a disabled button, so Return has no effect while playing is
        // unavailable.
        connect(shortcut, &QShortcut::activated, this,
                [this] { bottomRow_->playButton()->click(); });
    }
    // Whatever takes the focus (Tab, a controller) is scrolled into sight.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) {
        // The signal is application-wide; only widgets inside this window's content are scrolled,
        // with the padding kept around them.
        if (focused != nullptr && content_->isAncestorOf(focused)) {
            scroll_->ensureWidgetVisible(focused, padding, padding);
        }
    });
    // A New window action, on the platform's standard New shortcut, exists only when the scene
    // supplied a way to open one.
    if (actions.openWindow) {
        auto* newWindow = new QAction(this);
        newWindow->setShortcut(QKeySequence::New);
        connect(newWindow, &QAction::triggered, this, std::move(actions.openWindow));
        addAction(newWindow);
    }
    scroll_->setWidget(content_);
    // Filtered after setWidget, so every resize of content_ reaches fitToScreen.
    content_->installEventFilter(this);
    refresh();
    // activate() lays the content out now, so content_ already has its final size when fitToScreen
    // reads it below.
    fitted->activate();
    fitToScreen();
}

// Stopped here so the model holds no callback into a destroyed view.
ContentView::~ContentView() {
    model_.stopObserving(observer_);
}

void ContentView::scheduleRefresh() {
    // A refresh already pending covers this change as well.
    if (!refreshTimer_->isActive()) {
        refreshTimer_->start();
    }
}

void ContentView::refresh() {
    // Stopping the timer lets a direct call cancel a pending refresh instead of running twice.
    refreshTimer_->stop();
    header_->refresh();
    toolsWarning_->setVisible(!model_.toolsInstalled());
    gameSection_->refresh();
    buildSection_->refresh(showLog_);
    settingsSection_->refresh();
    bottomRow_->refresh();
}

void ContentView::closeEvent(QCloseEvent* event) {
    // An unset mayClose_ lets every close through; a set one that returns false keeps the window
    // open.
    if (mayClose_ && !mayClose_(this)) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void ContentView::setShowLog(bool open) {
    showLog_ = open;
    // A log folded away hands its focus to the control that unfolds it again.
    if (!open && buildSection_->logView()->isAncestorOf(QApplication::focusWidget())) {
        buildSection_->logDisclosure()->setFocus(Qt::OtherFocusReason);
    }
    scheduleRefresh();
}

void ContentView::keyPressEvent(QKeyEvent* event) {
    // Escape folds an open build log away; with the log closed, the key goes to the base handler.
    if (event->key() == Qt::Key_Escape && showLog_) {
        setShowLog(false);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool ContentView::eventFilter(QObject* watched, QEvent* event) {
    // Only content_'s resizes matter here; the event goes on to the base filter unchanged.
    if (watched == content_ && event->type() == QEvent::Resize) {
        fitToScreen();
    }
    return QWidget::eventFilter(watched, event);
}

void ContentView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // windowHandle() exists once the window is shown, so the screen-change connection is made on
    // the first show, and screenFollowed_ keeps it from being made twice.
    if (!screenFollowed_) {
        screenFollowed_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this] { fitToScreen(); });
    }
    fitToScreen();
}

// The whole column where the screen has room for it; else as tall as the screen's free height
// allows, the column scrolling beside a scroll bar (a handheld's screen, with the build log open).
void ContentView::fitToScreen() {
    QSize size = content_->size();
    // The frame is the title bar and borders: the outer height minus the inner one, taken off the
    // screen's free height.
    const int frame = frameGeometry().height() - geometry().height();
    const int room = screen()->availableGeometry().height() - frame;
    // Example: content 580×900, free height 800, frame 30: room is 770, so the window becomes 580
    // plus the scroll bar's width wide and 770 tall.
    if (size.height() > room) {
        size = {size.width() + scroll_->verticalScrollBar()->sizeHint().width(), room};
    }
    // setFixedSize runs only when the size or its bounds differ, so repeated fits with the same
    // result leave the window untouched.
    if (this->size() != size || minimumSize() != size || maximumSize() != size) {
        setFixedSize(size);
    }
}
