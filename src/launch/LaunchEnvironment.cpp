/*
 * Builds the game's environment. environmentFromEntries reads the launcher's own variables into a
 * map. launchEnvironment lays the fixed and option-driven RT_* entries over that map, then the
 * user's extra NAME=value tokens. environmentEntries turns the map back into NAME=value strings
 * for the child process. The map keeps names unique and sorted, so a later assignment always
 * replaces an earlier one.
 */
#include "launch/LaunchEnvironment.h"

#include "game/GamePaths.h"
#include "platform/Characters.h"
#include "platform/Paths.h"

#include <cstring>
#include <optional>

namespace {

// One token of the extra environment, by characters: leading "=" skipped, the name up to the
// next "=", the value after it.
std::optional<std::pair<std::string, std::string>> entryOfToken(std::string_view token) {
    // Three phases, advanced one user-perceived character at a time. Once in the value phase every
    // "=" goes into the value, so "A=b=c" gives name A and value "b=c".
    enum class Part { leadingEquals, name, value };
    Part part = Part::leadingEquals;
    std::string name;
    std::string value;
    forEachCharacter(token, [&](std::string_view character) {
        const bool equals = character == "=";
        switch (part) {
        case Part::leadingEquals:
            if (!equals) {
                part = Part::name;
                name.append(character);
            }
            break;
        case Part::name:
            if (equals) {
                part = Part::value;
            } else {
                name.append(character);
            }
            break;
        case Part::value:
            value.append(character);
            break;
        }
    });
    // A token that never got past its name ("NAME"), or one that is empty or only "=", is dropped.
    // So is one with nothing after the "=" ("NAME="). The name cannot be empty here, because the
    // name phase only begins with a character other than "=".
    if (part != Part::value || value.empty()) {
        return std::nullopt;
    }
    return std::pair{std::move(name), std::move(value)};
}

} // namespace

std::vector<std::pair<std::string, std::string>> extraEnvironmentEntries(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const std::string& token : splitAtCharacters(text, {" ", "\n"})) {
        if (auto entry = entryOfToken(token)) {
            entries.push_back(std::move(*entry));
        }
    }
    return entries;
}

EnvironmentMap launchEnvironment(EnvironmentMap environment, const LaunchOptions& options) {
    // Options that are off set nothing, so they leave an inherited value as it was. For example, a
    // gl or absent renderer sets no RT_METAL, and an RT_METAL from the launcher's environment
    // still reaches the game.
    environment["RT_FPS"] = "1";
    environment["TVX_GAME_BINARY"] = joinPath(options.gamePath, gameExecutableRel);
    if (options.renderer == Renderer::metal) {
        environment["RT_METAL"] = "1";
    }
    if (!options.screen.empty()) {
        environment["RT_SCREEN"] = options.screen;
    }
    if (options.fillScreen) {
        environment["RT_FILL_SCREEN"] = "1";
    }
    if (options.upscaler == Upscaler::bilinear) {
        environment["RT_METAL_UPSCALE"] = "bilinear";
    }
    if (options.noVsync) {
        environment["RT_NOVSYNC"] = "1";
    }
    if (options.testProfile) {
        environment["RT_TEST_PROFILE"] = "1";
    }
    // Extra tokens come last, so they override anything set above. For a repeated name the last
    // token wins: "X=1 X=2" gives X=2.
    for (auto& [name, value] : extraEnvironmentEntries(options.extraEnv)) {
        environment[std::move(name)] = std::move(value);
    }
    return environment;
}

EnvironmentMap environmentFromEntries(const char* const* entries) {
    EnvironmentMap environment;
    // A null block gives an empty map. Because emplace does not overwrite, the first of two
    // entries with one name is kept.
    for (const char* const* entry = entries; entry != nullptr && *entry != nullptr; ++entry) {
        // Only the first "=" splits the entry, so "A=b=c" becomes A with value "b=c".
        const char* equals = std::strchr(*entry, '=');
        if (equals != nullptr) {
            environment.emplace(std::string(*entry, equals), std::string(equals + 1));
        }
    }
    return environment;
}

std::vector<std::string> environmentEntries(const EnvironmentMap& environment) {
    std::vector<std::string> entries;
    // Entries come out in the map's order, which is sorted by name.
    entries.reserve(environment.size());
    for (const auto& [name, value] : environment) {
        std::string entry;
        entry.reserve(name.size() + 1 + value.size());
        entry.append(name).append("=").append(value);
        entries.push_back(std::move(entry));
    }
    return entries;
}
