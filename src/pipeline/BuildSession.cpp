/*
 * Feeds a running build's output, piece by piece, through one line splitter to the line handler.
 * Each received piece's lines are echoed together. At the end, the text after the last line break
 * is flushed as the final line, the exit and the last ERROR message are reported, and only then is
 * the build lock released.
 */
#include "pipeline/BuildSession.h"

#include "platform/ChildProcess.h"
#include "platform/FolderLock.h"

BuildSession::BuildSession(std::shared_ptr<FolderLock> lock, Handlers handlers)
    : lock_(std::move(lock)), handlers_(std::move(handlers)) {}

template <typename Split> void BuildSession::handOn(Split&& split) {
    std::string echoed;
    const bool echoing = static_cast<bool>(handlers_.echo);
    split([&](std::string_view line) {
        handlers_.line(line, pendingError_);
        if (echoing) {
            echoed.append(line);
            echoed.push_back('\n');
        }
    });
    if (!echoed.empty()) {
        handlers_.echo(echoed);
    }
}

void BuildSession::receive(std::string_view text) {
    handOn([&](auto&& onLine) { lines_.feed(text, onLine); });
}

void BuildSession::end(const ExitStatus& status) {
    handOn([&](auto&& onLine) { lines_.finish(onLine); });
    // The end handler runs before the lock is let go, so the build's end is handled while the
    // working copy is still held.
    handlers_.ended(status.succeeded(), pendingError_);
    lock_->releaseEverywhere();
}
