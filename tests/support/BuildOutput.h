#pragma once

#include <string>

// Reading a build's output in tests.

// What follows the first `start` in `text`, up to the end of that line; empty when there is none.
std::string restOfLine(const std::string& text, const std::string& start);

// The PROGRESS lines of the stage "STEP `title`" in `output`, each with its line feed, in order.
std::string progressOfStage(const std::string& output, const std::string& title);

// The PROGRESS lines of a stage that counts `total` things one by one: from "PROGRESS 0 total" to
// "PROGRESS total total".
std::string countedOneByOne(int total);
