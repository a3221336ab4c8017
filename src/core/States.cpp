/*
 * Turns the game and build states into fixed English words for the headless run. A failure message
 * is printed in English and quoted, so each value stays on one line.
 */
#include "core/States.h"

std::string gameStateText(GameState state) {
    switch (state) {
    case GameState::checking:
        return "checking";
    case GameState::missing:
        return "missing";
    case GameState::unsupported:
        return "unsupported";
    case GameState::unreadable:
        return "could not be read";
    case GameState::ok:
        return "ok";
    }
    // This line is reached only for a value outside the enum.
    return {};
}

std::string buildStateText(const BuildState& state) {
    switch (state.kind()) {
    case BuildState::Kind::failed:
    case BuildState::Kind::stopped:
        // For example, a message a"b prints as failed("a\"b").
        return "failed(" + quotedText(english(state.message())) + ")";
    case BuildState::Kind::notBuilt:
        return "notBuilt";
    case BuildState::Kind::outdated:
        return "outdated";
    case BuildState::Kind::building:
        return "building";
    case BuildState::Kind::built:
        return "built";
    }
    return {};
}

std::string quotedText(const std::string& message) {
    std::string quoted = "\"";
    for (const char c : message) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            quoted += c;
        }
    }
    // Every other byte, including those of non-ASCII UTF-8 text, is copied unchanged.
    return quoted + "\"";
}
