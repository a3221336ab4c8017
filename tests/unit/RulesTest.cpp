/*
 * Checks the refusals that whyNoBuild, whyNoPlay, whyNoSteamShortcut and whyNoGameLog give for
 * sets of facts. It compares their English text, so an empty string stands for no refusal. Cases
 * combine game state, compiler presence, build state and whether the game runs. Each mismatch is
 * labelled with the state texts that produced it.
 */
#include "core/Rules.h"
#include "core/States.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Maps no reason to the empty string, so each expectation is a single string comparison.
std::string reasonText(const std::optional<Message>& reason) {
    return reason ? english(*reason) : std::string();
}

} // namespace

// The rules the window's buttons and the headless run share, each refusal with its reason.
TEST(Rules, SayWhyABuildOrAGameMayNotStart) {
    // From the table: a running game refuses both with the same text. A build is refused by any
    // game state but ok, and a game-state reason wins over a missing compiler. Play is refused
    // whenever the build state is anything but built, whatever the game state.
    const struct {
        GameState game;
        bool tools;
        BuildState build;
        bool running;
        std::string whyNoBuild; // empty: a build may start
        std::string whyNoPlay;  // empty: the game may start
    } cases[] = {
        {GameState::ok, true, BuildState::built(), false, "", ""},
        {GameState::ok, true, BuildState::notBuilt(), false, "", "The game is not built yet"},
        {GameState::checking, true, BuildState::built(), false, "The game is still being checked",
         ""},
        {GameState::missing, true, BuildState::outdated(), false, "The game was not found",
         "The game is not built yet"},
        {GameState::unsupported, true, BuildState::failed(Message::verbatim("x")), false,
         "This copy of the game is not supported", "The game is not built yet"},
        {GameState::unreadable, true, BuildState::built(), false, "The game could not be read", ""},
        {GameState::ok, false, BuildState::built(), false, "Building needs a C compiler", ""},
        {GameState::missing, false, BuildState::built(), false, "The game was not found", ""},
        {GameState::ok, true, BuildState::building(), false, "A build is running",
         "The game is not built yet"},
        {GameState::ok, true, BuildState::stopped(Message::verbatim("x")), false, "",
         "The game is not built yet"},
        {GameState::ok, true, BuildState::built(), true, "The game is running",
         "The game is running"},
    };
    for (const auto& c : cases) {
        // Only the facts the rules read are set. The name string below serves just to label
        // failures.
        const RuleFacts facts{
            .game = c.game, .toolsInstalled = c.tools, .build = c.build, .gameRunning = c.running};
        const std::string name = gameStateText(c.game) + ", " + buildStateText(c.build) +
                                 (c.tools ? "" : ", no compiler") + (c.running ? ", running" : "");
        EXPECT_EQ(reasonText(whyNoBuild(facts)), c.whyNoBuild) << name;
        EXPECT_EQ(reasonText(whyNoPlay(facts)), c.whyNoPlay) << name;
    }
}

TEST(Rules, TheSteamShortcutWaitsForABuildAndTheGameLogForTheGame) {
    // Every build state but built refuses the shortcut even though only the build is given. Once
    // built, a missing game does not refuse it.
    for (const BuildState& build : {BuildState::notBuilt(), BuildState::outdated(),
                                    BuildState::building(), BuildState::failed({})}) {
        EXPECT_EQ(reasonText(whyNoSteamShortcut({.build = build})), "The game is not built yet")
            << buildStateText(build);
    }
    EXPECT_EQ(whyNoSteamShortcut({.game = GameState::missing, .build = BuildState::built()}),
              std::nullopt);
    // The game log depends only on whether a log exists yet.
    EXPECT_EQ(reasonText(whyNoGameLog(false)),
              "There is no game log yet; the game writes one when it runs");
    EXPECT_EQ(whyNoGameLog(true), std::nullopt);
}
