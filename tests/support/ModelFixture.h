#pragma once

#include "TemporaryFolder.h"

#include "core/Model.h"
#include "core/Places.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

// Runs each test against a home folder of its own, made for it under the temporary folder, and
// hands its models the launcher's places for that folder.
class ModelFixture : public testing::Test {
  protected:
    void SetUp() override { startInANewHome(); }

    // Makes a new home folder (the last one goes), points HOME at it for the children a model
    // starts, and computes the launcher's places for it: each case of a table starts as a test
    // does.
    virtual void startInANewHome();

    const std::string& home() const { return home_->path(); }
    const Places& places() const { return places_; }
    std::string steamFolder() const { return home() + "/.local/share/Steam"; }

    // A model at `places` whose first game check and compiler check have finished.
    std::unique_ptr<Model> checkedModel() const;

    // Serves the main thread's event loop until `done` holds; fails the test after `limit`.
    static void serveUntil(const std::function<bool()>& done,
                           std::chrono::milliseconds limit = std::chrono::seconds(30));

  private:
    std::unique_ptr<TemporaryFolder> home_;
    Places places_;
};
