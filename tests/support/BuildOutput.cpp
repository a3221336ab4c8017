/*
 * Reads a build's text output in tests: the tail of the first line holding a marker, one STEP
 * stage's PROGRESS lines, and the lines a one-by-one count should give.
 */
#include "BuildOutput.h"

#include <sstream>

std::string restOfLine(const std::string& text, const std::string& start) {
    const auto found = text.find(start);
    if (found == std::string::npos) {
        return {};
    }
    const auto from = found + start.size();
    // With no later line feed, find gives npos and substr keeps the rest of the text.
    return text.substr(from, text.find('\n', from) - from);
}

std::string progressOfStage(const std::string& output, const std::string& title) {
    std::istringstream lines(output);
    std::string progress;
    bool inStage = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("STEP ")) {
            // Any STEP line ends the stage being read, and only the exact title opens one.
            inStage = line == "STEP " + title;
        } else if (inStage && line.starts_with("PROGRESS ")) {
            progress += line + "\n";
        }
    }
    return progress;
}

std::string countedOneByOne(int total) {
    std::string progress;
    for (int done = 0; done <= total; ++done) {
        progress += "PROGRESS " + std::to_string(done) + " " + std::to_string(total) + "\n";
    }
    return progress;
}
