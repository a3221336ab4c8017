/*
 * Maps controller actions onto synchronous key events, so widgets react as if to the keyboard. An
 * open popup list gets arrows, Return and Escape. Otherwise a modal dialog, or else the active
 * window, gets Tab or Backtab for moves, a direct click or popup for A, and Escape for B.
 */
#include "ui/controller/PadNavigation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QWidget>

namespace {

void sendKey(QWidget* receiver, int key) {
    // The press and the release are both sent, so the widget sees a whole keystroke.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(receiver, &release);
}

// The window the controller works in: an open question over the launcher's window, else the
// active window.
QWidget* workingWindow() {
    // A modal dialog comes first, so the focus moves inside it and not behind it.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    return QApplication::activeWindow();
}

// Tab and Shift+Tab handed to the window itself move the focus in Tab order wherever it is, also
// out of controls that would take the key for themselves.
void moveFocus(QWidget* window, PadAction direction) {
    sendKey(window, direction == PadAction::next ? Qt::Key_Tab : Qt::Key_Backtab);
}

void activate(QWidget* focused) {
    // Only buttons and combo boxes answer A, and disabled ones are skipped. Any other focused
    // widget, or no focus at all, ignores it.
    if (auto* button = qobject_cast<QAbstractButton*>(focused)) {
        if (button->isEnabled()) {
            button->click();
        }
    } else if (auto* menu = qobject_cast<QComboBox*>(focused)) {
        if (menu->isEnabled()) {
            menu->showPopup();
        }
    }
}

void carryOutInList(QWidget* popup, PadAction action) {
    // Keys go to the popup's focused child, such as a combo box's list, and to the popup itself
    // when it has none.
    QWidget* receiver = popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
    switch (action) {
    case PadAction::previous:
        sendKey(receiver, Qt::Key_Up);
        break;
    case PadAction::next:
        sendKey(receiver, Qt::Key_Down);
        break;
    case PadAction::activate:
        sendKey(receiver, Qt::Key_Return);
        break;
    case PadAction::back:
        sendKey(receiver, Qt::Key_Escape);
        break;
    }
}

} // namespace

void carryOut(PadAction action) {
    // This is null while another application is focused, so input meant for a game never reaches
    // the launcher.
    if (QApplication::activeWindow() == nullptr) {
        return;
    }
    // An open popup takes the input before any window does.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        carryOutInList(popup, action);
        return;
    }
    QWidget* window = workingWindow();
    switch (action) {
    case PadAction::previous:
    case PadAction::next:
        moveFocus(window, action);
        break;
    case PadAction::activate:
        activate(window->focusWidget());
        break;
    case PadAction::back: {
        QWidget* focused = window->focusWidget();
        // Escape goes to the focused control first, so it can use the key itself.
        sendKey(focused != nullptr ? focused : window, Qt::Key_Escape);
        break;
    }
    }
}

void focusSomewhereInTheActiveWindow() {
    QWidget* window = workingWindow();
    // An existing focus is left where it is.
    if (window != nullptr && window->focusWidget() == nullptr) {
        moveFocus(window, PadAction::next);
    }
}
