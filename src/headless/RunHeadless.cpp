#include "headless/RunHeadless.h"

#include "commandline/CommandLine.h"
#include "core/Model.h"
#include "launch/PlayMessages.h"
#include "platform/Files.h"
#include "platform/Message.h"
#include "platform/TerminationSignals.h"

#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// Each line is out at once, also into a file or a pipe: whoever follows the run (a script
// waiting for "playing", a log being tailed) sees it when it is said.
void printLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

[[noreturn]] void endProcess(int status) {
    std::fflush(stdout);
    std::_Exit(status);
}

// Writes `text` to standard output at once, after whatever the run printed before it.
void writeToStandardOutput(std::string_view text) {
    std::fflush(stdout);
    // Nobody may be reading any more; the build goes on all the same.
    writeAll(STDOUT_FILENO, text.data(), text.size());
}

// A run told to end (SIGTERM, SIGHUP, SIGINT) ends as the signal would have ended it, so that a
// shell sees status 128 + the signal's number and a script that started it stops too.
void endIfToldTo() {
    if (const int signal = caughtTerminationSignal()) {
        std::fflush(stdout);
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        std::_Exit(128 + signal);
    }
}

// Why the game cannot start, in the words the play line has always had for the rule's reasons,
// which scripts read.
std::string playRefusalWords(const Message& whyNot) {
    if (whyNot == messages::gameNotBuiltYet()) {
        return "not built";
    }
    if (whyNot == messages::gameRunsNow()) {
        return "the game is running";
    }
    return english(whyNot);
}

// Serves the model's work until `done` holds. It looks again at each of the model's
// announcements, and at least every `atMost` for what the model does not announce (a
// termination signal caught, a process of the build that ended outside it); `look` runs before
// each look at `done`.
void serveUntil(Model& model, std::chrono::milliseconds atMost, const std::function<bool()>& done,
                const std::function<void()>& look = endIfToldTo) {
    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    const int observer = model.observe([&loop] { loop.quit(); });
    for (look(); !done(); look()) {
        bound.start(atMost);
        loop.exec();
    }
    model.stopObserving(observer);
}

// Builds the game and prints the build line; ends the process unless the build ended built. A run
// told to end stops its build first and ends once every process of the build has gone.
void runBuildStage(Model& model) {
    model.checkTools();
    serveUntil(model, 50ms, [&] { return !model.toolsCheckRunning(); });
    if (Message whyNot; !model.canStartBuild(&whyNot)) {
        // The game line says what keeps a game that is not ok from building; the build's line then
        // tells the state it was left in.
        printLine("build: " + buildStateText(model.gameState() == GameState::ok
                                                 ? BuildState::failed(whyNot)
                                                 : model.build()));
        endProcess(1);
    }
    model.startBuild();
    if (const auto& refusal = model.buildRefusal()) {
        printLine("build: " + buildStateText(BuildState::failed(*refusal)));
        endProcess(1);
    }
    bool stopping = false;
    serveUntil(
        model, 200ms, [&] { return !model.build().is(BuildState::Kind::building); },
        [&] {
            if (!stopping && caughtTerminationSignal() != 0) {
                stopping = true;
                model.stopBuild();
            }
        });
    printLine("build: " + buildStateText(model.build()));
    if (caughtTerminationSignal() != 0) {
        if (!stopping) {
            model.stopBuild();
        }
        serveUntil(
            model, 50ms, [&] { return !model.buildProcessesRemain(); }, [] {});
        endIfToldTo();
    }
    if (!model.build().is(BuildState::Kind::built)) {
        endProcess(1);
    }
}

// Removes the launcher's Steam shortcuts, then adds its shortcut, as asked, a line for each; ends
// the process with status 1 when one failed.
void runSteamStage(Model& model, const CommandLine& asked) {
    bool failed = false;
    const auto report = [&] {
        printLine(steamShortcutLine(*model.steamShortcut()));
        failed = failed || model.steamShortcut()->kind != SteamShortcutOutcome::Kind::done;
    };
    if (asked.has(Option::removeFromSteam)) {
        model.removeFromSteam();
        report();
    }
    if (asked.has(Option::addToSteam)) {
        model.addToSteam();
        report();
    }
    if (failed) {
        endProcess(1);
    }
}

// Starts the game when asked to, reports the start, waits for the game to end and ends the
// process with the status a script can test.
[[noreturn]] void runPlayStage(Model& model, bool play) {
    if (!play) {
        endProcess(0);
    }
    endIfToldTo();
    // Nothing to play is no failure of the run: a script may ask to play whatever is there.
    if (Message whyNot; !model.canPlay(&whyNot)) {
        printLine("could not start: " + playRefusalWords(whyNot));
        endProcess(0);
    }
    model.play();
    if (model.running()) {
        printLine("playing (log: " + model.gameLog() + ")");
    } else {
        printLine("could not start: " + english(model.lastExit().value_or(Message())));
    }
    // What is said while the game runs (the launcher no longer follows it) is said at once.
    std::optional<Message> said;
    serveUntil(
        model, 500ms, [&] { return !model.running(); },
        [&] {
            endIfToldTo(); // the game plays on in its own session
            if (model.running() && model.lastExit() && model.lastExit() != said) {
                said = model.lastExit();
                printLine(english(*said));
            }
        });
    if (!model.lastExit()) {
        endProcess(0);
    }
    printLine(english(*model.lastExit()));
    endProcess(1);
}
} // namespace

void runHeadless(const CommandLine& asked, const Places& places) {
    Model model(places);
    model.setLineEcho(writeToStandardOutput);
    serveUntil(model, 100ms, [&] { return model.gameState() != GameState::checking; });
    std::string state = gameStateText(model.gameState());
    if (model.gameState() == GameState::unreadable) {
        state += ": " + model.gameReadError();
    }
    printLine("game: " + model.gamePath() + " (" + state + ")");
    if (asked.has(Option::build)) {
        runBuildStage(model);
    }
    endIfToldTo();
    runSteamStage(model, asked);
    runPlayStage(model, asked.has(Option::play));
}
