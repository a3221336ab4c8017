#include "ui/desktop/DisplayStart.h"

#include "platform/Descriptor.h"

#include <QApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

// What the toolkit said while it looked for a display: said for real once one was found.
std::vector<QString> heldMessages;

// Standard error as it was before the search; nothing open while it is not held.
Descriptor heldStandardError;

// Libraries below the toolkit (the Wayland client's "XDG_RUNTIME_DIR is invalid", say) write
// straight to standard error; while the display is searched for, that goes to a nameless file.
void holdStandardError() {
    std::FILE* holding = std::tmpfile();
    if (holding == nullptr) {
        return;
    }
    heldStandardError = Descriptor(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0));
    if (!heldStandardError.valid() || ::dup2(::fileno(holding), STDERR_FILENO) < 0) {
        heldStandardError = Descriptor();
    }
    // The nameless file lives on as standard error; its stream is no longer needed.
    std::fclose(holding);
}

// What becomes of what was written to standard error while it was held.
enum class WrittenMeanwhile { replayed, dropped };

// Puts standard error back, and what was written meanwhile follows to it or is dropped.
void restoreStandardError(WrittenMeanwhile meanwhile) {
    if (!heldStandardError.valid()) {
        return;
    }
    const Descriptor holding(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0));
    ::dup2(heldStandardError.get(), STDERR_FILENO);
    heldStandardError = Descriptor();
    if (!holding.valid()) {
        return;
    }
    char buffer[4096];
    ssize_t got = 0;
    ::lseek(holding.get(), 0, SEEK_SET);
    while (meanwhile == WrittenMeanwhile::replayed &&
           (got = ::read(holding.get(), buffer, sizeof buffer)) > 0) {
        if (::write(STDERR_FILENO, buffer, static_cast<size_t>(got)) != got) {
            break;
        }
    }
}

// Whether the user named a display or a platform: then the toolkit's reason for not reaching it
// is what they need to see. Without one, the fixed line says all there is.
bool displayOrPlatformNamed() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

void holdOrGiveUp(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        restoreStandardError(WrittenMeanwhile::dropped);
        std::fprintf(stderr, "%s\n", noDisplayLine);
        if (displayOrPlatformNamed()) {
            for (const QString& held : heldMessages) {
                std::fprintf(stderr, "%s\n", qPrintable(held));
            }
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        }
        std::fflush(nullptr);
        std::_Exit(1);
    }
    heldMessages.push_back(qFormatLogMessage(type, context, message));
}

} // namespace

std::unique_ptr<QApplication> connectToDisplay(int& argc, char** argv) {
    holdStandardError();
    const QtMessageHandler previous = qInstallMessageHandler(holdOrGiveUp);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    restoreStandardError(WrittenMeanwhile::replayed);
    for (const QString& message : heldMessages) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    heldMessages.clear();
    return application;
}
