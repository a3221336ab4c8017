#pragma once

#include "pipeline/LineSplitter.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class FolderLock;
struct ExitStatus;

// The main thread's share of one running build, from its first output to its end: it cuts the
// decoded output into lines, remembers the message of the last ERROR line, echoes a headless
// run's lines, and holds the build lock until the build has ended. The output reader's two
// handlers share one session; main thread only.
class BuildSession {
  public:
    struct Handlers {
        // Each whole line, with the message the last ERROR line left so far (the line may change
        // it).
        std::function<void(std::string_view line, std::optional<std::string>& pendingError)> line;
        // Once, after the last line: whether the script exited cleanly, and the last ERROR message.
        std::function<void(bool exitedCleanly, const std::optional<std::string>& pendingError)>
            ended;
        // Where a headless run's lines go, a batch at a time; none: they are not echoed.
        std::function<void(std::string_view)> echo;
    };

    BuildSession(std::shared_ptr<FolderLock> lock, Handlers handlers);

    // The next piece of the build's output.
    void receive(std::string_view text);
    // The build's script has ended and all its output has been received: what follows the last
    // line end is the last line. Releases the build lock for every process that still holds it.
    void end(const ExitStatus& status);

  private:
    // Hands each line `split` gives to the line handler, then echoes them all at once.
    template <typename Split> void handOn(Split&& split);

    std::shared_ptr<FolderLock> lock_; // the build lock, held from staging to the build's end
    LineSplitter lines_;               // output not yet cut into lines
    std::optional<std::string> pendingError_; // the message the last ERROR line left
    Handlers handlers_;
};
