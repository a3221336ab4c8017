/*
 * Asks the desktop's file manager over the session bus to show a file selected, and opens the
 * file's folder instead when that call fails. The folder's URI is built before the call, so that
 * the answer's handler can hold it by value. A call that failed at once is handled right here; any
 * other answer comes later through a watcher owned by the application object.
 */
#include "ui/desktop/FileViewer.h"

#include "platform/Paths.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QStringList>
#include <QUrl>

namespace {

// A file URI that keeps the path's exact bytes, also those that are not UTF-8 (percent-encoded).
QByteArray fileUri(const std::string& path) {
    return QByteArrayLiteral("file://") +
           QByteArray::fromStdString(path).toPercentEncoding(QByteArrayLiteral("/"));
}

void openFolder(const QByteArray& folderUri) {
    // fromEncoded takes the escapes as they are, so they are not escaped a second time.
    QDesktopServices::openUrl(QUrl::fromEncoded(folderUri));
}

} // namespace

void showFileInViewer(const std::string& path) {
    const QByteArray folder = fileUri(removeLastPathComponent(path));

    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // The escaped URI is plain ASCII, so fromLatin1 keeps it exactly; the empty string is the
    // call's second argument.
    call << QStringList{QString::fromLatin1(fileUri(path))} << QString();

    const QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(call);
    // Without a bus the call has finished already, and a watcher would never report it.
    if (pending.isFinished()) {
        if (pending.isError()) {
            openFolder(folder);
        }
        return;
    }
    // The application object owns the watcher so that it outlives this function; the handler frees
    // it once the answer has come.
    auto* watcher = new QDBusPendingCallWatcher(pending, QCoreApplication::instance());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [folder](QDBusPendingCallWatcher* finished) {
                         if (finished->isError()) {
                             openFolder(folder);
                         }
                         finished->deleteLater();
                     });
}
