/*
 * Shows a modal warning over the window that asks whether to quit and stop the running build, and
 * reports the choice.
 */
#include "ui/window/StopBuildQuestion.h"

#include "ui/desktop/ApplicationIdentity.h"
#include "ui/text/Localized.h"

#include <QMessageBox>
#include <QPushButton>

bool askToStopTheBuild(QWidget* window) {
    QMessageBox question(window);
    question.setIcon(QMessageBox::Warning);
    question.setWindowTitle(applicationTitle());
    question.setText(localized("A build is running."));
    question.setInformativeText(
        localized("Quitting stops the build; the game is then not built. A running game is not "
                  "affected."));
    QPushButton* quit =
        question.addButton(localized("Quit and Stop the Build"), QMessageBox::DestructiveRole);
    QPushButton* keep = question.addButton(localized("Keep the Window"), QMessageBox::RejectRole);
    // Keep is both the default and the escape button, so Return, Escape or closing the dialog all
    // keep the window.
    question.setDefaultButton(keep);
    question.setEscapeButton(keep);
    question.exec();
    // Only a click on the quit button returns true.
    return question.clickedButton() == quit;
}
