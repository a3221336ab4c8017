/*
 * Installs demo games in several Steam roots under the sandbox's home and in libraries their
 * libraryfolders.vdf lists name, then checks which path a --play run reports first. The cases show
 * the native root and the libraries its list names searched before the Flatpak root, and the
 * Flatpak root before the Snap's library. Linked roots keep the name they were found by, and roots
 * that are one folder and list each other must not stop the search.
 */
#include "Sandbox.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// All four are relative to the sandbox's home.
const std::string nativeRoot = ".local/share/Steam";
const std::string dotSteamRoot = ".steam/steam";
const std::string flatpakRoot = ".var/app/com.valvesoftware.Steam/.local/share/Steam";
const std::string snapRoot = "snap/steam/common/.local/share/Steam";

// A list with one library under the key "1", named by the folder's full path.
std::string libraryList(const std::string& folder) {
    return "\"libraryfolders\"\n{\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" + folder + "\"\n\t}\n}\n";
}

// The first output line expected for a game installed in that library.
std::string gameLine(const std::string& library) {
    return "game: " + library +
           "/steamapps/common/Tarnveil Remastered/Tarnveil Remastered.app/Contents (ok)";
}

} // namespace

TEST(SteamRoots, TheGameIsFoundInTheFirstRootOrLibraryThatHoldsIt) {
    // Folders are relative to the sandbox's home; list files name them by their full path.
    const struct {
        const char* name;
        std::vector<std::string> gamesIn;
        // Each pair writes a list file into the first folder's steamapps, naming the second as a
        // library.
        std::vector<std::pair<std::string, std::string>> lists; // root, the library it names
        std::string foundIn;
    } cases[] = {
        {"Flatpak alone", {flatpakRoot}, {}, flatpakRoot},
        {"Snap alone", {snapRoot}, {}, snapRoot},
        {"the native root before the Flatpak", {flatpakRoot, nativeRoot}, {}, nativeRoot},
        {"the Flatpak before the Snap", {snapRoot, flatpakRoot}, {}, flatpakRoot},
        {"a library of the Flatpak's own list",
         {"disk/flatpak games"},
         {{flatpakRoot, "disk/flatpak games"}},
         "disk/flatpak games"},
        {"a library of the native list before the Flatpak root",
         {flatpakRoot, "disk/games"},
         {{nativeRoot, "disk/games"}},
         "disk/games"},
        {"the Snap's library after the Flatpak root",
         {"disk/snap games", flatpakRoot},
         {{snapRoot, "disk/snap games"}},
         flatpakRoot},
        {"a native list naming an empty library does not stop the search",
         {snapRoot},
         {{nativeRoot, "disk/empty"}},
         snapRoot},
    };
    // Each case gets its own Sandbox, so no game or list of an earlier case is found.
    for (const auto& c : cases) {
        Sandbox sandbox;
        const auto inHome = [&](const std::string& folder) {
            return sandbox.home() + "/" + folder;
        };
        for (const std::string& folder : c.gamesIn) {
            sandbox.installDemoGame(inHome(folder));
        }
        for (const auto& [root, library] : c.lists) {
            writeFile(inHome(root) + "/steamapps/libraryfolders.vdf", libraryList(inHome(library)));
        }
        const auto run = sandbox.run({"--play"});
        EXPECT_EQ(run.output.substr(0, run.output.find('\n')), gameLine(inHome(c.foundIn)))
            << c.name;
    }
}

TEST(SteamRoots, ALinkedSteamFolderIsFoundUnderItsOwnName) {
    // ~/.steam/steam is usually a link; the game's path keeps the name it was found by.
    Sandbox sandbox;
    const std::string real = sandbox.root() + "/real steam";
    sandbox.installDemoGame(real);
    makeFolders(sandbox.home() + "/.steam");
    // The reported path must keep ~/.steam/steam, not the link's target.
    std::filesystem::create_directory_symlink(real, sandbox.home() + "/" + dotSteamRoot);
    const auto run = sandbox.run({"--play"});
    EXPECT_EQ(run.output.substr(0, run.output.find('\n')),
              gameLine(sandbox.home() + "/" + dotSteamRoot));
}

TEST(SteamRoots, RootsThatAreOneFolderAndListEachOtherLeadOnToTheNextRoot) {
    // Two roots that are the same folder and list each other: the search ends, and finds the game.
    Sandbox sandbox;
    const std::string native = sandbox.home() + "/" + nativeRoot;
    makeFolders(native);
    makeFolders(sandbox.home() + "/.steam");
    std::filesystem::create_directory_symlink(native, sandbox.home() + "/" + dotSteamRoot);
    // Two whole lists in one file: one names the native root through its link, the other names it
    // directly.
    writeFile(native + "/steamapps/libraryfolders.vdf",
              libraryList(sandbox.home() + "/" + dotSteamRoot) + libraryList(native));
    // The game is only in the Snap root, so the search must get past both lists to reach it.
    sandbox.installDemoGame(sandbox.home() + "/" + snapRoot);
    const auto run = sandbox.run({"--play"});
    EXPECT_EQ(run.output.substr(0, run.output.find('\n')),
              gameLine(sandbox.home() + "/" + snapRoot));
}
