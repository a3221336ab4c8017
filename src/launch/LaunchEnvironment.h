#pragma once

#include "launch/GameOptions.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Environment variables by name. Names are unique; setting a name again replaces its value.
using EnvironmentMap = std::map<std::string, std::string>;

// What the game's environment is made from besides the launcher's own environment: where the
// user's copy of the game lies and the game options kept in the settings. A choice is nothing when
// the settings name none of its options.
struct LaunchOptions {
    std::string gamePath;
    std::optional<Renderer> renderer;
    std::string screen;
    bool fillScreen = false;
    std::optional<Upscaler> upscaler;
    bool noVsync = false;
    bool testProfile = false;
    std::string extraEnv;
};

// The game's complete environment: `inherited`, then RT_FPS and TVX_GAME_BINARY, then the RT_*
// variables the options ask for, then the usable tokens of `extraEnv`. Each step may replace what
// an earlier one set; none removes anything.
EnvironmentMap launchEnvironment(EnvironmentMap inherited, const LaunchOptions& options);

// The NAME=value pairs of the user's extra environment text, in order of appearance. Tokens are
// cut at every space and line feed character (user-perceived characters, so a carriage return
// before a line feed, or a space carrying a combining mark, cuts nothing). Leading "=" of a token
// are skipped; the name runs to the next "=" and the value is the rest. Tokens without "=" after
// the name, or with an empty value, give nothing.
std::vector<std::pair<std::string, std::string>> extraEnvironmentEntries(std::string_view text);

// A C environment block ("NAME=value" entries up to a null pointer) as a map. An entry without
// "=" is not a variable and is left out; of two entries with one name the first counts, as it
// does for getenv.
EnvironmentMap environmentFromEntries(const char* const* entries);

// The map as "NAME=value" entries for a child process.
std::vector<std::string> environmentEntries(const EnvironmentMap& environment);
