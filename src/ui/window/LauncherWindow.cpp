/*
 * Builds one launcher window as a fixed-width column holding the header, the tools warning, the
 * Game, Build and Settings boxes and the bottom row, then keeps that column in step with the
 * model. Each model announcement only starts a zero-interval single-shot timer, so all
 * announcements in one turn of the event loop lead to one refresh, which pushes the current state
 * into every part in turn. The log toggle, the Escape key and the log's focus hand-off all go
 * through setShowLog, which also only schedules. Closing asks the optional mayClose action first.
 */
#include "ui/window/LauncherWindow.h"

#include "core/Model.h"
#include "ui/desktop/ApplicationIdentity.h"
#include "ui/text/Localized.h"
#include "ui/widgets/ScreenFit.h"
#include "ui/window/BottomRow.h"
#include "ui/window/BuildLogView.h"
#include "ui/window/BuildSection.h"
#include "ui/window/GameSection.h"
#include "ui/window/Header.h"
#include "ui/window/SettingsSection.h"
#include "ui/window/ToolsWarning.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The column's fixed width in pixels; padding is its margin on every side and rowSpacing the gap
// between rows.
constexpr int contentWidth = 580;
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

// The observer is registered before the parts exist, but it only starts the timer, so an
// announcement during construction cannot reach a missing part; the build section's callback flips
// showLog_ for the log toggle.
LauncherWindow::LauncherWindow(Model& model, ApplicationActions actions)
    : model_(model), mayClose_(std::move(actions.mayClose)),
      observer_(model.observe([this] { scheduleRefresh(); })), refreshTimer_(new QTimer(this)),
      header_(new Header(model, this)), toolsWarning_(new ToolsWarning(model, this)),
      gameSection_(new GameSection(model, this)),
      buildSection_(new BuildSection(
          model, [this] { setShowLog(!showLog_); }, this)),
      settingsSection_(new SettingsSection(model, this)), bottomRow_(new BottomRow(model, this)) {
    setWindowTitle(applicationTitle());
    refreshTimer_->setSingleShot(true);
    // A zero interval fires at the next turn of the event loop; with the single-shot timer and the
    // isActive check in scheduleRefresh, any number of announcements in one turn give a single
    // refresh.
    refreshTimer_->setInterval(0);
    connect(refreshTimer_, &QTimer::timeout, this, [this] { refresh(); });

    // The window takes its size from its content, within the screen: a column of fixed width
    // whose height follows the rows that are shown.
    auto* column = new QWidget(this);
    column->setFixedWidth(contentWidth);
    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(padding, padding, padding, padding);
    stack->setSpacing(rowSpacing);
    header_->setParent(column);
    stack->addWidget(header_);
    toolsWarning_->setParent(column);
    stack->addWidget(toolsWarning_);
    // The game box is kept so that gameBox() can hand it out; the Build and Settings boxes are
    // held only by the column.
    gameBox_ = boxAround(localized("Game"), gameSection_, column);
    stack->addWidget(gameBox_);
    stack->addWidget(boxAround(localized("Build", "title of the box that shows the build"),
                               buildSection_, column));
    stack->addWidget(boxAround(localized("Settings"), settingsSection_, column));
    bottomRow_->setParent(column);
    stack->addWidget(bottomRow_);
    screenFit_ = new ScreenFit(this, column);

    // Return starts the game while the play button is enabled, wherever the focus is.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        // Both the main Return key and the keypad Enter get a window-wide shortcut; clicking a
        // disabled button does nothing, which keeps starts to the times the play button is
        // enabled.
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this,
                [this] { bottomRow_->playButton()->click(); });
    }
    // Without an openWindow action, no New shortcut is added.
    if (actions.openWindow) {
        auto* newWindow = new QAction(this);
        newWindow->setShortcut(QKeySequence::New);
        connect(newWindow, &QAction::triggered, this, std::move(actions.openWindow));
        addAction(newWindow);
    }
    // The first refresh runs at once, so the window is filled before it is first shown rather than
    // waiting for an announcement.
    refresh();
}

LauncherWindow::~LauncherWindow() {
    // Removing the observer keeps the model from calling scheduleRefresh on a destroyed window.
    model_.stopObserving(observer_);
}

void LauncherWindow::scheduleRefresh() {
    // A pending timer will refresh anyway, so it is not restarted.
    if (!refreshTimer_->isActive()) {
        refreshTimer_->start();
    }
}

void LauncherWindow::refresh() {
    // Stopping the timer lets a direct call also cancel a refresh still pending, so the same state
    // is not shown twice.
    refreshTimer_->stop();
    header_->refresh();
    toolsWarning_->setVisible(!model_.toolsInstalled());
    gameSection_->refresh();
    buildSection_->refresh(showLog_);
    settingsSection_->refresh();
    bottomRow_->refresh();
}

void LauncherWindow::closeEvent(QCloseEvent* event) {
    // Without a mayClose action, the window always closes; a false answer ignores the event and
    // the window stays open.
    if (mayClose_ && !mayClose_(this)) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void LauncherWindow::setShowLog(bool open) {
    showLog_ = open;
    // A log folded away hands its focus to the control that unfolds it again.
    const QWidget* log = buildSection_->logView();
    const QWidget* focused = QApplication::focusWidget();
    // If the focus is on the log or on any widget inside it, the focus moves to the disclosure
    // control before the log is hidden; a null focus widget matches neither test.
    if (!open && (focused == log || log->isAncestorOf(focused))) {
        buildSection_->logDisclosure()->setFocus(Qt::OtherFocusReason);
    }
    // The new log state appears at the next refresh, not at once.
    scheduleRefresh();
}

void LauncherWindow::keyPressEvent(QKeyEvent* event) {
    // Escape is taken here only while the log is open; otherwise it goes to QWidget's default
    // handling.
    if (event->key() == Qt::Key_Escape && showLog_) {
        setShowLog(false);
        return;
    }
    QWidget::keyPressEvent(event);
}
