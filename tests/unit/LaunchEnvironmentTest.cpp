/*
 * Checks how the game's launch environment is put together. extraEnvironmentEntries splits the
 * free-text extra setting into name/value pairs. launchEnvironment starts from an inherited map,
 * lays variables derived from LaunchOptions over it, and applies those pairs last.
 * environmentFromEntries and environmentEntries convert between a null-terminated block of
 * NAME=value strings and a map. The cases pin down the token grammar and this order of precedence,
 * in which a later source overwrites an earlier one but never removes a name.
 */
#include "launch/LaunchEnvironment.h"
#include "platform/ChildProcess.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// The options as a fresh settings store reads them.
LaunchOptions defaultOptions(std::string gamePath = "/g/Tarnveil Remastered.app/Contents") {
    LaunchOptions options;
    options.gamePath = std::move(gamePath);
    // The default expectation has RT_METAL=1 and no RT_METAL_UPSCALE, so in these cases the metal
    // renderer adds a variable while the metalfx upscaler adds none.
    options.renderer = Renderer::metal;
    options.upscaler = Upscaler::metalfx;
    return options;
}

} // namespace

TEST(ExtraEnvironment, ParsesTokensIntoNamesAndValues) {
    const struct {
        const char* text;
        Entries entries;
    } cases[] = {
        {"", {}},
        {"A=1", {{"A", "1"}}},
        {"A=1 A=2", {{"A", "1"}, {"A", "2"}}},
        {"A=B=C", {{"A", "B=C"}}},
        {"A==B", {{"A", "=B"}}},
        {"=A=B", {{"A", "B"}}},
        {"===A=B=", {{"A", "B="}}},
        // Tokens without a name and a non-empty value set nothing.
        {"A= A = == =A =A= A=1", {{"A", "1"}}},
        {"  A=1    B=2  ", {{"A", "1"}, {"B", "2"}}},
        {"A=1\nB=2\n\n\nC=3\n", {{"A", "1"}, {"B", "2"}, {"C", "3"}}},
        {"A=1 \n B=2", {{"A", "1"}, {"B", "2"}}},
        // A tab belongs to its token.
        {"A\t=1", {{"A\t", "1"}}},
        {"A=1\tB=2", {{"A", "1\tB=2"}}},
        {"\tA=1", {{"\tA", "1"}}},
        // A carriage return with its line feed is one character that is no line feed.
        {"A=1\r\nB=2", {{"A", "1\r\nB=2"}}},
        {"A=1\r\n", {{"A", "1\r\n"}}},
        {"A=1\rB=2", {{"A", "1\rB=2"}}},
        // A space carrying a combining acute accent is no space; no-break space is no space.
        {"A=1 \xCC\x81"
         "B=2",
         {{"A", "1 \xCC\x81"
                "B=2"}}},
        {"A=1\xC2\xA0"
         "B=2",
         {{"A", "1\xC2\xA0"
                "B=2"}}},
        // An "=" carrying a combining mark is no "=".
        {"A=\xCC\x81x", {}},
        {"A=x=\xCC\x81", {{"A", "x=\xCC\x81"}}},
        {"\xC3\x84=\xC3\xB6 $HOME=${X}", {{"\xC3\x84", "\xC3\xB6"}, {"$HOME", "${X}"}}},
        {"A=\"a b\"", {{"A", "\"a"}}},
    };
    // The text is echoed inside quotes on failure so that leading or trailing whitespace and
    // control bytes stay visible.
    for (const auto& c : cases) {
        EXPECT_EQ(extraEnvironmentEntries(c.text), c.entries) << '"' << c.text << '"';
    }
}

// Leading '=' characters are skipped and the name ends at the next '='. So "===A=B=" gives A with
// value "B=", and tokens whose name or value comes out empty are dropped.
TEST(ExtraEnvironment, KeepsThousandsOfTokensInOrder) {
    std::string text;
    Entries expected;
    for (int i = 0; i < 5000; ++i) {
        // With i % 4000, names V0 to V3999 appear once for i below 4000, and i from 4000 to 4999
        // reuses V0 to V999. The parser must therefore return all 5000 pairs, duplicates included,
        // in their original order.
        const std::string name = "V" + std::to_string(i % 4000);
        const std::string value = std::to_string(i);
        // Every third token ends in a line feed and the rest end in a space, so both separators
        // are mixed through the text.
        text += name + "=" + value + (i % 3 == 0 ? "\n" : " ");
        expected.emplace_back(name, value);
    }
    EXPECT_EQ(extraEnvironmentEntries(text), expected);

    LaunchOptions options = defaultOptions();
    options.extraEnv = text;
    const EnvironmentMap environment = launchEnvironment({}, options);
    // There are 4000 distinct extra names plus RT_FPS, TVX_GAME_BINARY and RT_METAL from the
    // default settings; the inherited map is empty.
    EXPECT_EQ(environment.size(), 4000u + 3u);
    // V0 is set first by i=0 and again by i=4000, and the later value wins in the map.
    EXPECT_EQ(environment.at("V0"), "4000");
    EXPECT_EQ(environment.at("V3999"), "3999");
}

TEST(LaunchEnvironment, BuildsTheGameEnvironmentFromTheSettings) {
    const EnvironmentMap inherited{{"HOME", "/home/me"}, {"PATH", "/usr/bin"}};
    // The binary is the game path joined with the fixed MacOS executable name. The "empty game
    // path" case shows that no leading slash is added when the game path is empty.
    const std::string binary = "/g/Tarnveil Remastered.app/Contents/MacOS/TarnveilRemastered";
    // with copies the defaults and applies one change, so each case differs from defaultOptions
    // only in what its lambda sets.
    const auto with = [](auto change) {
        LaunchOptions options = defaultOptions();
        change(options);
        return options;
    };
    const struct {
        const char* what;
        EnvironmentMap inherited;
        LaunchOptions options;
        EnvironmentMap environment;
    } cases[] = {
        {"defaults",
         inherited,
         defaultOptions(),
         {{"HOME", "/home/me"},
          {"PATH", "/usr/bin"},
          {"RT_FPS", "1"},
          {"TVX_GAME_BINARY", binary},
          {"RT_METAL", "1"}}},
        {"inherited RT_METAL with another renderer",
         {{"RT_METAL", "7"}},
         with([](LaunchOptions& o) { o.renderer = Renderer::gl; }),
         {{"RT_METAL", "7"}, {"RT_FPS", "1"}, {"TVX_GAME_BINARY", binary}}},
        {"inherited RT_METAL with the metal renderer",
         {{"RT_METAL", "7"}, {"RT_FPS", "30"}},
         defaultOptions(),
         {{"RT_METAL", "1"}, {"RT_FPS", "1"}, {"TVX_GAME_BINARY", binary}}},
        {"choices the settings name no option of",
         {},
         with([](LaunchOptions& o) {
             // With neither renderer nor upscaler chosen, neither RT_METAL nor an upscale variable
             // appears, yet RT_FPS and TVX_GAME_BINARY are still set.
             o.renderer = std::nullopt;
             o.upscaler = std::nullopt;
         }),
         {{"RT_FPS", "1"}, {"TVX_GAME_BINARY", binary}}},
        {"every option",
         {},
         with([](LaunchOptions& o) {
             o.renderer = Renderer::gl;
             // The screen name reaches RT_SCREEN unchanged, spaces, parentheses and '=' included.
             o.screen = "Studio Display (2) A=B";
             o.fillScreen = true;
             o.upscaler = Upscaler::bilinear;
             o.noVsync = true;
             o.testProfile = true;
         }),
         {{"RT_FPS", "1"},
          {"TVX_GAME_BINARY", binary},
          {"RT_SCREEN", "Studio Display (2) A=B"},
          {"RT_FILL_SCREEN", "1"},
          {"RT_METAL_UPSCALE", "bilinear"},
          {"RT_NOVSYNC", "1"},
          {"RT_TEST_PROFILE", "1"}}},
        {"empty game path",
         {},
         defaultOptions(""),
         {{"RT_FPS", "1"}, {"TVX_GAME_BINARY", "MacOS/TarnveilRemastered"}, {"RT_METAL", "1"}}},
        {"extra entries replace everything before them",
         inherited,
         with([](LaunchOptions& o) {
             // Extra entries come after the settings, so they overwrite inherited PATH and the
             // derived RT_FPS, TVX_GAME_BINARY and RT_METAL. A=1 then A=2 leaves 2, and
             // "RT_METAL==" gives the value "=".
             o.extraEnv = "RT_FPS=0 PATH=/opt/bin TVX_GAME_BINARY=/elsewhere A=1 A=2 RT_METAL==";
         }),
         {{"HOME", "/home/me"},
          {"PATH", "/opt/bin"},
          {"RT_FPS", "0"},
          {"TVX_GAME_BINARY", "/elsewhere"},
          {"RT_METAL", "="},
          {"A", "2"}}},
        {"unusable extra tokens remove nothing",
         inherited,
         with([](LaunchOptions& o) { o.extraEnv = "HOME= PATH RT_FPS= = =="; }),
         {{"HOME", "/home/me"},
          {"PATH", "/usr/bin"},
          {"RT_FPS", "1"},
          {"TVX_GAME_BINARY", binary},
          {"RT_METAL", "1"}}},
    };
    // In the last case, tokens such as "HOME=" or a bare "PATH" are dropped by the parser instead
    // of removing the variable, so the result equals the defaults.
    for (const auto& c : cases) {
        EXPECT_EQ(launchEnvironment(c.inherited, c.options), c.environment) << c.what;
    }
}

TEST(LaunchEnvironment, ReadsAndWritesEnvironmentBlocks) {
    // Reading a block skips "C" because it has no '=', keeps the first of two A entries, allows an
    // empty name, and splits each entry only at its first '='. Unlike the extra-setting parser,
    // leading '=' is not skipped here.
    const char* block[] = {"A=1", "B=", "C", "D=x=y", "A=2", "=odd", "E=\xC3\xA9 \t", nullptr};
    const EnvironmentMap expected{
        {"A", "1"}, {"B", ""}, {"D", "x=y"}, {"", "odd"}, {"E", "\xC3\xA9 \t"}};
    EXPECT_EQ(environmentFromEntries(block), expected);
    // A null block reads as an empty map.
    EXPECT_EQ(environmentFromEntries(nullptr), EnvironmentMap{});
    // Writing back gives NAME=value strings in sorted name order, so the entry with the empty name
    // comes first.
    EXPECT_EQ(environmentEntries(expected),
              (std::vector<std::string>{"=odd", "A=1", "B=", "D=x=y", "E=\xC3\xA9 \t"}));
}
