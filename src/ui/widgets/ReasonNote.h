#pragma once

#include "platform/Message.h"

#include <QLabel>
#include <QPointer>

// Why a control cannot be used now, where every player meets it: the control's tooltip for the
// mouse, its accessible description for a screen reader and, while a game controller drives the
// windows, this line beside the control, since a controller cannot hover and the focus never
// lands on a disabled control. A control that can be used carries no reason. Main thread only.
class ReasonNote : public QLabel {
  public:
    ReasonNote(QWidget* control, QWidget* parent);

    // Enables the control when `allowed`; else disables it and gives `whyNot`, the model's
    // reason, in the window's language.
    void follow(bool allowed, const Message& whyNot);

    // Whether a game controller drives the application's windows: every note, of the windows open
    // now and of those opened later, shows while it does.
    static void setControllerAttached(bool attached);

  private:
    void showIfMet();

    QPointer<QWidget> control_;
};
