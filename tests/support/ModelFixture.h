#pragma once

#include "core/Model.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

// Runs each test against a home folder of its own. The launcher computes its locations once per
// process, so the folder is made once per process and emptied before every test.
class ModelFixture : public testing::Test {
  protected:
    void SetUp() override { startAfresh(); }

    // Empties the home folder and points the launcher's locations at it: each case of a table
    // starts as a test does.
    static void startAfresh();

    static const std::string& home();
    static std::string steamFolder() { return home() + "/.local/share/Steam"; }

    // A model whose first game check and compiler check have finished.
    static std::unique_ptr<Model> checkedModel();

    // Serves the main thread's event loop until `done` holds; fails the test after `limit`.
    static void serveUntil(const std::function<bool()>& done,
                           std::chrono::milliseconds limit = std::chrono::seconds(30));
};
