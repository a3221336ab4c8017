/*
 * Gives each test a fresh home folder, derives the launcher's places from it, and serves the Qt
 * event loop while a model's first checks finish.
 */
#include "ModelFixture.h"

#include "Eventually.h"

#include <cstdlib>

void ModelFixture::startInANewHome() {
    home_.reset();
    home_ = std::make_unique<TemporaryFolder>("tarnveil-model");
    ::setenv("HOME", home().c_str(), 1);
    // With the XDG variables unset, the places follow HOME alone rather than values the test
    // runner set.
    for (const char* variable : {"XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME"}) {
        ::unsetenv(variable);
    }
    places_ = placesOfThisProcess();
}

void ModelFixture::serveUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        // ASSERT_LT returns only from this function, so a caller goes on after the failure is
        // recorded.
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "timed out";
        waitWhileServingEvents(std::chrono::milliseconds(5));
    }
}

std::unique_ptr<Model> ModelFixture::checkedModel() const {
    auto model = std::make_unique<Model>(places_);
    // The compiler check reads the environment beside the main thread; tests may change it next.
    serveUntil(
        [&] { return model->gameState() != GameState::checking && !model->toolsCheckRunning(); });
    return model;
}
