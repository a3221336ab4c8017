/*
 * Tests adding the launcher as a shortcut to every account of a Steam folder and removing it
 * again. It checks the entries of shortcuts.vdf that change, the artwork copied into each
 * account's grid folder, the single .bak kept for each file, and the outcome reported when
 * something stops the change. The fixture writes two accounts' files holding others' entries, plus
 * a shipped artwork folder. Its helpers build the entries the launcher is expected to write, so
 * tests compare whole files. Failure cases check that no file under the Steam folder changed at
 * all. The last test checks the one-line text each outcome prints.
 */
#include "Sandbox.h"
#include "ShortcutFiles.h"
#include "TemporaryFolder.h"
#include "Unprivileged.h"

#include "steam/SteamArtwork.h"
#include "steam/SteamShortcutUpdate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

using Kind = SteamShortcutOutcome::Kind;

// A home folder with a Steam whose accounts hold shortcuts of their own, and a launcher whose
// tree ships artwork.
class SteamShortcutUpdate : public testing::Test {
  protected:
    SteamShortcutUpdate() {
        // Accounts 1001 and 2002 get three and five entries of others. Each shipped artwork file
        // is written with "image " followed by its shipped name, so a copied file shows where it
        // came from.
        for (const auto& [account, shortcuts] : accountFiles_) {
            writeFile(shortcutsFile(account), shortcuts);
        }
        for (const auto& file : steamArtworkFiles) {
            writeFile(artwork() + "/" + file.shipped, std::string("image ") + file.shipped);
        }
    }

    std::string steam() const { return folder_.path("home/.local/share/Steam"); }
    std::string flatpakSteam() const {
        return folder_.path("home/.var/app/com.valvesoftware.Steam/.local/share/Steam");
    }
    std::string artwork() const { return folder_.path("install/share/src/steam"); }
    // An empty root stands for the native Steam folder, so every helper reads steam() unless
    // another root is named.
    std::string shortcutsFile(const std::string& account, const std::string& root = {}) const {
        return (root.empty() ? steam() : root) + "/userdata/" + account + "/config/shortcuts.vdf";
    }
    std::string grid(const std::string& account, const std::string& root = {}) const {
        return (root.empty() ? steam() : root) + "/userdata/" + account + "/config/grid";
    }
    LauncherStart start() const {
        return {folder_.path("install/bin/tarnveil-launcher"), folder_.path("home"), artwork()};
    }
    SteamShortcut ours(SteamPackaging packaging = SteamPackaging::native) const {
        return launcherShortcut(packaging, start());
    }
    std::uint32_t ourAppId(SteamPackaging packaging = SteamPackaging::native) const {
        // The app id is derived from the shortcut's exe and name. Because packagings give
        // different exe values, the same account gets a different id in a Flatpak Steam.
        return shortcutAppId(ours(packaging).exe, ours(packaging).appName);
    }
    // The entry of `shortcut`, under the app id `appId`, as the launcher writes it.
    std::string entryOf(int number, const SteamShortcut& shortcut, std::uint32_t appId,
                        const std::string& account, const std::string& root = {}) const {
        // The id is stored as a signed 32-bit value, so an id above 2^31 is written as the
        // negative number with the same bits. The icon points at the id's _icon.png in that
        // account's grid folder.
        return vdf::shortcut(number,
                             {static_cast<std::int32_t>(appId),
                              shortcut.appName,
                              shortcut.exe,
                              shortcut.startDir,
                              grid(account, root) + "/" + std::to_string(appId) + "_icon.png",
                              shortcut.launchOptions,
                              0,
                              0,
                              {},
                              ""});
    }
    std::string ourEntry(int number, const std::string& account,
                         SteamPackaging packaging = SteamPackaging::native,
                         const std::string& root = {}) const {
        return entryOf(number, ours(packaging), ourAppId(packaging), account, root);
    }
    // The account's file as the fixture wrote it, with `entry` after its shortcuts.
    std::string theirsWith(const std::string& account, const std::string& entry) const {
        const std::string& before = accountFiles_.at(account);
        const std::size_t ends = 2; // of the shortcuts and of the file
        // Puts the entry just before the final two bytes. For a 100-byte file that is bytes 0 to
        // 97, then the entry, then bytes 98 and 99.
        return before.substr(0, before.size() - ends) + entry + before.substr(before.size() - ends);
    }
    // What every file under the Steam folder holds, to see that nothing changed.
    std::map<std::string, std::string> filesUnder(const std::string& root) const {
        std::map<std::string, std::string> files;
        // Only regular files are recorded, keyed by path. A link to an existing file is recorded
        // with its target's content, while a dangling link is not recorded at all.
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_regular_file()) {
                files[entry.path()] = readFile(entry.path());
            }
        }
        return files;
    }

    TemporaryFolder folder_;
    // The bytes each account's shortcuts.vdf starts with, used to see a file restored exactly.
    const std::map<std::string, std::string> accountFiles_{
        {"1001", vdf::shortcutsFile({vdf::someoneElsesShortcut(0), vdf::someoneElsesShortcut(1),
                                     vdf::someoneElsesShortcut(2)})},
        {"2002", vdf::shortcutsFile({vdf::someoneElsesShortcut(0), vdf::someoneElsesShortcut(1),
                                     vdf::someoneElsesShortcut(2), vdf::someoneElsesShortcut(3),
                                     vdf::someoneElsesShortcut(4)})},
    };
};

} // namespace

TEST_F(SteamShortcutUpdate, AddsToEveryAccountKeepingEveryOtherEntry) {
    // 3003 has a folder but no shortcuts.vdf. It still counts as an account and gets a file
    // holding only our entry, numbered 0. In 1001 and 2002 our entry is numbered after the last
    // existing one, 3 and 5.
    makeFolders(steam() + "/userdata/3003"); // an account that has no shortcuts yet
    const auto outcome = addLauncherToSteam(steam(), false, start(), std::nullopt);
    EXPECT_EQ(outcome.kind, Kind::done);
    EXPECT_EQ(outcome.accounts, (std::vector<std::string>{"1001", "2002", "3003"}));
    // One game id per account, in the order of the accounts, each derived from our app id.
    EXPECT_EQ(outcome.gameIds, std::vector<std::uint64_t>(3, shortcutGameId(ourAppId())));
    EXPECT_EQ(readFile(shortcutsFile("1001")),
              vdf::shortcutsFile({vdf::someoneElsesShortcut(0), vdf::someoneElsesShortcut(1),
                                  vdf::someoneElsesShortcut(2), ourEntry(3, "1001")}));
    EXPECT_EQ(readFile(shortcutsFile("2002")),
              vdf::shortcutsFile({vdf::someoneElsesShortcut(0), vdf::someoneElsesShortcut(1),
                                  vdf::someoneElsesShortcut(2), vdf::someoneElsesShortcut(3),
                                  vdf::someoneElsesShortcut(4), ourEntry(5, "2002")}));
    EXPECT_EQ(readFile(shortcutsFile("3003")), vdf::shortcutsFile({ourEntry(0, "3003")}));
    // exe and startDir are quoted, and the shortcut starts in the launcher's own bin folder.
    EXPECT_EQ(ours().exe, "\"" + start().launcherPath + "\"");
    EXPECT_EQ(ours().launchOptions, "--from-steam");
    EXPECT_EQ(ours().startDir, "\"" + folder_.path("install/bin") + "\"");
}

TEST_F(SteamShortcutUpdate, AddingTwiceLeavesOneShortcutAndTheFirstBackup) {
    ASSERT_EQ(addLauncherToSteam(steam(), false, start(), std::nullopt).kind, Kind::done);
    const auto once = filesUnder(steam());
    ASSERT_EQ(addLauncherToSteam(steam(), false, start(), std::nullopt).kind, Kind::done);
    // The second add finds our entry already there and changes no file, not even the backup.
    EXPECT_EQ(filesUnder(steam()), once);
    for (const auto& [account, before] : accountFiles_) {
        EXPECT_EQ(readFile(shortcutsFile(account) + ".bak"), before) << account;
    }
    // The backup keeps the file as it was before the first change, also after later changes.
    ASSERT_EQ(removeLauncherFromSteam({steam()}, start(), std::nullopt).kind, Kind::done);
    // 1001's file now differs from what the fixture wrote, yet the next add keeps the .bak it
    // already has, so the backup still holds the fixture's content.
    writeFile(shortcutsFile("1001"), vdf::shortcutsFile({vdf::someoneElsesShortcut(9)}));
    ASSERT_EQ(addLauncherToSteam(steam(), false, start(), std::nullopt).kind, Kind::done);
    EXPECT_EQ(readFile(shortcutsFile("1001") + ".bak"), accountFiles_.at("1001"));
}

TEST_F(SteamShortcutUpdate, ARenamedShortcutKeepsItsAppIdAndTheArtworkNamedAfterIt) {
    // Renamed in a Steam that gave it the id of its new name; the user chose its banner.
    const auto renamedId = static_cast<std::int32_t>(vdf::appIdOf(ours().exe, "My game"));
    const std::string id = std::to_string(static_cast<std::uint32_t>(renamedId));
    const auto renamed = [&](const std::string& icon) {
        return vdf::shortcut(1, {renamedId,
                                 "My game",
                                 ours().exe,
                                 ours().startDir,
                                 icon,
                                 ours().launchOptions,
                                 0,
                                 1700000000,
                                 {"Couch"},
                                 ""});
    };
    writeFile(shortcutsFile("1001"),
              vdf::shortcutsFile({vdf::someoneElsesShortcut(0), renamed("")}));
    writeFile(grid("1001") + "/" + id + "_hero.png", "the user's banner");

    const auto outcome = addLauncherToSteam(steam(), false, start(), std::nullopt);
    EXPECT_EQ(outcome.kind, Kind::done);
    // 1001 reports the renamed entry's id. 2002, which had no entry of ours, gets the id derived
    // from our own name.
    EXPECT_EQ(outcome.gameIds, (std::vector{shortcutGameId(static_cast<std::uint32_t>(renamedId)),
                                            shortcutGameId(ourAppId())}));
    EXPECT_EQ(readFile(shortcutsFile("1001")),
              vdf::shortcutsFile(
                  {vdf::someoneElsesShortcut(0), renamed(grid("1001") + "/" + id + "_icon.png")}));
    EXPECT_EQ(readFile(grid("1001") + "/" + id + "_hero.png"), "the user's banner");
    // Artwork is copied under the renamed id next to the user's own hero, which is not
    // overwritten, and nothing is written under our derived id.
    EXPECT_EQ(readFile(grid("1001") + "/" + id + "p.png"), "image portrait.png");
    EXPECT_FALSE(fileExists(grid("1001") + "/" + std::to_string(ourAppId()) + "p.png"));
}

TEST_F(SteamShortcutUpdate, OneShortcutWhereverTheLauncherWasInstalledFrom) {
    // Builds a start whose launcher lies in the given folder under the scratch folder, all else
    // unchanged.
    const auto from = [&](const char* place) {
        LauncherStart launcher = start();
        launcher.launcherPath = folder_.path(std::string(place) + "/bin/tarnveil-launcher");
        return launcher;
    };
    ASSERT_EQ(addLauncherToSteam(steam(), false, start(), std::nullopt).kind, Kind::done);

    // Adding from a moved launcher rewrites the existing entry in place, with the same number and
    // app id, instead of adding a second one.
    const auto added = addLauncherToSteam(steam(), false, from("moved"), std::nullopt);
    EXPECT_EQ(added.kind, Kind::done);
    EXPECT_EQ(added.gameIds, std::vector<std::uint64_t>(2, shortcutGameId(ourAppId())));
    const SteamShortcut moved = launcherShortcut(SteamPackaging::native, from("moved"));
    EXPECT_EQ(readFile(shortcutsFile("1001")),
              theirsWith("1001", entryOf(3, moved, ourAppId(), "1001")));
    EXPECT_EQ(readFile(shortcutsFile("2002")),
              theirsWith("2002", entryOf(5, moved, ourAppId(), "2002")));

    // Removal from yet another folder still finds the entry. Each file comes back exactly as the
    // fixture wrote it, and each grid folder is left empty.
    const auto removed = removeLauncherFromSteam({steam()}, from("elsewhere"), std::nullopt);
    EXPECT_EQ(removed.kind, Kind::done);
    EXPECT_EQ(removed.accounts, (std::vector<std::string>{"1001", "2002"}));
    for (const auto& [account, before] : accountFiles_) {
        EXPECT_EQ(readFile(shortcutsFile(account)), before) << account;
        EXPECT_TRUE(fs::is_empty(grid(account))) << account << ": the artwork went with it";
    }
}

TEST_F(SteamShortcutUpdate, ABackupHoldsWhatTheUserHadAndNothingOfOursAlone) {
    // 3003 has a config folder but no file, so there is nothing of the user's to keep. Through
    // every step it never gets a .bak, while 1001 and 2002 keep backups of the fixture's files.
    makeFolders(steam() + "/userdata/3003/config"); // no shortcuts.vdf yet
    LauncherStart moved = start();
    moved.launcherPath = folder_.path("moved/bin/tarnveil-launcher");
    const struct {
        const char* name;
        std::function<SteamShortcutOutcome()> change;
    } steps[] = {
        {"added", [&] { return addLauncherToSteam(steam(), false, start(), std::nullopt); }},
        {"added from elsewhere",
         [&] { return addLauncherToSteam(steam(), false, moved, std::nullopt); }},
        {"removed", [&] { return removeLauncherFromSteam({steam()}, start(), std::nullopt); }},
        {"added again", [&] { return addLauncherToSteam(steam(), false, start(), std::nullopt); }},
    };
    for (const auto& step : steps) {
        ASSERT_EQ(step.change().kind, Kind::done) << step.name;
        EXPECT_FALSE(fileExists(shortcutsFile("3003") + ".bak")) << step.name;
        for (const auto& [account, before] : accountFiles_) {
            EXPECT_EQ(readFile(shortcutsFile(account) + ".bak"), before) << step.name;
        }
    }
}

TEST_F(SteamShortcutUpdate, RemovingTakesOnlyOursAndTheArtworkWeCopied) {
    ASSERT_EQ(addLauncherToSteam(steam(), false, start(), std::nullopt).kind, Kind::done);
    // The user chose their own wide image for the shortcut in Steam.
    const std::string theirs = grid("1001") + "/" + std::to_string(ourAppId()) + ".png";
    writeFile(theirs, "the user's image");
    // The same Steam folder named twice, once with a trailing slash, is handled once, so each
    // account is reported once.
    const auto outcome = removeLauncherFromSteam({steam(), steam() + "/"}, start(), std::nullopt);
    EXPECT_EQ(outcome.kind, Kind::done);
    EXPECT_EQ(outcome.accounts, (std::vector<std::string>{"1001", "2002"}));
    for (const auto& [account, before] : accountFiles_) {
        EXPECT_EQ(readFile(shortcutsFile(account)), before) << account;
    }
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(grid("1001"))) {
        left.push_back(entry.path());
    }
    EXPECT_EQ(left, std::vector<std::string>{theirs});
    // A second removal finds nothing and still reports done, with no accounts.
    const auto again = removeLauncherFromSteam({steam()}, start(), std::nullopt);
    EXPECT_EQ(again.kind, Kind::done);
    EXPECT_TRUE(again.accounts.empty());
}

TEST_F(SteamShortcutUpdate, NothingIsWrittenWhenAnyFileCannotBeReadOrSteamRuns) {
    // The length is given explicitly because the literal holds NUL bytes, at which a C-string
    // constructor would stop.
    const auto garbage = std::string("\0shortcuts\0\x01"
                                     "AppName\0cut",
                                     23);
    // Each case breaks 2002's file or passes a running Steam. Add and remove must both report the
    // given kind, path and reason and leave 1001's file unchanged too. 1001 comes first, so every
    // file is checked before any is written.
    const struct {
        const char* name;
        std::function<void()> arrange;
        std::optional<RunningSteam> running;
        Kind kind;
        std::string path;
        std::string reason;
    } cases[] = {
        {"a file cut short", [&] { writeFile(shortcutsFile("2002"), garbage); }, std::nullopt,
         Kind::unparsableFile, shortcutsFile("2002"),
         "at byte 11: a string runs past the end of the file"},
        {"a file with bytes after its end",
         [&] { writeFile(shortcutsFile("2002"), accountFiles_.at("2002") + "x"); }, std::nullopt,
         Kind::unparsableFile, shortcutsFile("2002"),
         "at byte " + std::to_string(accountFiles_.at("2002").size()) +
             ": bytes follow the end of the list"},
        {"a folder in the file's place",
         [&] {
             fs::remove(shortcutsFile("2002"));
             makeFolders(shortcutsFile("2002"));
         },
         std::nullopt, Kind::unreadableFile, shortcutsFile("2002"),
         "not a regular file, or larger than 16 MiB"},
        {"Steam runs", [] {}, RunningSteam{4242, "/home/me/.steam/steam.pid", {}},
         Kind::steamRunning, "", ""},
    };
    for (const auto& c : cases) {
        c.arrange();
        // Taken after arrange, so the broken file itself is part of what must stay unchanged.
        const auto before = filesUnder(steam());
        const auto added = addLauncherToSteam(steam(), false, start(), c.running);
        EXPECT_EQ(added.kind, c.kind) << c.name;
        EXPECT_EQ(added.path, c.path) << c.name;
        EXPECT_EQ(added.reason, c.reason) << c.name;
        EXPECT_EQ(filesUnder(steam()), before) << c.name;
        const auto removed = removeLauncherFromSteam({steam()}, start(), c.running);
        EXPECT_EQ(removed.kind, c.kind) << c.name;
        EXPECT_EQ(filesUnder(steam()), before) << c.name;
        // remove_all, since the third case leaves a folder where 2002's file belongs.
        fs::remove_all(shortcutsFile("2002"));
        writeFile(shortcutsFile("2002"), accountFiles_.at("2002"));
    }
}

TEST_F(SteamShortcutUpdate, AFileThePlayerMayNotReadIsNamed) {
    // Runs as an unprivileged user, because root could read a file of mode 0 anyway. The reason is
    // the system's own error text.
    asUnprivilegedUser({folder_.path()}, [&] {
        const std::string file = shortcutsFile("2002");
        const auto before = filesUnder(steam());
        ASSERT_EQ(::chmod(file.c_str(), 0), 0);
        const auto unreadable = addLauncherToSteam(steam(), false, start(), std::nullopt);
        EXPECT_EQ(unreadable.kind, Kind::unreadableFile);
        EXPECT_EQ(unreadable.path, file);
        EXPECT_EQ(unreadable.reason, "Permission denied");
        // The mode is restored before filesUnder reads the tree, which could not read this file
        // otherwise.
        ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
        EXPECT_EQ(filesUnder(steam()), before);
    });
}

TEST_F(SteamShortcutUpdate, AnAccountThatCannotBeWrittenStopsEveryAccountBeforeAnyIsChanged) {
    // Gives 3003 a file, so it needs a backup too. As the last account it is checked last, after
    // 1001 and 2002 have passed their checks.
    writeFile(shortcutsFile("3003"), vdf::shortcutsFile({vdf::someoneElsesShortcut(7)}));
    asUnprivilegedUser({folder_.path()}, [&] {
        const std::string config = steam() + "/userdata/3003/config";
        const auto before = filesUnder(steam());
        // The backup, which comes first, cannot be made, and so neither can the file.
        ASSERT_EQ(::chmod(config.c_str(), 0555), 0);
        // The .bak cannot be created in the read-only folder. The outcome names it, reports no
        // account, and leaves nothing written in 1001 or 2002.
        const auto outcome = addLauncherToSteam(steam(), false, start(), std::nullopt);
        EXPECT_EQ(outcome.kind, Kind::writeFailed);
        EXPECT_EQ(outcome.path, shortcutsFile("3003") + ".bak");
        EXPECT_EQ(outcome.reason, "Permission denied");
        EXPECT_TRUE(outcome.accounts.empty());
        EXPECT_EQ(filesUnder(steam()), before) << "no account's file, backup or artwork";
        ASSERT_EQ(::chmod(config.c_str(), 0755), 0);
    });
}

TEST_F(SteamShortcutUpdate, TheUsersFileIsLeftAsTheUserMadeIt) {
    // A file in a synced folder on a drive that is away.
    const std::string away = folder_.path("away/Steam/shortcuts.vdf");
    fs::remove(shortcutsFile("2002"));
    // 2002's file becomes a link to a file that does not exist. Add and remove both refuse, naming
    // the link and its target, and the link itself stays.
    fs::create_symlink(away, shortcutsFile("2002"));
    const auto before = filesUnder(steam());
    for (const auto& outcome : {addLauncherToSteam(steam(), false, start(), std::nullopt),
                                removeLauncherFromSteam({steam()}, start(), std::nullopt)}) {
        EXPECT_EQ(outcome.kind, Kind::linkTargetMissing);
        EXPECT_EQ(outcome.path, shortcutsFile("2002"));
        EXPECT_EQ(outcome.linkTarget, away);
        EXPECT_EQ(fs::read_symlink(shortcutsFile("2002")), away);
        EXPECT_EQ(filesUnder(steam()), before);
    }
    fs::remove(shortcutsFile("2002"));
    writeFile(shortcutsFile("2002"), accountFiles_.at("2002"));

    // A file only its owner may read keeps that, and so does its backup.
    ASSERT_EQ(::chmod(shortcutsFile("1001").c_str(), 0600), 0);
    // Mode 0600 is carried over to the rewritten file and to its new backup.
    ASSERT_EQ(addLauncherToSteam(steam(), false, start(), std::nullopt).kind, Kind::done);
    for (const auto& path : {shortcutsFile("1001"), shortcutsFile("1001") + ".bak"}) {
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write)
            << path;
    }

    // A file the user made read-only.
    asUnprivilegedUser({folder_.path()}, [&] {
        const std::string file = shortcutsFile("2002");
        // Takes ours out of every account first, so that 2002 then holds nothing of ours.
        ASSERT_EQ(removeLauncherFromSteam({steam()}, start(), std::nullopt).kind, Kind::done);
        const auto unchanged = filesUnder(steam());
        ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
        // A read-only file is not made writable, and its 0444 mode stays.
        const auto refused = addLauncherToSteam(steam(), false, start(), std::nullopt);
        EXPECT_EQ(refused.kind, Kind::readOnlyFile);
        EXPECT_EQ(refused.path, file);
        EXPECT_EQ(refused.reason, "Permission denied");
        EXPECT_EQ(filesUnder(steam()), unchanged);
        EXPECT_EQ(fs::status(file).permissions(),
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        // Where nothing of ours is to be taken, it needs no writing.
        const auto removed = removeLauncherFromSteam({steam()}, start(), std::nullopt);
        EXPECT_EQ(removed.kind, Kind::done);
        EXPECT_TRUE(removed.accounts.empty());
    });
}

TEST_F(SteamShortcutUpdate, ASteamThatCouldNotStartTheLauncherGetsNoShortcut) {
    makeFolders(flatpakSteam() + "/userdata/1001/config");
    const std::string snap = folder_.path("home/snap/steam/common/.local/share/Steam");
    makeFolders(snap + "/userdata/1001/config");
    const std::string oddPlace = folder_.path("my \"games\"/tarnveil-launcher");
    // Each case must be refused with the given kind and leave everything under home unchanged. The
    // cases are a Flatpak Steam without leave to start host programs, a Snap Steam even with that
    // leave, a launcher path holding double quotes, and a Steam folder without accounts.
    const struct {
        const char* name;
        std::string root;
        bool flatpakMayStart;
        std::string launcher;
        Kind kind;
    } cases[] = {
        {"Flathub's Steam without the permission", flatpakSteam(), false, start().launcherPath,
         Kind::flatpakNeedsPermission},
        {"the Snap Store's Steam", snap, true, start().launcherPath, Kind::snapCannotStart},
        {"a launcher whose path a shortcut cannot carry", steam(), false, oddPlace,
         Kind::unusableLauncherPath},
        {"a Steam without accounts", folder_.path("empty Steam"), false, start().launcherPath,
         Kind::noAccounts},
    };
    for (const auto& c : cases) {
        const auto before = filesUnder(folder_.path("home"));
        LauncherStart launcher = start();
        launcher.launcherPath = c.launcher;
        EXPECT_EQ(addLauncherToSteam(c.root, c.flatpakMayStart, launcher, std::nullopt).kind,
                  c.kind)
            << c.name;
        EXPECT_EQ(filesUnder(folder_.path("home")), before) << c.name;
    }
}

TEST_F(SteamShortcutUpdate, FlathubsSteamStartsTheLauncherOutsideItsSandbox) {
    makeFolders(flatpakSteam() + "/userdata/1001/config");
    // With the permission, the shortcut runs flatpak-spawn --host with the quoted launcher path
    // ahead of --from-steam, starting in the home folder.
    const auto outcome = addLauncherToSteam(flatpakSteam(), true, start(), std::nullopt);
    EXPECT_EQ(outcome.kind, Kind::done);
    EXPECT_EQ(readFile(shortcutsFile("1001", flatpakSteam())),
              vdf::shortcutsFile({ourEntry(0, "1001", SteamPackaging::flatpak, flatpakSteam())}));
    const SteamShortcut shortcut = ours(SteamPackaging::flatpak);
    EXPECT_EQ(shortcut.exe, "\"/usr/bin/flatpak-spawn\"");
    EXPECT_EQ(shortcut.launchOptions, "--host \"" + start().launcherPath + "\" --from-steam");
    EXPECT_EQ(shortcut.startDir, "\"" + folder_.path("home") + "\"");
    // The native Steam's files are another Steam's: untouched.
    EXPECT_EQ(readFile(shortcutsFile("1001")), accountFiles_.at("1001"));
    // The native root holds nothing of ours, so only the Flatpak root's 1001 is reported, and its
    // file is left with an empty list.
    const auto removed = removeLauncherFromSteam({steam(), flatpakSteam()}, start(), std::nullopt);
    EXPECT_EQ(removed.accounts, std::vector<std::string>{"1001"});
    EXPECT_EQ(readFile(shortcutsFile("1001", flatpakSteam())), vdf::shortcutsFile({}));

    // The same account signed in to both Steams, each holding the shortcut under its own app id.
    for (const auto& [root, mayStart] : {std::pair{steam(), false}, {flatpakSteam(), true}}) {
        ASSERT_EQ(addLauncherToSteam(root, mayStart, start(), std::nullopt).kind, Kind::done);
    }
    const auto fromBoth = removeLauncherFromSteam({steam(), flatpakSteam()}, start(), std::nullopt);
    // Accounts are reported root by root in the order the roots are given, so 1001 appears twice.
    EXPECT_EQ(fromBoth.accounts, (std::vector<std::string>{"1001", "2002", "1001"}));
    for (const std::string& root : {steam(), flatpakSteam()}) {
        EXPECT_TRUE(fs::is_empty(grid("1001", root))) << root << ": the artwork went with it";
    }
}

TEST_F(SteamShortcutUpdate, ArtworkGetsSteamsNamesAndTheUsersOwnStays) {
    const std::string id = std::to_string(ourAppId());
    writeFile(grid("1001") + "/" + id + "_hero.png", "the user's hero");
    // Without a shipped logo no logo is written. The user's hero stays, and the other files get
    // Steam's names: p.png, .png and _icon.png after the app id.
    fs::remove(artwork() + "/logo.png"); // a tree without a logo
    ASSERT_EQ(addLauncherToSteam(steam(), false, start(), std::nullopt).kind, Kind::done);
    const std::map<std::string, std::string> expected{{id + "p.png", "image portrait.png"},
                                                      {id + ".png", "image wide.png"},
                                                      {id + "_hero.png", "the user's hero"},
                                                      {id + "_icon.png", "image icon.png"}};
    std::map<std::string, std::string> grid1001;
    for (const auto& entry : fs::directory_iterator(grid("1001"))) {
        grid1001[entry.path().filename()] = readFile(entry.path());
    }
    EXPECT_EQ(grid1001, expected);

    // A tree without artwork: the shortcut comes without, and without an icon.
    fs::remove_all(artwork());
    fs::remove_all(grid("2002"));
    writeFile(shortcutsFile("2002"), accountFiles_.at("2002"));
    ASSERT_EQ(addLauncherToSteam(steam(), false, start(), std::nullopt).kind, Kind::done);
    // Without artwork no grid folder is created, and the entry carries no icon path.
    EXPECT_FALSE(fileExists(grid("2002")));
    EXPECT_EQ(readFile(shortcutsFile("2002")).find("_icon.png"), std::string::npos);
}

TEST_F(SteamShortcutUpdate, ALinkedFileStaysALink) {
    const std::string elsewhere = folder_.path("synced/shortcuts.vdf");
    writeFile(elsewhere, accountFiles_.at("1001"));
    fs::remove(shortcutsFile("1001"));
    fs::create_symlink(elsewhere, shortcutsFile("1001"));
    // The link is followed: the target gets the new content, and its backup is made beside the
    // target, not beside the link.
    ASSERT_EQ(addLauncherToSteam(steam(), false, start(), std::nullopt).kind, Kind::done);
    EXPECT_TRUE(fs::is_symlink(shortcutsFile("1001")));
    EXPECT_EQ(readFile(elsewhere + ".bak"), accountFiles_.at("1001"));
    EXPECT_NE(readFile(elsewhere).find("--from-steam"), std::string::npos);
}

TEST(SteamShortcutLine, SaysWhatHappenedInOneLine) {
    using Action = SteamShortcutOutcome::Action;
    // Builds an outcome from an action, a kind and an optional path and reason. The fields a case
    // needs beyond these are set afterwards.
    const auto outcome = [](Action action, Kind kind, std::string path = {},
                            std::string reason = {}) {
        return SteamShortcutOutcome::of(action, kind, std::move(path), std::move(reason));
    };
    const std::string file = "/s/shortcuts.vdf";
    auto added = outcome(Action::add, Kind::done);
    added.accounts = {"1001", "2002"};
    added.gameIds = {12754778225939316736ULL, 12754778225939316736ULL};
    auto addedUnderTwoIds = added;
    addedUnderTwoIds.gameIds = {12754778225939316736ULL, 9663676416000000000ULL};
    auto removed = outcome(Action::remove, Kind::done);
    removed.accounts = {"1001"};
    auto running = outcome(Action::add, Kind::steamRunning);
    running.running = {4242, "/home/me/.steam/steam.pid", {}};
    auto runningSeen = outcome(Action::remove, Kind::steamRunning);
    runningSeen.running = {77, {}, "/home/me/.local/share/Steam/ubuntu12_32/steam"};
    const auto unparsable =
        outcome(Action::add, Kind::unparsableFile, file, "at byte 3: a map has no end");
    const auto unreadable =
        outcome(Action::remove, Kind::unreadableFile, file, "Permission denied");
    const auto notWritten =
        outcome(Action::add, Kind::writeFailed, file, "No space left on device");
    auto awayLink = outcome(Action::add, Kind::linkTargetMissing, file);
    awayLink.linkTarget = "/media/usb/Steam/shortcuts.vdf";
    const auto readOnly = outcome(Action::remove, Kind::readOnlyFile, file, "Permission denied");
    auto addedInPart =
        outcome(Action::add, Kind::partlyWritten, "/s/2002/shortcuts.vdf", "Input/output error");
    addedInPart.accounts = {"1001"};
    addedInPart.gameIds = {12754778225939316736ULL};
    addedInPart.accountsLeft = {"2002", "3003"};
    auto removedInPart = addedInPart;
    removedInPart.action = Action::remove;
    removedInPart.accountsLeft = {"2002"};
    const auto noAccounts = outcome(Action::add, Kind::noAccounts, "/home/me/.local/share/Steam");
    const auto oddPath =
        outcome(Action::add, Kind::unusableLauncherPath, "/opt/$HOME/tarnveil-launcher");
    // A done add lists the accounts and a single start link when all game ids match, or one link
    // per account otherwise. A running Steam is named by its pid file or its program. Parse, read,
    // link and read-only failures add that the file was left as it is. A partial outcome lists
    // what was done, the accounts left, and the error that stopped them.
    const struct {
        SteamShortcutOutcome outcome;
        const char* line;
    } cases[] = {
        {added,
         "added to Steam (accounts: 1001, 2002; start: steam://rungameid/12754778225939316736)"},
        {addedUnderTwoIds, "added to Steam (accounts: 1001, 2002; start: "
                           "steam://rungameid/12754778225939316736 in 1001, "
                           "steam://rungameid/9663676416000000000 in 2002)"},
        {removed, "removed from Steam (accounts: 1001)"},
        {outcome(Action::remove, Kind::done), "removed from Steam (no account had the shortcut)"},
        {running, "could not add to Steam: Steam is running (process 4242, named in "
                  "/home/me/.steam/steam.pid); quit Steam, then try again"},
        {runningSeen, "could not remove from Steam: Steam is running (process 77, "
                      "/home/me/.local/share/Steam/ubuntu12_32/steam); quit Steam, then try again"},
        {unparsable, "could not add to Steam: /s/shortcuts.vdf does not parse (at byte 3: a map "
                     "has no end); it was left as it is"},
        {unreadable, "could not remove from Steam: /s/shortcuts.vdf cannot be read (Permission "
                     "denied); it was left as it is"},
        {notWritten,
         "could not add to Steam: /s/shortcuts.vdf could not be written (No space left on device)"},
        {awayLink, "could not add to Steam: /s/shortcuts.vdf is a link to "
                   "/media/usb/Steam/shortcuts.vdf, which does not exist; it was left as it is"},
        {readOnly, "could not remove from Steam: /s/shortcuts.vdf is read-only (Permission "
                   "denied); it was left as it is"},
        {addedInPart, "added to Steam in part (accounts: 1001; start: "
                      "steam://rungameid/12754778225939316736); not for 2002, 3003: "
                      "/s/2002/shortcuts.vdf could not be written (Input/output error)"},
        {removedInPart, "removed from Steam in part (accounts: 1001); not for 2002: "
                        "/s/2002/shortcuts.vdf could not be written (Input/output error)"},
        {noAccounts, "could not add to Steam: no Steam account in /home/me/.local/share/Steam; "
                     "start Steam and sign in once"},
        {outcome(Action::add, Kind::flatpakNeedsPermission),
         "could not add to Steam: Flathub's Steam may start the launcher only through "
         "flatpak-spawn --host; allow it with: flatpak override --user "
         "--talk-name=org.freedesktop.Flatpak com.valvesoftware.Steam"},
        {outcome(Action::add, Kind::snapCannotStart),
         "could not add to Steam: the Snap Store's Steam cannot start programs outside its "
         "sandbox; to start the game from Steam, use Steam from your distribution or from Flathub"},
        {oddPath, "could not add to Steam: a Steam shortcut cannot start a program whose path "
                  "holds \", \\, $ or `: /opt/$HOME/tarnveil-launcher"},
    };
    for (const auto& c : cases) {
        // Each line must match character for character.
        EXPECT_EQ(steamShortcutLine(c.outcome), c.line);
    }
}
