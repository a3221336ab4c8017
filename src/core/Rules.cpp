/*
 * Each rule checks its conditions in a fixed order and returns the message of the first one that
 * fails, so the user sees one reason at a time. For a build, the game's state comes before the
 * compiler, the compiler before a running build, and a running build before a running game.
 */
#include "core/Rules.h"

#include "core/Messages.h"
#include "launch/PlayMessages.h"

namespace {

// Only ok lets a build through; every other state has a message of its own.
std::optional<Message> whyNotBuildable(GameState state) {
    switch (state) {
    case GameState::checking:
        return messages::gameBeingChecked();
    case GameState::missing:
        return messages::gameNotFound();
    case GameState::unsupported:
        return messages::gameNotSupported();
    case GameState::unreadable:
        return messages::gameNotRead();
    case GameState::ok:
        break;
    }
    return std::nullopt;
}

bool built(const RuleFacts& facts) {
    return facts.build.is(BuildState::Kind::built);
}

} // namespace

std::optional<Message> whyNoBuild(const RuleFacts& facts) {
    if (auto reason = whyNotBuildable(facts.game)) {
        return reason;
    }
    if (!facts.toolsInstalled) {
        return messages::compilerNeeded();
    }
    if (facts.build.is(BuildState::Kind::building)) {
        return messages::buildUnderWay();
    }
    if (facts.gameRunning) {
        return messages::gameRunsNow();
    }
    return std::nullopt;
}

std::optional<Message> whyNoPlay(const RuleFacts& facts) {
    // This check comes before the running-game check, so an unbuilt game that is running still
    // reports that it is not built.
    if (!built(facts)) {
        return messages::gameNotBuiltYet();
    }
    if (facts.gameRunning) {
        return messages::gameRunsNow();
    }
    return std::nullopt;
}

std::optional<Message> whyNoSteamShortcut(const RuleFacts& facts) {
    // This is play's first check without the running-game one, so the shortcut stays offered while
    // the game runs.
    return built(facts) ? std::nullopt : std::optional(messages::gameNotBuiltYet());
}

std::optional<Message> whyNoGameLog(bool gameLogWritten) {
    return gameLogWritten ? std::nullopt : std::optional(messages::noGameLogYet());
}
