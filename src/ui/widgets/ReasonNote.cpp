/*
 * A caption label beside a control. follow() enables the control, or disables it and passes the
 * localized reason to its tooltip, its accessible description and this label. A file-wide flag,
 * set for all notes at once, decides together with the control's visibility whether the label
 * shows.
 */
#include "ui/widgets/ReasonNote.h"

#include "ui/text/LocalizedMessage.h"
#include "ui/widgets/Style.h"

#include <QApplication>

namespace {

bool controllerAttached = false;

} // namespace

ReasonNote::ReasonNote(QWidget* control, QWidget* parent) : QLabel(parent), control_(control) {
    setFont(style::captionFont());
    style::makeSecondary(this);
    setWordWrap(true);
    hide();
}

void ReasonNote::follow(bool allowed, const Message& whyNot) {
    const QString reason = allowed ? QString() : localizedMessage(whyNot);
    control_->setEnabled(allowed);
    control_->setToolTip(reason);
    control_->setAccessibleDescription(reason);
    setText(reason);
    showIfMet();
}

void ReasonNote::setControllerAttached(bool attached) {
    controllerAttached = attached;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* note = dynamic_cast<ReasonNote*>(widget)) {
            note->showIfMet();
        }
    }
}

// A control that is not shown needs no reason either.
void ReasonNote::showIfMet() {
    // Visibility is judged relative to the note's parent, so the answer holds before the window
    // itself is shown.
    setVisible(controllerAttached && !text().isEmpty() && control_ != nullptr &&
               control_->isVisibleTo(parentWidget()));
}
