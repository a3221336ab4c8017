/*
 * Shows a file selected in the desktop's file manager by calling ShowItems on the session bus
 * without waiting for it; when that call fails, at once or later, the file's folder is opened
 * instead through the desktop's URL handler.
 */
#include "ui/FileViewer.h"

#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QStringList>
#include <QUrl>

namespace {

void openFolder(const QString& folder) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

} // namespace

void showFileInViewer(const std::string& path) {
    const QString file = QString::fromStdString(path);
    const QString folder = QString::fromStdString(removeLastPathComponent(path));

    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // ShowItems takes a list of encoded file URLs and a startup id, sent empty here.
    call << QStringList{QString::fromUtf8(QUrl::fromLocalFile(file).toEncoded())} << QString();

    const QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(call);
    // Without a bus the call has finished already, and a watcher would never report it.
    if (pending.isFinished()) {
        if (pending.isError()) {
            openFolder(folder);
        }
        return;
    }
    // Parented to the application so it outlives this function; it deletes itself once the reply
    // or the error arrives.
    auto* watcher = new QDBusPendingCallWatcher(pending, QCoreApplication::instance());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [folder](QDBusPendingCallWatcher* finished) {
                         if (finished->isError()) {
                             openFolder(folder);
                         }
                         finished->deleteLater();
                     });
}
