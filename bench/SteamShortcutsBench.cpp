// Adding the launcher's shortcut to a shortcuts.vdf of 1,000 shortcuts, beside reading that file
// twice, for bench/steam-shortcuts.sh. Prints the median time of each, in microseconds:
//   read-twice  add-in-memory  add-to-steam
// "add in memory" reads and parses the file, puts the shortcut in and writes the bytes out;
// "add to Steam" is the whole operation on an account folder: the file read and parsed, the
// shortcut put in, the file replaced atomically (synced to the disk), its backup already there.
// Usage: bench_steam_shortcuts FOLDER [ROUNDS]     (FOLDER: an empty folder to work in)

#include "platform/Files.h"
#include "steam/SteamShortcutUpdate.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace {

std::string fileOfShortcuts(int count) {
    KeyValueList shortcuts;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        shortcuts.push_back(KeyValue::map(
            n, {KeyValue::int32("appid", -1000000 - i), KeyValue::string("AppName", "Game " + n),
                KeyValue::string("Exe", "\"/home/player/Games/game " + n + "/start.sh\""),
                KeyValue::string("StartDir", "\"/home/player/Games/game " + n + "\""),
                KeyValue::string("icon", "/home/player/Games/game " + n + "/icon.png"),
                KeyValue::string("ShortcutPath", ""), KeyValue::string("LaunchOptions", "-fs"),
                KeyValue::int32("IsHidden", 0), KeyValue::int32("AllowDesktopConfig", 1),
                KeyValue::int32("AllowOverlay", 1), KeyValue::int32("OpenVR", 0),
                KeyValue::int32("Devkit", 0), KeyValue::string("DevkitGameID", ""),
                KeyValue::int32("DevkitOverrideAppID", 0), KeyValue::int32("LastPlayTime", i),
                KeyValue::string("FlatpakAppID", ""),
                KeyValue::map("tags", {KeyValue::string("0", "favorite"),
                                       KeyValue::string("1", "Collection " + n)})}));
    }
    return writeKeyValues({KeyValue::map("shortcuts", std::move(shortcuts))});
}

KeyValueList readShortcuts(const std::string& path) {
    auto read = readShortcutsFile(readTextFileBytes(path).value_or(std::string()));
    if (!std::holds_alternative<KeyValueList>(read)) {
        std::fprintf(stderr, "%s does not parse\n", path.c_str());
        std::exit(1);
    }
    return std::move(std::get<KeyValueList>(read));
}

double medianMicroseconds(int rounds, const std::function<void()>& setUp,
                          const std::function<void()>& timed) {
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        setUp();
        const auto start = std::chrono::steady_clock::now();
        timed();
        times.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: bench_steam_shortcuts FOLDER [ROUNDS]\n");
        return 2;
    }
    const std::string steam = std::string(argv[1]) + "/Steam";
    const int rounds = argc == 3 ? std::atoi(argv[2]) : 51;
    const std::string config = steam + "/userdata/1001/config";
    const std::string file = config + "/shortcuts.vdf";
    const std::string original = fileOfShortcuts(1000);
    if (createFolders(config) || writeFileAtomically(file, original) ||
        writeFileAtomically(file + ".bak", original)) {
        std::fprintf(stderr, "cannot write into %s\n", argv[1]);
        return 1;
    }
    const LauncherStart start{"/usr/games/tarnveil-launcher", "/home/player", "/nonexistent"};
    const auto restore = [&] {
        if (writeFileAtomically(file, original)) {
            std::exit(1);
        }
    };
    const double readTwice = medianMicroseconds(
        rounds, [] {},
        [&] {
            readShortcuts(file);
            readShortcuts(file);
        });
    std::size_t written = 0;
    const double inMemory = medianMicroseconds(
        rounds, [] {},
        [&] {
            KeyValueList shortcuts = readShortcuts(file);
            putShortcut(shortcuts, launcherShortcut(SteamPackaging::native, start));
            written += writeKeyValues(shortcuts).size();
        });
    const double whole = medianMicroseconds(rounds, restore, [&] {
        if (addLauncherToSteam(steam, false, start, std::nullopt).kind !=
            SteamShortcutOutcome::Kind::done) {
            std::exit(1);
        }
    });
    std::printf("%.0f %.0f %.0f %zu\n", readTwice, inMemory, whole, original.size());
    return written > 0 ? 0 : 1;
}
