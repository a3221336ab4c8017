/*
 * Runs the launcher headless, mostly with --play, each time in a fresh Sandbox, and checks the
 * first output line, "game: <path> (<state>)", against what the test laid out: a saved path, Steam
 * library lists, a changed, odd or unreadable game executable, an edited digest file, or damaged
 * settings. The same first line also shows whether odd files (FIFOs, links, folders) in place of a
 * list, digest or settings file were read without hanging. Several tests loop over a table of
 * cases. Each case in StartupTest's first test gets its own Sandbox, while some other tables
 * rewrite one sandbox's file between runs. Settings files are compared byte for byte, so the
 * launcher must write back only the game path.
 */
#include "Sandbox.h"
#include "Unprivileged.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// When the text has no newline, find gives npos and substr returns the whole text, so output
// without a trailing newline still compares.
std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// Writes the exact form the launcher is expected to write back, so a kept path leaves the file
// byte for byte the same.
void saveGamePath(const Sandbox& sandbox, const std::string& path) {
    writeFile(sandbox.settingsFile(), "[General]\ngamePath=" + path + "\n");
}

std::string savedSettings(const Sandbox& sandbox) {
    return readFile(sandbox.settingsFile());
}

} // namespace

// For example, "a saved folder that exists is kept without scanning": the folder holds no game, so
// the line shows that folder as missing even though Steam's folder holds a game.
TEST(Startup, KeepsASavedPathUnlessTheScanFindsTheGameElsewhere) {
    enum class Saved { nothing, aFolder, aGame, aPathThatIsGone };
    enum class Expected { thePathSaved, theGameFound, nothing };
    const struct {
        const char* name;
        Saved saved;
        // Whether a demo game is installed in Steam's own folder, where the scan can find it.
        bool gameInSteamFolder;
        Expected path;
        // The word the first line shows in parentheses after the path.
        const char* state;
    } cases[] = {
        {"nothing saved, the game in Steam's folder", Saved::nothing, true, Expected::theGameFound,
         "ok"},
        {"nothing saved, nothing found", Saved::nothing, false, Expected::nothing, "missing"},
        {"a saved folder that exists is kept without scanning", Saved::aFolder, true,
         Expected::thePathSaved, "missing"},
        {"a saved game is checked", Saved::aGame, false, Expected::thePathSaved, "ok"},
        {"a saved path that is gone gives way to the game found", Saved::aPathThatIsGone, true,
         Expected::theGameFound, "ok"},
        // A drive that is not plugged in: the game is expected where it was, and found there
        // again once the drive is back.
        {"a saved path that is gone is kept when the scan finds nothing", Saved::aPathThatIsGone,
         false, Expected::thePathSaved, "missing"},
    };
    for (const auto& c : cases) {
        // A fresh Sandbox per case, so no settings file or game of an earlier case is seen.
        Sandbox sandbox;
        // Empty when no game is installed; it is only expected for Expected::theGameFound.
        const std::string found =
            c.gameInSteamFolder ? sandbox.installDemoGame(sandbox.steamFolder()) : "";
        std::string saved;
        switch (c.saved) {
        case Saved::nothing:
            break;
        case Saved::aFolder:
            saved = sandbox.root() + "/just a folder";
            makeFolders(saved);
            break;
        case Saved::aGame:
            saved = sandbox.installDemoGame(sandbox.root() + "/elsewhere");
            break;
        case Saved::aPathThatIsGone:
            // Nothing is ever created at this path, so the saved game is gone.
            saved = sandbox.root() + "/removed/Tarnveil Remastered.app/Contents";
            break;
        }
        // With nothing saved, no settings file exists before the run.
        if (c.saved != Saved::nothing) {
            saveGamePath(sandbox, saved);
        }
        // Expected::nothing gives an empty path, so the line reads "game:  (missing)" with two
        // spaces.
        const std::string expected = c.path == Expected::thePathSaved   ? saved
                                     : c.path == Expected::theGameFound ? found
                                                                        : "";
        const auto run = sandbox.run({"--play"});
        EXPECT_EQ(firstLine(run.output), "game: " + expected + " (" + c.state + ")") << c.name;
        // No case may print anything to standard error.
        EXPECT_EQ(run.errors, "") << c.name;
        // Only the game path is written: reading the settings writes none of their defaults.
        EXPECT_EQ(savedSettings(sandbox), "[General]\ngamePath=" + expected + "\n") << c.name;
    }
}

TEST(Startup, FindsTheGameInALibraryNamedByTheListFile) {
    Sandbox sandbox;
    const std::string library = sandbox.root() + "/other disk/Steam Library";
    const std::string contents = sandbox.installDemoGame(library);
    // The second library ends in a slash; the expected line below has none before "steamapps", so
    // that slash is not doubled in the reported path.
    writeFile(sandbox.steamFolder() + "/steamapps/libraryfolders.vdf",
              "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + sandbox.steamFolder() +
                  "\"\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" + library + "/\"\n\t}\n}\n");
    const auto run = sandbox.run({"--build", "--play"});
    EXPECT_EQ(firstLine(run.output), "game: " + library +
                                         "/steamapps/common/Tarnveil Remastered/"
                                         "Tarnveil Remastered.app/Contents (ok)");
}

// New content changes the executable's digest, so the game is still found but no longer matches
// the shipped digest.
TEST(Startup, ReportsAnotherReleaseAsUnsupported) {
    Sandbox sandbox;
    const std::string contents = sandbox.installDemoGame(sandbox.steamFolder());
    writeFile(contents + "/MacOS/TarnveilRemastered", "another release");
    EXPECT_EQ(firstLine(sandbox.run({"--play"}).output), "game: " + contents + " (unsupported)");
}

TEST(Startup, TreatsUnreadableAndOddExecutablesAsUnsupported) {
    Sandbox sandbox;
    const std::string contents = sandbox.installDemoGame(sandbox.steamFolder());
    const std::string executable = contents + "/MacOS/TarnveilRemastered";
    // Both cases reuse the one sandbox; each prepare replaces the executable at the same path
    // before the run.
    const struct {
        const char* name;
        void (*prepare)(const std::string&);
    } cases[] = {
        {"empty", [](const std::string& path) { writeFile(path, ""); }},
        {"a folder",
         [](const std::string& path) {
             // Removes the regular file left there, so a folder can be made in its place.
             std::remove(path.c_str());
             makeFolders(path);
         }},
    };
    for (const auto& c : cases) {
        c.prepare(executable);
        EXPECT_EQ(firstLine(sandbox.run({"--play"}).output), "game: " + contents + " (unsupported)")
            << c.name;
    }
}

TEST(Startup, AGameThatFailsPartWayIsReportedAsUnreadableNotUnsupported) {
    Sandbox sandbox;
    const std::string contents = sandbox.installDemoGame(sandbox.steamFolder());
    const std::string executable = contents + "/MacOS/TarnveilRemastered";
    // A regular file whose read fails, as a failing disk's or a pulled drive's does.
    std::remove(executable.c_str());
    // Reading /proc/self/mem from its start fails with EIO on Linux, so the open succeeds and the
    // read fails part way, which must be told apart from a mismatch.
    fs::create_symlink("/proc/self/mem", executable);
    // Only --build, so the whole output is the game line and the build line, and the run ends with
    // status 1.
    const auto run = sandbox.run({"--build"});
    EXPECT_EQ(run.output, "game: " + contents + " (could not be read: " +
                              systemError(EIO, executable) + ")\nbuild: notBuilt\n");
    EXPECT_EQ(run.status, 1);
}

TEST(Startup, WaitsForTheCheckOfALargeExecutable) {
    Sandbox sandbox;
    const std::string contents = sandbox.installDemoGame(sandbox.steamFolder());
    // 300 * 1024 * 1024 = 314572800 bytes of zeros that take almost no disk space; the run must
    // finish the check and report a mismatch, not something else.
    writeSparseFile(contents + "/MacOS/TarnveilRemastered", 300 * 1024 * 1024);
    EXPECT_EQ(firstLine(sandbox.run({"--play"}).output), "game: " + contents + " (unsupported)");
}

TEST(Startup, ReadsTheExpectedDigestAsItsFirstSpaceSeparatedWord) {
    Sandbox sandbox;
    const std::string contents = sandbox.installDemoGame(sandbox.steamFolder());
    const std::string digestFile = sandbox.shippedTree() + "/tools/orig.sha256";
    // A SHA-256 digest in hex is 64 characters, so this takes the first word of the shipped file
    // whatever follows it.
    const std::string digest = readFile(digestFile).substr(0, 64);
    const struct {
        std::string content;
        const char* state;
    } cases[] = {
        {digest + "  TarnveilRemastered\n", "ok"},
        {"  " + digest + " ", "ok"},
        {digest, "ok"},
        {digest + "\n", "unsupported"},
        {"", "unsupported"},
        {"\xFF\xFE not text", "unsupported"},
    };
    for (const auto& c : cases) {
        // Each case overwrites the shipped digest file of the same sandbox before its run.
        writeFile(digestFile, c.content);
        EXPECT_EQ(firstLine(sandbox.run({"--play"}).output),
                  "game: " + contents + " (" + c.state + ")")
            << c.content;
    }
}

// An executable that could not be read has no digest, which is no match for a digest file that
// holds none either.
TEST(Startup, AnExecutableThatCannotBeOpenedIsNeverOk) {
    Sandbox sandbox;
    const std::string contents = sandbox.installDemoGame(sandbox.steamFolder());
    const std::string executable = contents + "/MacOS/TarnveilRemastered";
    // A folder in place of the executable can't be read, and the emptied digest file gives no
    // digest; two missing digests must not count as a match.
    std::remove(executable.c_str());
    makeFolders(executable);
    writeFile(sandbox.shippedTree() + "/tools/orig.sha256", "");
    EXPECT_EQ(firstLine(sandbox.run({"--play"}).output), "game: " + contents + " (unsupported)");
}

TEST(Startup, RunsWithoutItsResourceFolder) {
    Sandbox sandbox;
    const std::string contents = sandbox.installDemoGame(sandbox.steamFolder());
    // With the install's share folder gone the run still starts and names the game, reporting it
    // unsupported rather than failing.
    std::filesystem::remove_all(sandbox.root() + "/install/share");
    const auto run = sandbox.run({"--play"});
    EXPECT_EQ(firstLine(run.output), "game: " + contents + " (unsupported)");
}

TEST(Startup, ReadsADamagedSettingsFileAsDefaultsAndKeepsIt) {
    Sandbox sandbox;
    const std::string contents = sandbox.installDemoGame(sandbox.steamFolder());
    // The length 38 is given because the text holds a NUL byte: 9 + 3 + 8 + 14 + 4 bytes; without
    // it the string would end at the NUL.
    const std::string damaged("[General\n\xFF\xFE\x00garbage=\"unterminated\n[[[\n", 38);
    writeFile(sandbox.settingsFile(), damaged);
    const auto run = sandbox.run({"--play"});
    // The damaged file is read as defaults, so the game is found by scanning and saved in a new
    // file.
    EXPECT_EQ(firstLine(run.output), "game: " + contents + " (ok)");
    EXPECT_NE(savedSettings(sandbox).find("gamePath=" + contents), std::string::npos);
    // The damaged bytes are kept unchanged beside it under ".damaged".
    EXPECT_EQ(readFile(sandbox.settingsFile() + ".damaged"), damaged);
}

TEST(Startup, OddLibraryListsLeadNowhere) {
    // Each list names, or seems to name, a library that holds the game; none may lead there.
    const struct {
        const char* name;
        std::string (*list)(const std::string& library);
    } cases[] = {
        {"not UTF-8",
         [](const std::string& library) {
             // The length 12 keeps the NUL and the bytes after it: 3 control bytes, 2 high bytes
             // and " binary".
             return "\t\"path\"\t\"" + library + "\"\n" + std::string("\0\1\2\xFF\xFE binary", 12);
         }},
        {"a character cut in another line",
         [](const std::string& library) {
             // The second line ends in a byte that begins a UTF-8 sequence but is cut off by the
             // closing quote, so the file as a whole is not valid UTF-8.
             return "\t\"path\"\t\"" + library + "\"\n\t\"path\"\t\"/nowhere\xC3\"\n";
         }},
        {"five megabytes of quotes before the key, so only three pieces",
         [](const std::string& library) {
             // 5 * 1024 * 1024 quote characters come before the key.
             return std::string(5 * 1024 * 1024, '"') + "path\"\t\"" + library + "\"\n";
         }},
        {"CR LF line ends, so one line whose fourth piece is another folder",
         [](const std::string& library) {
             // Neither the folder whose name ends in " not" nor the library named on the second
             // line may be taken.
             return "\t\"path\"\t\"" + library + " not\"\r\n\t\"path\"\t\"" + library + "\"\r\n";
         }},
        {"empty", [](const std::string&) { return std::string(); }},
    };
    for (const auto& c : cases) {
        // The game sits outside Steam's folder, so only the list could lead to it.
        Sandbox sandbox;
        const std::string library = sandbox.root() + "/library";
        sandbox.installDemoGame(library);
        writeFile(sandbox.steamFolder() + "/steamapps/libraryfolders.vdf", c.list(library));
        const auto run = sandbox.run({"--play"});
        // Two spaces: the path is empty.
        EXPECT_EQ(firstLine(run.output), "game:  (missing)") << c.name;
    }
}

TEST(Startup, UnreadableLibraryListFallsBackToTheDefaultFolder) {
    Sandbox sandbox;
    const std::string library = sandbox.root() + "/library";
    sandbox.installDemoGame(library);
    const std::string list = sandbox.steamFolder() + "/steamapps/libraryfolders.vdf";
    writeFile(list, "\t\"path\"\t\"" + library + "\"\n");
    // Run as an unprivileged user because root reads a file even with mode 0.
    asUnprivilegedUser({sandbox.root()}, [&] {
        ::chmod(list.c_str(), 0);
        EXPECT_EQ(firstLine(sandbox.run({"--play"}).output), "game:  (missing)");
    });
}

TEST(Startup, AGameExecutableThatIsNoFileIsNotTheSupportedVersion) {
    // Neither a FIFO nor a link to /dev/zero is a regular file; a FIFO would block a reader with
    // no writer, and /dev/zero never ends.
    for (const bool fifo : {true, false}) {
        Sandbox sandbox;
        const std::string contents = sandbox.installDemoGame(sandbox.steamFolder());
        const std::string executable = contents + "/MacOS/TarnveilRemastered";
        std::remove(executable.c_str());
        if (fifo) {
            ASSERT_EQ(::mkfifo(executable.c_str(), 0700), 0);
        } else {
            fs::create_symlink("/dev/zero", executable);
        }
        EXPECT_EQ(firstLine(sandbox.run({"--play"}).output), "game: " + contents + " (unsupported)")
            << (fifo ? "a FIFO" : "a link to /dev/zero");
    }
}

// Opening a FIFO for reading blocks until a writer comes, and none ever does here, so each of the
// three runs only ends if the launcher does not wait on it.
TEST(Startup, AFifoInPlaceOfAFileReadsAsUnavailableWithoutWaiting) {
    Sandbox missing;
    const std::string list = missing.steamFolder() + "/steamapps/libraryfolders.vdf";
    // mkfifo creates no parent folders.
    makeFolders(missing.steamFolder() + "/steamapps");
    ASSERT_EQ(::mkfifo(list.c_str(), 0600), 0);
    EXPECT_EQ(firstLine(missing.run({"--play"}).output), "game:  (missing)");

    Sandbox installed;
    const std::string contents = installed.installDemoGame(installed.steamFolder());
    const std::string digestFile = installed.shippedTree() + "/tools/orig.sha256";
    std::remove(digestFile.c_str());
    ASSERT_EQ(::mkfifo(digestFile.c_str(), 0600), 0);
    // A digest that can't be read gives no match, so the game is unsupported.
    EXPECT_EQ(firstLine(installed.run({"--play"}).output), "game: " + contents + " (unsupported)");

    Sandbox settings;
    const std::string saved = settings.installDemoGame(settings.steamFolder());
    makeFolders(settings.home() + "/.config/TarnveilRecomp");
    ASSERT_EQ(::mkfifo(settings.settingsFile().c_str(), 0600), 0);
    // The settings FIFO reads as no settings: the game is found, saved in a new regular file, and
    // the FIFO is moved aside.
    EXPECT_EQ(firstLine(settings.run({"--play"}).output), "game: " + saved + " (ok)");
    EXPECT_EQ(savedSettings(settings), "[General]\ngamePath=" + saved + "\n");
    struct stat kept {};
    EXPECT_EQ(::stat((settings.settingsFile() + ".damaged").c_str(), &kept), 0);
    // Still a FIFO, so it was moved, not read or replaced.
    EXPECT_TRUE(S_ISFIFO(kept.st_mode));
}

TEST(Startup, MovesAsideWhatStandsInPlaceOfTheSettingsFile) {
    Sandbox sandbox;
    const std::string saved = sandbox.installDemoGame(sandbox.steamFolder());
    const std::string elsewhere = sandbox.root() + "/elsewhere";
    ASSERT_EQ(::mkfifo(elsewhere.c_str(), 0600), 0);
    makeFolders(sandbox.home() + "/.config/TarnveilRecomp");
    // The settings path is a link to a FIFO; the link itself is moved aside, not followed.
    fs::create_symlink(elsewhere, sandbox.settingsFile());
    EXPECT_EQ(firstLine(sandbox.run({"--play"}).output), "game: " + saved + " (ok)");
    struct stat target {};
    ASSERT_EQ(::stat(elsewhere.c_str(), &target), 0);
    EXPECT_TRUE(S_ISFIFO(target.st_mode)) << "what the link points to stays as it was";
    EXPECT_TRUE(fs::is_symlink(sandbox.settingsFile() + ".damaged"));
    EXPECT_EQ(savedSettings(sandbox), "[General]\ngamePath=" + saved + "\n");

    Sandbox folder;
    const std::string game = folder.installDemoGame(folder.steamFolder());
    // Here the settings path is a folder holding one file; the folder is moved aside whole, with
    // its content.
    writeFile(folder.settingsFile() + "/inside", "kept");
    EXPECT_EQ(firstLine(folder.run({"--play"}).output), "game: " + game + " (ok)");
    EXPECT_EQ(readFile(folder.settingsFile() + ".damaged/inside"), "kept");
    EXPECT_EQ(savedSettings(folder), "[General]\ngamePath=" + game + "\n");
}

TEST(Startup, UsesAbsoluteXdgFoldersOnly) {
    Sandbox sandbox;
    const std::string config = sandbox.root() + "/config";
    // An absolute XDG_CONFIG_HOME takes the settings away from the default file under the home
    // folder.
    sandbox.run({"--play"}, {{"XDG_CONFIG_HOME", config}});
    EXPECT_TRUE(fileExists(config + "/TarnveilRecomp/TarnveilRecomp.conf"));
    EXPECT_FALSE(fileExists(sandbox.settingsFile()));

    // A relative one is ignored, so this run in the same sandbox writes the default file that the
    // first run left absent.
    sandbox.run({"--play"}, {{"XDG_CONFIG_HOME", "relative/config"}});
    EXPECT_TRUE(fileExists(sandbox.settingsFile()));
}

TEST(Startup, KeepsBlanksAndNonAsciiLettersOfTheHomeFolder) {
    Sandbox sandbox;
    // Two blanks, an apostrophe and a non-ASCII letter, all of which must reach the game path and
    // the settings path unchanged.
    const std::string home = sandbox.root() + "/J\xC3\xBCrgen's home  folder";
    const std::string contents = sandbox.installDemoGame(home + "/.local/share/Steam");
    const auto run = sandbox.run({"--play"}, {{"HOME", home}});
    EXPECT_EQ(firstLine(run.output), "game: " + contents + " (ok)");
    EXPECT_TRUE(fileExists(home + "/.config/TarnveilRecomp/TarnveilRecomp.conf"));
}

// A headless run loads the toolkit's core alone, and starts no program to learn what it can read
// itself: every library the dynamic linker starts belongs to the launcher's own process.
TEST(Startup, AHeadlessRunLoadsNoGuiLibraryAndStartsNoOtherProgram) {
    Sandbox sandbox;
    sandbox.installDemoGame(sandbox.steamFolder());
    // With LD_DEBUG=libs the glibc dynamic linker prints to standard error, each line led by the
    // process id and a colon.
    const auto run = sandbox.run({"--play"}, {{"LD_DEBUG", "libs"}});
    std::set<std::string> processes;
    std::vector<std::string> started;
    std::istringstream lines(run.errors);
    for (std::string line; std::getline(lines, line);) {
        const auto init = line.find("calling init: ");
        if (init != std::string::npos) {
            // The text before the first colon is the process id, so the set counts the processes
            // that ran.
            processes.insert(line.substr(0, line.find(':')));
            // 14 is the length of "calling init: ", so the rest is the library's path.
            started.push_back(line.substr(init + 14));
        }
    }
    // Without any such line the checks below would all pass on no data.
    ASSERT_FALSE(started.empty()) << run.errors;
    EXPECT_EQ(processes.size(), 1u) << run.errors;
    // True when any library started names the given text anywhere in its path.
    const auto named = [&](const std::string& library) {
        return std::any_of(started.begin(), started.end(), [&](const std::string& path) {
            return path.find(library) != std::string::npos;
        });
    };
    EXPECT_TRUE(named("libQt6Core.so"));
    for (const char* library : {"libQt6Gui", "libQt6Widgets", "libQt6DBus", "libGL", "libEGL",
                                "libfontconfig", "tarnveil-window"}) {
        EXPECT_FALSE(named(library)) << library;
    }
}
