/*
 * Factory functions that each wrap one build outcome or status in a Message: a source text marked
 * with QT_TRANSLATE_NOOP in the TarnveilLauncher context, plus the values for its %1, %2 and %3
 * placeholders, given in placeholder order. QT_TRANSLATE_NOOP only marks the text and yields it
 * unchanged, so each function just builds a Message. Folder paths, process ids, commands, signal
 * names and plain-string reasons go in through Message::verbatim. Only copyFailed takes a ready
 * Message as its argument.
 */
#pragma once

#include "platform/Message.h"

#include <QtGlobal>

#include <string>

// What a build tells the user (platform/Message.h). The texts are marked for
// scripts/update-translations.sh in the window's context.
namespace messages {

inline Message preparing() {
    return Message(QT_TRANSLATE_NOOP("TarnveilLauncher", "Preparing"));
}
// The reason is already a Message, so a caller may pass a marked text or a verbatim one; either
// fills %1.
inline Message copyFailed(Message reason) {
    return Message(QT_TRANSLATE_NOOP("TarnveilLauncher", "Could not copy the sources: %1"),
                   {std::move(reason)});
}
inline Message treesOverlap(std::string workingCopy, std::string shippedTree) {
    return Message(
        QT_TRANSLATE_NOOP("TarnveilLauncher", "The working copy %1 and the shipped sources %2 are "
                                              "the same folder or lie one inside the other; "
                                              "nothing was changed"),
        {Message::verbatim(std::move(workingCopy)), Message::verbatim(std::move(shippedTree))});
}
inline Message buildRunning(std::string folder) {
    return Message(QT_TRANSLATE_NOOP("TarnveilLauncher",
                                     "Another build is running in %1; try again once it has ended"),
                   {Message::verbatim(std::move(folder))});
}
// Used in place of buildRunning when the holding process is known: %2 is its id as decimal text,
// %3 its command line.
inline Message buildRunningBy(std::string folder, int process, std::string command) {
    return Message(QT_TRANSLATE_NOOP("TarnveilLauncher",
                                     "Another build is running in %1; try again once it has "
                                     "ended, or end process %2 (%3)"),
                   {Message::verbatim(std::move(folder)),
                    Message::verbatim(std::to_string(process)),
                    Message::verbatim(std::move(command))});
}
inline Message gameRunning(std::string folder) {
    return Message(QT_TRANSLATE_NOOP("TarnveilLauncher",
                                     "The game is running from %1; quit it, then build again"),
                   {Message::verbatim(std::move(folder))});
}
// std::to_string turns the id into decimal text, so a game running as process 4242 shows "process
// 4242: " followed by its command.
inline Message gameRunningAs(std::string folder, int process, std::string command) {
    return Message(QT_TRANSLATE_NOOP("TarnveilLauncher", "The game is running from %1; quit it "
                                                         "(process %2: %3), then build again"),
                   {Message::verbatim(std::move(folder)),
                    Message::verbatim(std::to_string(process)),
                    Message::verbatim(std::move(command))});
}
inline Message buildFailed() {
    return Message(QT_TRANSLATE_NOOP("TarnveilLauncher", "The build failed (see the build log)"));
}
inline Message buildStopped() {
    return Message(QT_TRANSLATE_NOOP("TarnveilLauncher", "The build was stopped"));
}
// `signal`: the system's name of the signal that ended the build.
inline Message buildStoppedBy(std::string signal) {
    return Message(QT_TRANSLATE_NOOP("TarnveilLauncher",
                                     "The build was stopped from outside the launcher (%1)"),
                   {Message::verbatim(std::move(signal))});
}
// %1 is the guard's process id and %2 the ::strsignal name of the signal that ended it, as
// BuildRun passes them.
inline Message guardKilled(int process, std::string signal) {
    return Message(
        QT_TRANSLATE_NOOP("TarnveilLauncher",
                          "The process %1 that watched over the build was ended (%2); "
                          "the build’s processes were asked to end"),
        {Message::verbatim(std::to_string(process)), Message::verbatim(std::move(signal))});
}
// The reason is a plain string, such as an error's message, and fills %1 unchanged.
inline Message stampFailed(std::string reason) {
    return Message(QT_TRANSLATE_NOOP("TarnveilLauncher", "Could not record the build: %1"),
                   {Message::verbatim(std::move(reason))});
}
// The reason fills %1 unchanged, as in stampFailed.
inline Message buildLogFailed(std::string reason) {
    return Message(QT_TRANSLATE_NOOP("TarnveilLauncher", "Could not write the build log: %1"),
                   {Message::verbatim(std::move(reason))});
}

} // namespace messages
