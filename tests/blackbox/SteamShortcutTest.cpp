/*
 * Checks --add-to-steam and --remove-from-steam against each Steam account's
 * userdata/<account>/config/shortcuts.vdf. The fixture installs the game in native Steam, gives
 * account 1001 a file of four shortcuts that are not the launcher's, and gives account 2002 an
 * empty config folder. Expected files are built with the vdf helpers and compared byte for byte,
 * and steamFiles snapshots every file under userdata to prove when a run changed nothing. Tests
 * cover adding and removing with artwork and backups, updating old entries, and refusing while
 * Steam runs, on a file that does not parse, on an account that can't be written, on a link to a
 * missing file and on Flathub's Steam without leave; they also cover reporting a file that could
 * not be replaced.
 */
#include "FakeSteam.h"
#include "Sandbox.h"
#include "ShortcutFiles.h"
#include "Unprivileged.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Used both as the shortcut's name and as an input of the app id.
const char* const appName = "Tarnveil Zozezo";
// Each pair is a file shipped under the install's steam folder and the suffix it gets after the
// app id in an account's grid folder, e.g. portrait.png becomes <appId>p.png.
const char* const artwork[][2] = {{"portrait.png", "p.png"},
                                  {"wide.png", ".png"},
                                  {"hero.png", "_hero.png"},
                                  {"logo.png", "_logo.png"},
                                  {"icon.png", "_icon.png"}};

// A sandbox whose native Steam holds the game and two accounts, one with shortcuts of its own.
class SteamShortcut : public testing::Test {
  protected:
    // gameLine_ is the line every run prints before its Steam line.
    SteamShortcut() {
        gameLine_ = "game: " + sandbox_.installDemoGame(sandbox_.steamFolder()) + " (ok)\n";
        writeFile(file("1001"), theirs_);
        makeFolders(sandbox_.steamFolder() + "/userdata/2002/config");
    }

    // An empty root means native Steam's folder.
    std::string config(const std::string& account, const std::string& root = {}) const {
        return (root.empty() ? sandbox_.steamFolder() : root) + "/userdata/" + account + "/config";
    }
    std::string file(const std::string& account, const std::string& root = {}) const {
        return config(account, root) + "/shortcuts.vdf";
    }
    // Quoted, as the shortcut's Exe field holds it; the app id depends on it, so the launcher at
    // another path gets another id.
    std::string exe() const { return "\"" + sandbox_.executable() + "\""; }
    std::uint32_t appId() const { return vdf::appIdOf(exe(), appName); }
    // The app id goes in the high 32 bits and 0x02000000 in the low; for app id 1 that is
    // 4294967296 + 33554432 = 4328521728.
    static std::string startOf(std::uint32_t appId) {
        return "steam://rungameid/" +
               std::to_string((static_cast<std::uint64_t>(appId) << 32) | 0x02000000U);
    }
    // number is the entry's index in the file; the icon is the _icon.png copied into that
    // account's own grid folder.
    std::string ours(int number, const std::string& account) const {
        return vdf::shortcut(number,
                             {static_cast<std::int32_t>(appId()),
                              appName,
                              exe(),
                              "\"" + sandbox_.root() + "/install/bin\"",
                              config(account) + "/grid/" + std::to_string(appId()) + "_icon.png",
                              "--from-steam",
                              0,
                              0,
                              {},
                              ""});
    }
    // Maps every regular file whose path holds "/userdata/" to its content, so backups and artwork
    // count as well as shortcut files.
    std::map<std::string, std::string> steamFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(sandbox_.home())) {
            if (entry.is_regular_file() &&
                entry.path().string().find("/userdata/") != std::string::npos) {
                files[entry.path()] = readFile(entry.path());
            }
        }
        return files;
    }

    Sandbox sandbox_;
    std::string gameLine_;
    // Four entries at indices 0 to 3, so an added one becomes index 4.
    const std::string theirs_ =
        vdf::shortcutsFile({vdf::someoneElsesShortcut(0), vdf::someoneElsesShortcut(1),
                            vdf::someoneElsesShortcut(2), vdf::someoneElsesShortcut(3)});
};

} // namespace

TEST_F(SteamShortcut, AddedToEveryAccountWithArtworkThenRemovedLeavingTheirsAsTheyWere) {
    const auto added = sandbox_.run({"--add-to-steam"});
    // Both accounts are named, 2002 although it had no file, and one start address is given since
    // both share the app id.
    EXPECT_EQ(added.output, gameLine_ + "added to Steam (accounts: 1001, 2002; start: " +
                                startOf(appId()) + ")\n");
    EXPECT_EQ(added.status, 0);
    EXPECT_EQ(readFile(file("1001")),
              vdf::shortcutsFile({vdf::someoneElsesShortcut(0), vdf::someoneElsesShortcut(1),
                                  vdf::someoneElsesShortcut(2), vdf::someoneElsesShortcut(3),
                                  ours(4, "1001")}));
    EXPECT_EQ(readFile(file("2002")), vdf::shortcutsFile({ours(0, "2002")}));
    // The backup holds 1001's file as it was before the add.
    EXPECT_EQ(readFile(file("1001") + ".bak"), theirs_);
    EXPECT_FALSE(fileExists(file("2002") + ".bak")) << "there was nothing to back up";
    for (const auto& [shipped, suffix] : artwork) {
        EXPECT_EQ(readFile(config("2002") + "/grid/" + std::to_string(appId()) + suffix),
                  readFile(sandbox_.shippedTree() + "/steam/" + shipped))
            << shipped;
    }

    // A second add changes nothing and prints the same line: no second entry appears.
    const auto again = sandbox_.run({"--add-to-steam"});
    EXPECT_EQ(again.output, added.output);
    EXPECT_EQ(readFile(file("2002")), vdf::shortcutsFile({ours(0, "2002")}));

    const auto removed = sandbox_.run({"--remove-from-steam"});
    EXPECT_EQ(removed.output, gameLine_ + "removed from Steam (accounts: 1001, 2002)\n");
    EXPECT_EQ(removed.status, 0);
    EXPECT_EQ(readFile(file("1001")), theirs_);
    // 2002 keeps a file with no entries, while its backup check below shows none was made.
    EXPECT_EQ(readFile(file("2002")), vdf::shortcutsFile({}));
    // The artwork goes with the shortcut.
    EXPECT_FALSE(fileExists(config("1001") + "/grid/" + std::to_string(appId()) + "p.png"));
    EXPECT_EQ(readFile(file("1001") + ".bak"), theirs_);
    EXPECT_FALSE(fileExists(file("2002") + ".bak")) << "it held nothing but ours";

    // Nothing to remove is not an error.
    const auto none = sandbox_.run({"--remove-from-steam"});
    EXPECT_EQ(none.output, gameLine_ + "removed from Steam (no account had the shortcut)\n");
    EXPECT_EQ(none.status, 0);
}

TEST_F(SteamShortcut, OneShortcutWhereverTheLauncherWasInstalledFrom) {
    // Added before from two places the launcher no longer runs from, and renamed since.
    const std::string oldExe = "\"/opt/old/tarnveil-launcher\"";
    // An entry from a former install path under another name, with other fields set, which an add
    // must keep.
    const vdf::Shortcut fromOldPlace{static_cast<std::int32_t>(vdf::appIdOf(oldExe, appName)),
                                     "My game",
                                     oldExe,
                                     "\"/opt/old\"",
                                     "",
                                     "--from-steam",
                                     0,
                                     1700000000,
                                     {"Couch"},
                                     ""};
    // An entry that starts the launcher through flatpak-spawn; its launch options name it.
    const vdf::Shortcut throughFlathub{-9,
                                       appName,
                                       "\"/usr/bin/flatpak-spawn\"",
                                       "\"/home/me\"",
                                       "",
                                       "--host \"/usr/games/tarnveil-launcher\" --from-steam",
                                       0,
                                       0,
                                       {},
                                       ""};
    const std::string earlier =
        vdf::shortcutsFile({vdf::someoneElsesShortcut(0), vdf::someoneElsesShortcut(1),
                            vdf::shortcut(2, fromOldPlace), vdf::shortcut(3, throughFlathub)});
    const std::string theirs =
        vdf::shortcutsFile({vdf::someoneElsesShortcut(0), vdf::someoneElsesShortcut(1)});

    writeFile(file("1001"), earlier);
    // Removal finds both old entries and leaves only the two that are not the launcher's.
    const auto removed = sandbox_.run({"--remove-from-steam"});
    EXPECT_EQ(removed.output, gameLine_ + "removed from Steam (accounts: 1001)\n");
    EXPECT_EQ(readFile(file("1001")), theirs);

    writeFile(file("1001"), earlier);
    const auto added = sandbox_.run({"--add-to-steam"});
    const std::uint32_t oldId = vdf::appIdOf(oldExe, appName);
    // 1001 keeps the old entry's id, so its start address differs from 2002's.
    EXPECT_EQ(added.output, gameLine_ + "added to Steam (accounts: 1001, 2002; start: " +
                                startOf(oldId) + " in 1001, " + startOf(appId()) + " in 2002)\n");
    // The old entry at index 2 is updated in place: only Exe, StartDir and icon change; the
    // flatpak-spawn entry is dropped.
    vdf::Shortcut updated = fromOldPlace;
    updated.exe = exe();
    updated.startDir = "\"" + sandbox_.root() + "/install/bin\"";
    updated.icon = config("1001") + "/grid/" + std::to_string(oldId) + "_icon.png";
    EXPECT_EQ(readFile(file("1001")),
              vdf::shortcutsFile({vdf::someoneElsesShortcut(0), vdf::someoneElsesShortcut(1),
                                  vdf::shortcut(2, updated)}));
}

TEST_F(SteamShortcut, WhileSteamRunsNothingIsWrittenAndATryAfterItQuitSucceeds) {
    // The second case is found by a running program at this Steam's client path; the first by a
    // pid file naming a program elsewhere.
    const std::string clientOfThisSteam = sandbox_.steamFolder() + "/ubuntu12_32/steam";
    const std::string pidFile = sandbox_.home() + "/.steam/steam.pid";
    const struct {
        const char* name;
        std::string program;
        bool writesPidFile;
        std::string seen; // after "process N, "
    } cases[] = {
        {"named in its pid file", sandbox_.root() + "/elsewhere/steam", true,
         "named in " + pidFile},
        {"its client among the processes", clientOfThisSteam, false, clientOfThisSteam},
    };
    for (const auto& c : cases) {
        const auto before = steamFiles();
        FakeSteam steam(c.program);
        if (c.writesPidFile) {
            writeFile(pidFile, std::to_string(steam.pid()) + "\n");
        }
        // Both options are refused alike while Steam runs.
        for (const char* option : {"--add-to-steam", "--remove-from-steam"}) {
            const auto run = sandbox_.run({option});
            // option[2] is the third character: 'a' for "--add-to-steam", 'r' for
            // "--remove-from-steam".
            EXPECT_EQ(run.output,
                      gameLine_ + "could not " + (option[2] == 'a' ? "add to" : "remove from") +
                          " Steam: Steam is running (process " + std::to_string(steam.pid()) +
                          ", " + c.seen + "); quit Steam, then try again\n")
                << c.name;
            EXPECT_EQ(run.status, 1) << c.name;
        }
        EXPECT_EQ(steamFiles(), before) << c.name;
        // The pid file then names a process that has ended, and the retried add must succeed
        // anyway.
        steam.quit(); // the pid file stays behind, as a Steam that crashed leaves it
        const auto retried = sandbox_.run({"--add-to-steam"});
        EXPECT_EQ(retried.status, 0) << c.name << ": " << retried.output;
        EXPECT_EQ(sandbox_.run({"--remove-from-steam"}).status, 0) << c.name;
    }
}

TEST_F(SteamShortcut, AFileThatDoesNotParseIsNeverRewritten) {
    // The first half of a valid file, cut part way.
    const std::string cut = theirs_.substr(0, theirs_.size() / 2);
    writeFile(file("2002"), cut);
    const auto before = steamFiles();
    const auto run = sandbox_.run({"--add-to-steam"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output.substr(0, gameLine_.size()), gameLine_);
    const std::string line = run.output.substr(gameLine_.size());
    // 24 is the length of "could not add to Steam: ", so this compares the prefix and the path
    // that follows it.
    EXPECT_EQ(line.substr(0, 24 + file("2002").size()), "could not add to Steam: " + file("2002"));
    EXPECT_NE(line.find(" does not parse (at byte "), std::string::npos) << line;
    EXPECT_NE(line.find("); it was left as it is\n"), std::string::npos) << line;
    EXPECT_EQ(steamFiles(), before) << "no account's file was written, the good one neither";
    // Removal refuses the same file and writes nothing either.
    EXPECT_EQ(sandbox_.run({"--remove-from-steam"}).status, 1);
    EXPECT_EQ(steamFiles(), before);
}

TEST_F(SteamShortcut, AnAccountThatCannotBeWrittenStopsEveryAccountBeforeAnyIsChanged) {
    const std::string third = config("3003");
    makeFolders(third);
    // Run as an unprivileged user, since root would write into a folder of mode 0555.
    asUnprivilegedUser({sandbox_.root()}, [&] {
        ASSERT_EQ(::chmod(third.c_str(), 0555), 0);
        const auto before = steamFiles();
        const auto run = sandbox_.run({"--add-to-steam"});
        EXPECT_EQ(run.output, gameLine_ + "could not add to Steam: " + file("3003") +
                                  " could not be written (Permission denied)\n");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(steamFiles(), before) << "no account was changed";
        // Gives the folder write permission back at the end.
        ASSERT_EQ(::chmod(third.c_str(), 0755), 0);
    });
}

TEST_F(SteamShortcut, AFileThatFailsToBeReplacedIsToldWithTheAccountsThatHaveTheShortcut) {
    makeFolders(config("3003"));
    // The preloaded library makes the rename onto 2002's file fail with EIO; the ASan option lets
    // it be loaded ahead of the ASan runtime.
    const auto run =
        sandbox_.run({"--add-to-steam"}, {{"LD_PRELOAD", TARNVEIL_INTERPOSER},
                                          {"ASAN_OPTIONS", "verify_asan_link_order=0"},
                                          {"TARNVEIL_FAIL_RENAME_ONTO", file("2002")}});
    // 1001 was already replaced when 2002 failed, so the line says so, and names 2002 and 3003,
    // whose files were not written.
    EXPECT_EQ(run.output, gameLine_ + "added to Steam in part (accounts: 1001; start: " +
                              startOf(appId()) + "); not for 2002, 3003: " + file("2002") +
                              " could not be written (Input/output error)\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(readFile(file("1001")), theirs_);
    EXPECT_FALSE(fileExists(file("2002")));
    EXPECT_FALSE(fileExists(file("3003")));
    // No temporary file of a failed or skipped write is left in any account.
    for (const std::string account : {"1001", "2002", "3003"}) {
        for (const auto& entry : fs::directory_iterator(config(account))) {
            EXPECT_FALSE(entry.path().filename().string().starts_with(".tmp-")) << entry.path();
        }
    }
}

TEST_F(SteamShortcut, ALinkToAFileThatIsAwayIsLeftAsItIs) {
    const std::string away = sandbox_.root() + "/usb drive/Steam/shortcuts.vdf";
    // 2002's file is a link whose target does not exist.
    fs::create_symlink(away, file("2002"));
    for (const char* option : {"--add-to-steam", "--remove-from-steam"}) {
        const auto run = sandbox_.run({option});
        EXPECT_EQ(run.output, gameLine_ + "could not " +
                                  (option[2] == 'a' ? "add to" : "remove from") +
                                  " Steam: " + file("2002") + " is a link to " + away +
                                  ", which does not exist; it was left as it is\n");
        EXPECT_EQ(run.status, 1);
        // The link keeps its target and 1001's file is not written either.
        EXPECT_EQ(fs::read_symlink(file("2002")), away);
        EXPECT_EQ(readFile(file("1001")), theirs_);
    }
}

TEST_F(SteamShortcut, FlathubsSteamNeedsLeaveToStartProgramsOutsideItsSandbox) {
    Sandbox flatpak;
    // Steam's root inside its Flatpak data folder.
    const std::string root =
        flatpak.home() + "/.var/app/com.valvesoftware.Steam/.local/share/Steam";
    const std::string gameLine = "game: " + flatpak.installDemoGame(root) + " (ok)\n";
    makeFolders(root + "/userdata/1001/config");
    const auto refused = flatpak.run({"--add-to-steam"});
    EXPECT_EQ(refused.output,
              gameLine + "could not add to Steam: Flathub's Steam may start the launcher only "
                         "through flatpak-spawn --host; allow it with: flatpak override --user "
                         "--talk-name=org.freedesktop.Flatpak com.valvesoftware.Steam\n");
    EXPECT_EQ(refused.status, 1);
    EXPECT_FALSE(fileExists(root + "/userdata/1001/config/shortcuts.vdf"));

    // What that command writes.
    writeFile(flatpak.home() + "/.local/share/flatpak/overrides/com.valvesoftware.Steam",
              "[Session Bus Policy]\norg.freedesktop.Flatpak=talk\n");
    const auto added = flatpak.run({"--add-to-steam"});
    // With the override file granting talk to org.freedesktop.Flatpak, the add succeeds.
    EXPECT_EQ(added.status, 0) << added.output;
    const std::string shortcuts = readFile(root + "/userdata/1001/config/shortcuts.vdf");
    // The shortcut starts flatpak-spawn, whose launch options pass --host and the launcher's
    // quoted path.
    EXPECT_NE(shortcuts.find(vdf::text("Exe", "\"/usr/bin/flatpak-spawn\"")), std::string::npos);
    EXPECT_NE(shortcuts.find(vdf::text("LaunchOptions",
                                       "--host \"" + flatpak.executable() + "\" --from-steam")),
              std::string::npos);
}

TEST_F(SteamShortcut, RemovingFirstThenAddingGivesALineForEach) {
    // Whatever their order, removal runs and is reported first, then the add.
    const auto run = sandbox_.run({"--add-to-steam", "--remove-from-steam"});
    EXPECT_EQ(run.output, gameLine_ + "removed from Steam (no account had the shortcut)\n" +
                              "added to Steam (accounts: 1001, 2002; start: " + startOf(appId()) +
                              ")\n");
    EXPECT_EQ(run.status, 0);
}
