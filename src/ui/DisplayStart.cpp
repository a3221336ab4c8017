#include "ui/DisplayStart.h"

#include <QApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// What the toolkit said while it looked for a display: said for real once one was found.
std::vector<QString> heldMessages;

void holdOrGiveUp(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", noDisplayLine);
        std::fflush(nullptr);
        std::_Exit(1);
    }
    heldMessages.push_back(qFormatLogMessage(type, context, message));
}

} // namespace

std::unique_ptr<QApplication> connectToDisplay(int& argc, char** argv) {
    const QtMessageHandler previous = qInstallMessageHandler(holdOrGiveUp);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const QString& message : heldMessages) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    heldMessages.clear();
    return application;
}
