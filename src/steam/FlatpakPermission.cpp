/*
 * Decides whether the Flatpak Steam may start programs on the host by reading Flatpak key files.
 * flatpakSteamKeyFiles lists the files in the order they apply, and flatpakMayStartHostPrograms
 * reads each one and asks sessionBusPolicy for its org.freedesktop.Flatpak entry. The last file
 * that names a policy decides.
 */
#include "steam/FlatpakPermission.h"

#include "platform/Files.h"
#include "platform/Paths.h"

namespace {

std::string_view trimmed(std::string_view text) {
    // Strips spaces, tabs and carriage returns, so CRLF lines compare like LF lines; a blank line
    // becomes empty.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

} // namespace

std::optional<std::string> sessionBusPolicy(std::string_view keyFile, std::string_view busName) {
    std::optional<std::string> policy;
    bool inGroup = false;
    while (!keyFile.empty()) {
        const auto end = keyFile.find('\n');
        const std::string_view line =
            trimmed(end == std::string_view::npos ? keyFile : keyFile.substr(0, end));
        keyFile = end == std::string_view::npos ? std::string_view() : keyFile.substr(end + 1);
        if (line.starts_with('[')) {
            // Any other header ends the group, and a repeated [Session Bus Policy] header opens it
            // again.
            inGroup = line == "[Session Bus Policy]";
            continue;
        }
        const auto equals = line.find('=');
        if (inGroup && !line.starts_with('#') && equals != std::string_view::npos &&
            trimmed(line.substr(0, equals)) == busName) {
            // Keeps overwriting, so a name set twice in the group yields its last value.
            policy = std::string(trimmed(line.substr(equals + 1)));
        }
    }
    return policy;
}

std::vector<std::string> flatpakSteamKeyFiles(const std::string& systemFolder,
                                              const std::string& userFolder) {
    std::vector<std::string> files;
    // Both metadata files come first, then each installation's global and app overrides, system
    // before user: six paths in all.
    for (const std::string& installation : {systemFolder, userFolder}) {
        files.push_back(joinPath(installation, std::string("app/") + flatpakSteamId +
                                                   "/current/active/metadata"));
    }
    for (const std::string& installation : {systemFolder, userFolder}) {
        files.push_back(joinPath(installation, "overrides/global"));
        files.push_back(joinPath(installation, std::string("overrides/") + flatpakSteamId));
    }
    return files;
}

bool flatpakMayStartHostPrograms(const std::vector<std::string>& keyFiles) {
    std::optional<std::string> policy;
    for (const std::string& file : keyFiles) {
        const auto text = readTextFileBytes(file);
        if (const auto set =
                text ? sessionBusPolicy(*text, "org.freedesktop.Flatpak") : std::nullopt) {
            // A file that sets nothing leaves the earlier answer, so a later "none" beats an
            // earlier "talk" but a later silent file does not.
            policy = set;
        }
    }
    return policy == "talk" || policy == "own";
}
