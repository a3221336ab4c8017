#include "core/Headless.h"

#include "core/Model.h"
#include "platform/MainThread.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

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

void runHeadless(const HeadlessRequest& request) {
    Model model;
    while (model.gameState() == GameState::checking) {
        waitWhileServingEvents(100ms);
    }
    printLine("game: " + model.gamePath() + " (" + gameStateText(model.gameState()) + ")");
    if (request.build) {
        runBuildStage(model);
    }
    endProcess(0);
}
