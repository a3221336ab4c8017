/*
 * Serves the window's desktop requests: Qt's folder dialog over the active window, with the
 * message as its title, and the file manager through showFileInViewer.
 */
#include "ui/desktop/WindowDesktopServices.h"

#include "ui/desktop/FileViewer.h"
#include "ui/text/LocalizedMessage.h"
#include "ui/text/QtText.h"

#include <QApplication>
#include <QFileDialog>

std::optional<std::string> WindowDesktopServices::chooseFolder(const Message& message,
                                                               const std::string& startFolder) {
    const QString chosen =
        QFileDialog::getExistingDirectory(QApplication::activeWindow(), localizedMessage(message),
                                          toQString(startFolder), QFileDialog::ShowDirsOnly);
    // A cancelled dialog returns an empty string.
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return toStdString(chosen);
}

void WindowDesktopServices::showInFileViewer(const std::string& path) {
    showFileInViewer(path);
}
