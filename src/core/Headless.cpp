#include "core/Headless.h"

#include "core/Model.h"
#include "platform/Files.h"
#include "platform/MainThread.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

void printLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

[[noreturn]] void endProcess(int status) {
    std::fflush(stdout);
    std::_Exit(status);
}

// Builds the game and prints the build line; ends the process unless the build ended built.
void runBuildStage(Model& model) {
    model.startBuild();
    while (model.build().is(BuildState::Kind::building)) {
        waitWhileServingEvents(200ms);
    }
    printLine("build: " + buildStateText(model.build()));
    if (!model.build().is(BuildState::Kind::built)) {
        endProcess(1);
    }
}

// Starts the game when asked to, reports the start, waits for the game to end and ends the
// process with the status a script can test.
[[noreturn]] void runPlayStage(Model& model, bool play) {
    if (!play) {
        endProcess(0);
    }
    model.play();
    if (model.running()) {
        printLine("playing (log: " + model.gameLog() + ")");
    } else {
        printLine("could not start: " + model.lastExit().value_or("not built"));
    }
    while (model.running()) {
        waitWhileServingEvents(500ms);
    }
    if (!model.lastExit()) {
        endProcess(0);
    }
    printLine(*model.lastExit());
    endProcess(1);
}

} // namespace

HeadlessRequest headlessRequest(int argc, const char* const* argv) {
    HeadlessRequest request;
    for (int i = 0; i < argc; ++i) {
        const std::string_view argument = argv[i];
        request.build = request.build || argument == "--build";
        request.play = request.play || argument == "--play";
    }
    return request;
}

void writeToStandardOutput(std::string_view text) {
    std::fflush(stdout);
    // Nobody may be reading any more; the build goes on all the same.
    writeAll(STDOUT_FILENO, text.data(), text.size());
}

void runHeadless(const HeadlessRequest& request) {
    Model model;
    while (model.gameState() == GameState::checking) {
        waitWhileServingEvents(100ms);
    }
    printLine("game: " + model.gamePath() + " (" + gameStateText(model.gameState()) + ")");
    if (request.build) {
        runBuildStage(model);
    }
    runPlayStage(model, request.play);
}
