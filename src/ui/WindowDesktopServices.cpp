/*
 * Carries out two desktop requests through Qt: a folder picker parented to the active window, and
 * showing a path in the file viewer.
 */
#include "ui/WindowDesktopServices.h"

#include "ui/FileViewer.h"
#include "ui/QtText.h"

#include <QApplication>
#include <QFileDialog>

std::optional<std::string> WindowDesktopServices::chooseFolder(const std::string& message,
                                                               const std::string& startFolder) {
    const QString chosen =
        QFileDialog::getExistingDirectory(QApplication::activeWindow(), toQString(message),
                                          toQString(startFolder), QFileDialog::ShowDirsOnly);
    // An empty result means the dialog was cancelled. It is reported as no folder.
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return toStdString(chosen);
}

void WindowDesktopServices::showInFileViewer(const std::string& path) {
    showFileInViewer(path);
}
