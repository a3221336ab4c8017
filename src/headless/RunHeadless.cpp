#include "headless/RunHeadless.h"

#include "core/Model.h"
#include "headless/HeadlessRequest.h"
#include "platform/Files.h"
#include "platform/MainThread.h"
#include "platform/TerminationSignals.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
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

// Builds the game and prints the build line; ends the process unless the build ended built. A run
// told to end stops its build first and ends once every process of the build has gone.
void runBuildStage(Model& model) {
    model.checkTools();
    while (model.toolsCheckRunning()) {
        endIfToldTo();
        waitWhileServingEvents(50ms);
    }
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
    while (model.build().is(BuildState::Kind::building)) {
        if (!stopping && caughtTerminationSignal() != 0) {
            stopping = true;
            model.stopBuild();
        }
        waitWhileServingEvents(stopping ? 50ms : 200ms);
    }
    printLine("build: " + buildStateText(model.build()));
    if (caughtTerminationSignal() != 0) {
        if (!stopping) {
            model.stopBuild();
        }
        while (model.buildProcessesRemain()) {
            waitWhileServingEvents(50ms);
        }
        endIfToldTo();
    }
    if (!model.build().is(BuildState::Kind::built)) {
        endProcess(1);
    }
}

// Removes the launcher's Steam shortcuts, then adds its shortcut, as asked, a line for each; ends
// the process with status 1 when one failed.
void runSteamStage(Model& model, const HeadlessRequest& request) {
    bool failed = false;
    const auto report = [&] {
        printLine(steamShortcutLine(*model.steamShortcut()));
        failed = failed || model.steamShortcut()->kind != SteamShortcutOutcome::Kind::done;
    };
    if (request.removeFromSteam) {
        model.removeFromSteam();
        report();
    }
    if (request.addToSteam) {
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
        printLine("could not start: " + english(whyNot));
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
    while (model.running()) {
        endIfToldTo(); // the game plays on in its own session
        waitWhileServingEvents(500ms);
        if (model.running() && model.lastExit() && model.lastExit() != said) {
            said = model.lastExit();
            printLine(english(*said));
        }
    }
    if (!model.lastExit()) {
        endProcess(0);
    }
    printLine(english(*model.lastExit()));
    endProcess(1);
}

} // namespace

void runHeadless(const HeadlessRequest& request, const Places& places) {
    Model model(places);
    model.setLineEcho(writeToStandardOutput);
    while (model.gameState() == GameState::checking) {
        endIfToldTo();
        waitWhileServingEvents(100ms);
    }
    std::string state = gameStateText(model.gameState());
    if (model.gameState() == GameState::unreadable) {
        state += ": " + model.gameReadError();
    }
    printLine("game: " + model.gamePath() + " (" + state + ")");
    if (request.build) {
        runBuildStage(model);
    }
    endIfToldTo();
    runSteamStage(model, request);
    runPlayStage(model, request.play);
}
