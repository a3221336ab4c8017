#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Flathub's Steam runs in a sandbox. A program outside it can be started only with
// `flatpak-spawn --host`, which Flatpak allows an app that may talk to org.freedesktop.Flatpak on
// the session bus: Steam's own metadata does not ask for that, the user grants it with
//   flatpak override --user --talk-name=org.freedesktop.Flatpak com.valvesoftware.Steam

inline constexpr const char* flatpakSteamId = "com.valvesoftware.Steam";
inline constexpr const char* flatpakPermissionCommand =
    "flatpak override --user --talk-name=org.freedesktop.Flatpak com.valvesoftware.Steam";

// The policy a Flatpak key file (an app's metadata, an override) sets for `busName` in its
// "Session Bus Policy" group: "talk", "own", "see", "none"; nothing when it sets none.
std::optional<std::string> sessionBusPolicy(std::string_view keyFile, std::string_view busName);

// The key files that decide the Flatpak Steam's permissions, in the order in which Flatpak
// applies them (a later one wins): the app's metadata and then the global and the app's own
// overrides, of the system installation (`systemFolder`, /var/lib/flatpak) and then of the user's
// (`userFolder`, $XDG_DATA_HOME/flatpak).
std::vector<std::string> flatpakSteamKeyFiles(const std::string& systemFolder,
                                              const std::string& userFolder);

// Whether the last of `keyFiles` that sets a policy for org.freedesktop.Flatpak sets "talk" or
// "own"; files that cannot be read set nothing.
bool flatpakMayStartHostPrograms(const std::vector<std::string>& keyFiles);
