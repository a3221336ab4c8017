#include "ModelFixture.h"

#include "TemporaryFolder.h"

#include "platform/MainThread.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

const std::string& ModelFixture::home() {
    static const TemporaryFolder folder("tarnveil-model");
    return folder.path();
}

void ModelFixture::startAfresh() {
    for (const auto& entry : fs::directory_iterator(home())) {
        fs::remove_all(entry.path());
    }
    ::setenv("HOME", home().c_str(), 1);
    for (const char* variable : {"XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME"}) {
        ::unsetenv(variable);
    }
}

void ModelFixture::serveUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "timed out";
        waitWhileServingEvents(std::chrono::milliseconds(5));
    }
}

std::unique_ptr<Model> ModelFixture::checkedModel() {
    auto model = std::make_unique<Model>();
    // The compiler check reads the environment beside the main thread; tests may change it next.
    serveUntil(
        [&] { return model->gameState() != GameState::checking && !model->toolsCheckRunning(); });
    return model;
}
