/*
 * Tests how a Steam installation is read. Its packaging comes from where its folder lies, its
 * accounts from the folders under userdata, and which of several Steam folders holds the game from
 * their library lists. The Flatpak session-bus policy comes from key files, and whether Steam runs
 * comes from a pid file or a process list. Each case hands the functions paths, text, callbacks or
 * folders that the test builds itself. The process case lays out a folder shaped as /proc shows
 * processes.
 */
#include "Sandbox.h"
#include "TemporaryFolder.h"

#include "steam/FlatpakPermission.h"
#include "steam/RunningSteam.h"
#include "steam/SteamInstall.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace fs = std::filesystem;

TEST(SteamInstall, PackagingIsToldByWhereTheSteamFolderLies) {
    const struct {
        const char* root;
        SteamPackaging packaging;
    } cases[] = {
        {"/home/me/.local/share/Steam", SteamPackaging::native},
        {"/home/me/.var/app/com.valvesoftware.Steam/.local/share/Steam", SteamPackaging::flatpak},
        {"/home/me/.var/app/com.valvesoftware.Steam", SteamPackaging::flatpak},
        {"/home/me/snap/steam/common/.local/share/Steam", SteamPackaging::snap},
        {"/home/me/.var/app/com.valvesoftware.SteamLink/Steam", SteamPackaging::native},
        {"/home/me/snap/steamcmd/Steam", SteamPackaging::native},
    };
    // The last two roots begin like the Flatpak and Snap ones but name another app or snap. They
    // must count as native, so the match covers the whole folder name, not a prefix of it.
    for (const auto& c : cases) {
        EXPECT_EQ(steamPackagingOf(c.root), c.packaging) << c.root;
    }
}

TEST(SteamInstall, AccountsAreTheNumberedUserFolders) {
    TemporaryFolder root;
    // 123, 45 and 9999999999 are accounts, while 0, anonymous and the file 777 are not. The result
    // comes in numeric order (45 before 123), not string order, and 9999999999 is kept although it
    // exceeds 32 bits.
    for (const char* folder : {"123", "45", "0", "anonymous", "9999999999"}) {
        makeFolders(root.path("userdata/") + folder);
    }
    writeFile(root.path("userdata/777"), "a file, not a folder");
    const auto accounts = steamAccounts(root.path());
    std::vector<std::string> ids;
    for (const SteamAccount& account : accounts) {
        ids.push_back(account.id);
        EXPECT_EQ(account.configFolder, root.path("userdata/") + account.id + "/config");
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"45", "123", "9999999999"}));
    // A Steam folder without userdata yields no accounts rather than an error.
    EXPECT_TRUE(steamAccounts(root.path("missing")).empty());
}

TEST(SteamInstall, TheGamesSteamIsTheOneWhoseLibrariesHoldIt) {
    const std::string rel = "steamapps/common/Game/Contents";
    const std::vector<std::string> roots{"/native", "/dot", "/flatpak"};
    // Only /native and /flatpak have library lists, so listOf gives nullopt for /dot. The /flatpak
    // list has no enclosing braces and must still yield /disk/b.
    const std::map<std::string, std::string> lists{
        {"/native", "\"libraryfolders\" {\n\t\t\"path\"\t\t\"/disk/a\"\n}\n"},
        {"/flatpak", "\t\t\"path\"\t\t\"/disk/b\"\n"},
    };
    const auto listOf = [&](const std::string& root) -> std::optional<std::string> {
        const auto found = lists.find(root);
        return found == lists.end() ? std::nullopt : std::optional(found->second);
    };
    // "/dot" is a link to "/native"; "/disk/b/" is the same folder as "/disk/b".
    const auto identityOf = [](const std::string& path) {
        // Maps each path to what it is taken to be the same as. A leading "/dot/" becomes
        // "/native/", and the first "//" loses one slash, so "/disk/b//steamapps" becomes
        // "/disk/b/steamapps".
        std::string identity = path.starts_with("/dot/") ? "/native/" + path.substr(5) : path;
        const auto doubled = identity.find("//");
        return doubled == std::string::npos ? identity : identity.erase(doubled, 1);
    };
    const struct {
        std::string game;
        std::optional<std::string> root;
    } cases[] = {
        {"/native/" + rel, "/native"},
        {"/dot/" + rel, "/native"},
        {"/disk/a/" + rel, "/native"},
        {"/disk/b/" + rel, "/flatpak"},
        {"/flatpak/" + rel, "/flatpak"},
        {"/elsewhere/" + rel, std::nullopt},
        {"", std::nullopt},
    };
    // /dot/ matches /native through identities rather than spelling, and /disk/a is a library in
    // /native's list. /elsewhere and the empty path lie under no root and give nullopt.
    for (const auto& c : cases) {
        EXPECT_EQ(steamRootHoldingGame(c.game, rel, roots, listOf, identityOf), c.root) << c.game;
    }

    // A game found in a library of a list: the libraries the lists name before it, on drives that
    // may hang, are never looked at.
    std::vector<std::string> lookedAt;
    // The same identity function, which also records each path it is asked about, in order.
    const auto recordingIdentityOf = [&](const std::string& path) {
        lookedAt.push_back(path);
        return identityOf(path);
    };
    EXPECT_EQ(steamRootHoldingGame("/disk/b/" + rel, rel, roots, listOf, recordingIdentityOf),
              "/flatpak");
    // The game's path and each root's own folder are looked at, in roots order. No library named
    // by a list is looked at, /disk/a included.
    EXPECT_EQ(lookedAt, (std::vector<std::string>{"/disk/b/" + rel, "/native/" + rel, "/dot/" + rel,
                                                  "/flatpak/" + rel}));
}

TEST(FlatpakPermission, TheSessionBusPolicyOfAKeyFile) {
    const struct {
        const char* text;
        std::optional<std::string> policy;
    } cases[] = {
        {"[Session Bus Policy]\norg.freedesktop.Flatpak=talk\n", "talk"},
        {"[Context]\nshared=network;\n\n[Session Bus Policy]\n org.freedesktop.Flatpak = own \n",
         "own"},
        {"[Session Bus Policy]\norg.freedesktop.Flatpak=talk\norg.freedesktop.Flatpak=none\n",
         "none"},
        {"[System Bus Policy]\norg.freedesktop.Flatpak=talk\n", std::nullopt},
        {"[Session Bus Policy]\n#org.freedesktop.Flatpak=talk\n", std::nullopt},
        {"[Session Bus Policy]\norg.freedesktop.Flatpak.Foo=talk\n", std::nullopt},
        {"org.freedesktop.Flatpak=talk\n", std::nullopt},
        {"[Session Bus Policy]\r\norg.freedesktop.Flatpak=talk\r\n", "talk"},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        // Reads the value of the given name in the [Session Bus Policy] group. Blanks around key
        // and value are trimmed, a later line overrides an earlier one, and CRLF endings are read.
        // The same key in another group, a commented line, a longer name sharing the prefix, or a
        // key before any group all give nullopt.
        EXPECT_EQ(sessionBusPolicy(c.text, "org.freedesktop.Flatpak"), c.policy) << c.text;
    }
}

TEST(FlatpakPermission, TheLastFileThatSaysDecides) {
    TemporaryFolder folder;
    const auto file = [&](const std::string& name, const std::string& policy) {
        writeFile(folder.path(name),
                  "[Session Bus Policy]\norg.freedesktop.Flatpak=" + policy + "\n");
        return folder.path(name);
    };
    const std::string talk = file("talk", "talk");
    const std::string own = file("own", "own");
    const std::string none = file("none", "none");
    const std::string silent = folder.path("silent");
    writeFile(silent, "[Context]\nshared=network;\n");
    const std::string missing = folder.path("missing");
    const struct {
        std::vector<std::string> files;
        bool mayStart;
    } cases[] = {
        {{}, false},           {{talk}, true},          {{own}, true},
        {{talk, none}, false}, {{none, talk}, true},    {{talk, silent, missing}, true},
        {{silent}, false},     {{none, silent}, false},
    };
    // The files are read in order and the last one that states a policy decides. Files that say
    // nothing or do not exist are passed over. talk and own allow, none forbids, and no statement
    // at all forbids.
    for (const auto& c : cases) {
        EXPECT_EQ(flatpakMayStartHostPrograms(c.files), c.mayStart) << c.files.size();
    }
    // The app's metadata is read from the system and then the user installation, then the global
    // and per-app overrides of the system, then those of the user. By the last-one-decides rule, a
    // user override outranks everything before it.
    EXPECT_EQ(
        flatpakSteamKeyFiles("/var/lib/flatpak", "/home/me/.local/share/flatpak"),
        (std::vector<std::string>{
            "/var/lib/flatpak/app/com.valvesoftware.Steam/current/active/metadata",
            "/home/me/.local/share/flatpak/app/com.valvesoftware.Steam/current/active/metadata",
            "/var/lib/flatpak/overrides/global",
            "/var/lib/flatpak/overrides/com.valvesoftware.Steam",
            "/home/me/.local/share/flatpak/overrides/global",
            "/home/me/.local/share/flatpak/overrides/com.valvesoftware.Steam"}));
}

TEST(RunningSteam, APidFileOrAProcessOfTheSteamFolderThatIsSteam) {
    // A process list of our own: <pid>/comm and <pid>/exe as the kernel shows them.
    TemporaryFolder folder;
    const std::string processes = folder.path("proc");
    const std::string steam = folder.path("Steam");
    const std::string linkedSteam = folder.path("linked Steam");
    makeFolders(steam + "/ubuntu12_32");
    fs::create_directory_symlink(steam, linkedSteam);
    // Makes one process entry: comm holds the command name with a trailing newline, and exe is a
    // link to the program, as the kernel shows them.
    const auto process = [&](int pid, const std::string& command, const std::string& program) {
        const std::string entry = processes + "/" + std::to_string(pid);
        writeFile(entry + "/comm", command + "\n");
        fs::create_symlink(program, entry + "/exe");
    };
    const std::string pidFile = folder.path("steam.pid");
    const struct {
        const char* name;
        std::map<int, std::pair<std::string, std::string>> running; // pid: command, program
        std::optional<std::string> pidFileText;
        std::vector<std::string> roots;
        std::optional<RunningSteam> found;
    } cases[] = {
        {"nothing runs", {}, std::nullopt, {steam}, std::nullopt},
        {"the pid file names Steam",
         {{42, {"steam", "/anywhere/steam"}}},
         "42\n",
         {},
         RunningSteam{42, pidFile, {}}},
        {"a stale pid file", {}, "42\n", {steam}, std::nullopt},
        {"a pid file naming another program",
         {{42, {"bash", "/bin/bash"}}},
         "42",
         {steam},
         std::nullopt},
        {"a pid file that holds no number",
         {{42, {"steam", "/anywhere/steam"}}},
         "42x\n",
         {},
         std::nullopt},
        {"Steam's own client among the processes",
         {{7, {"bash", "/bin/bash"}}, {1234, {"steam", steam + "/ubuntu12_32/steam"}}},
         std::nullopt,
         {folder.path("other"), steam},
         RunningSteam{1234, {}, steam + "/ubuntu12_32/steam"}},
        {"Steam's client through a linked Steam folder",
         {{1234, {"steam", steam + "/ubuntu12_32/steam"}}},
         std::nullopt,
         {linkedSteam},
         RunningSteam{1234, {}, steam + "/ubuntu12_32/steam"}},
        {"a program named steam elsewhere is another Steam's",
         {{1234, {"steam", "/opt/other/steam"}}},
         std::nullopt,
         {steam},
         std::nullopt},
        {"a folder that only starts like the Steam folder",
         {{1234, {"steam", steam + "2/steam"}}},
         std::nullopt,
         {steam},
         std::nullopt},
    };
    // All cases share one folder, so each case clears the process list and pid file and builds its
    // own before the call.
    for (const auto& c : cases) {
        fs::remove_all(processes);
        makeFolders(processes);
        fs::remove(pidFile);
        for (const auto& [pid, what] : c.running) {
            process(pid, what.first, what.second);
        }
        if (c.pidFileText) {
            writeFile(pidFile, *c.pidFileText);
        }
        // The missing pid file comes first and must be passed over. A pid file's process counts
        // whatever its program path, provided its command is steam and the file holds only a
        // number. A listed process counts only if its command is steam and its program lies inside
        // a given root, with links followed. A sibling such as Steam2 that shares the root's
        // prefix does not match.
        const auto found = findRunningSteam(processes, {folder.path("no.pid"), pidFile}, c.roots);
        ASSERT_EQ(found.has_value(), c.found.has_value()) << c.name;
        if (found) {
            EXPECT_EQ(found->pid, c.found->pid) << c.name;
            EXPECT_EQ(found->pidFile, c.found->pidFile) << c.name;
            EXPECT_EQ(found->program, c.found->program) << c.name;
        }
    }
}
