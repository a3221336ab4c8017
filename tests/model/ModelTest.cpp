/*
 * Tests the model's state and actions other than playing: saved settings and defaults, the build
 * state derived from the built executable and the stamp, where files go under the home folder, the
 * compiler check and install request, observer announcements, and choosing the game folder. Most
 * tests construct a Model over the fixture's places and serve main-thread events until the
 * background game check leaves checking before inspecting it. ChooserStub records what a
 * chooseFolder call was given and returns a preset answer. threadIds and a mounted drive that
 * fails reads let tests watch background hashing end and checks fail.
 */
#include "BuiltGame.h"
#include "FileReads.h"
#include "Fixtures.h"
#include "ModelFixture.h"
#include "Sandbox.h"
#include "SlowMount.h"

#include "core/DesktopServices.h"
#include "core/SettingKeys.h"
#include "game/Digests.h"
#include "pipeline/BuildStamp.h"
#include "pipeline/CompilerInstall.h"
#include "platform/MainThread.h"
#include "platform/Os.h"
#include "platform/Paths.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The ids of this process's threads.
std::set<std::string> threadIds() {
    std::set<std::string> ids;
    // Each entry under /proc/self/task is named by one thread id, so the set changes as threads
    // start and end.
    for (const auto& entry : fs::directory_iterator("/proc/self/task")) {
        ids.insert(entry.path().filename().string());
    }
    return ids;
}

// Keeps the prompt as English text and the start folder of the last chooseFolder call, and answers
// with `chosen`; leaving it empty makes the choice cancelled.
class ChooserStub : public DesktopServices {
  public:
    std::optional<std::string> chosen;
    std::string message, startFolder;
    std::optional<std::string> chooseFolder(const Message& m, const std::string& s) override {
        message = english(m);
        startFolder = s;
        return chosen;
    }
    void showInFileViewer(const std::string&) override {}
};

} // namespace

class ModelTest : public ModelFixture {};

TEST_F(ModelTest, StartsWithTheSavedSettingsAndDefaults) {
    Model model(places());
    // No game is installed in this home, so the check ends as missing.
    serveUntil([&] { return model.gameState() != GameState::checking; });
    EXPECT_EQ(model.gameState(), GameState::missing);
    EXPECT_EQ(model.gamePath(), "");
    EXPECT_EQ(model.build(), BuildState::notBuilt());
    EXPECT_EQ(model.step(), Message());
    EXPECT_EQ(model.progress(), std::nullopt);
    EXPECT_FALSE(model.running());
    EXPECT_EQ(model.lastExit(), std::nullopt);
    EXPECT_EQ(model.settings().read(settingKeys::renderer), Renderer::metal);
    EXPECT_EQ(model.settings().read(settingKeys::upscaler), Upscaler::metalfx);
    EXPECT_FALSE(model.settings().read(settingKeys::noVsync));
    // Defaults are not stored: the file holds only settings that were changed.
    EXPECT_EQ(readFile(model.settings().filePath()).find("renderer"), std::string::npos);

    int announced = 0;
    model.observe([&] { ++announced; });
    // Setting noVsync to its default value still counts as a change: it is announced and stored as
    // noVsync=false.
    model.changeSetting(settingKeys::noVsync, false);
    EXPECT_EQ(announced, 1);
    EXPECT_NE(readFile(model.settings().filePath()).find("noVsync=false"), std::string::npos);
    model.changeSetting(settingKeys::upscaler, Upscaler::bilinear);
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(model.settings().read(settingKeys::upscaler), Upscaler::bilinear);
    EXPECT_NE(readFile(model.settings().filePath()).find("upscaler=bilinear\n"), std::string::npos);
}

// A value reads as the text that was written, commas included; a switch that is neither true
// nor false reads as its default.
TEST_F(ModelTest, ReadsStoredValuesAsTheirText) {
    writeFile(home() + "/.config/TarnveilRecomp/TarnveilRecomp.conf",
              "[General]\nnoVsync=maybe\nfillScreen=true\nextraEnv=A=1, B=2\nscreen=\"x, y\"\n");
    Model model(places());
    EXPECT_FALSE(model.settings().read(settingKeys::noVsync));
    EXPECT_TRUE(model.settings().read(settingKeys::fillScreen));
    EXPECT_EQ(model.settings().read(settingKeys::extraEnv), "A=1, B=2");
    // The quotes around the stored text are dropped when read; the comma inside stays.
    EXPECT_EQ(model.settings().read(settingKeys::screen), "x, y");
}

// Shown at every refresh of a window, the version is read where it may change, not where it is
// shown.
TEST_F(ModelTest, TheVersionIsReadWhenTheBuildStateIsUpdatedNotWhenShown) {
    // The watch sees every process's reads, and other tests' models read the shared shipped tree:
    // this model has a copy of its own.
    Places withOwnTree = places();
    withOwnTree.shippedTree = home() + "/shipped";
    fs::copy(places().shippedTree, withOwnTree.shippedTree,
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    Model model(withOwnTree);
    serveUntil([&] { return model.gameState() != GameState::checking; });
    // The watch starts after construction and the game check, so only reads made from here on
    // count.
    FileReads reads(joinPath(withOwnTree.shippedTree, versionFileRel));
    const std::string version = model.version();
    EXPECT_FALSE(version.empty());
    // Asking twice gives the same text without touching the file.
    EXPECT_EQ(model.version(), version);
    EXPECT_FALSE(reads.seenSinceLastAsked());
    // Updating the build state reads the version file again; the value is unchanged because the
    // file is.
    model.updateBuildState();
    EXPECT_TRUE(reads.seenSinceLastAsked());
    EXPECT_EQ(model.version(), version);
}

TEST_F(ModelTest, ToolsCheckFollowsTheCompilerOnPath) {
    const std::string tools = home() + "/tools";
    // A cc in this folder makes a PATH on which the compiler is found.
    installFixture("tools/cc", tools + "/cc");
    const char* const original = std::getenv("PATH");
    // PATH is kept so it can be restored; an unset PATH comes back as empty.
    const std::string saved = original != nullptr ? original : "";
    ::setenv("PATH", tools.c_str(), 1);
    EXPECT_TRUE(os::compilerInstalled());
    ::setenv("PATH", (home() + "/empty").c_str(), 1);
    EXPECT_FALSE(os::compilerInstalled());
    Model model(places());
    // Constructing the model starts no tools check; only checkTools does.
    EXPECT_FALSE(model.toolsCheckRunning()) << "checked before anyone asked";
    model.checkTools();
    serveUntil([&] { return !model.toolsCheckRunning(); });
    EXPECT_FALSE(model.toolsInstalled());
    EXPECT_FALSE(startCompilerInstall()); // no installer on this PATH: nothing happens
    EXPECT_FALSE(model.toolsInstalled());
    ::setenv("PATH", saved.c_str(), 1);
}

TEST_F(ModelTest, InstallRequestStartsTheInstallerWithoutWaitingOrChangingState) {
    // The stand-in installer records its arguments, then runs until the test lets it end: a
    // request that waited for it would never return.
    const std::string tools = home() + "/tools";
    installFixture("tools/pkcon", tools + "/pkcon");
    // The installer waits while pkcon-held exists, so the request returning at all shows it does
    // not wait for it.
    writeFile(home() + "/pkcon-held", "");
    const char* const original = std::getenv("PATH");
    const std::string saved = original != nullptr ? original : "";
    ::setenv("PATH", tools.c_str(), 1);
    Model model(places());
    model.checkTools();
    serveUntil(
        [&] { return model.gameState() != GameState::checking && !model.toolsCheckRunning(); });
    EXPECT_FALSE(model.toolsInstalled());
    int announcements = 0;
    model.observe([&] { ++announcements; });
    // True means the installer was started; PATH can be restored right away because it was already
    // found.
    EXPECT_TRUE(startCompilerInstall());
    ::setenv("PATH", saved.c_str(), 1);
    EXPECT_EQ(announcements, 0);
    EXPECT_FALSE(model.toolsInstalled());
    serveUntil([&] { return fileExists(home() + "/pkcon-arguments"); });
    // The installer was asked to install gcc without asking the user anything.
    EXPECT_EQ(readFile(home() + "/pkcon-arguments"), "install --noninteractive gcc\n");
    fs::remove(home() + "/pkcon-held");
    serveUntil([&] { return fileExists(home() + "/pkcon-ended"); });
    // Even after the installer has ended, the model does not recheck on its own.
    EXPECT_FALSE(model.toolsInstalled());
}

TEST_F(ModelTest, AnnouncesEachChangeOnceItIsStoredAndNothingElse) {
    Model model(places());
    serveUntil([&] { return model.gameState() != GameState::checking; });
    model.setToolsInstalled(true);
    std::vector<bool> seen;
    // observe returns the id that stopObserving takes.
    const int id = model.observe([&] { seen.push_back(model.toolsInstalled()); });
    model.setToolsInstalled(false);
    // The repeated value and the build update with nothing changed announce nothing, so only two
    // announcements follow.
    model.setToolsInstalled(false);
    model.updateBuildState();
    model.setToolsInstalled(true);
    // Each recorded value is the new one, so the change is stored before observers are called.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    model.stopObserving(id);
    model.setToolsInstalled(false);
    EXPECT_EQ(seen.size(), 2U);
}

TEST_F(ModelTest, BuildStateFollowsTheExecutableAndTheStamp) {
    const std::string game = installDemoGame(steamFolder());
    Model model(places());
    serveUntil([&] { return model.gameState() != GameState::checking; });
    ASSERT_EQ(model.gameState(), GameState::ok);
    const std::string version = model.version();
    // A matching stamp is exactly the version, a space, and the SHA-256 digest of the game's
    // executable.
    const std::string digest = sha256OfFile(game + "/MacOS/TarnveilRemastered").digest;
    // The executable must exist and the stamp must match byte for byte. A missing digest, a
    // trailing line feed, another version or bytes that are not UTF-8 make it outdated, and with
    // no executable it is notBuilt even with a good stamp.
    const struct {
        const char* name;
        bool executable;
        std::optional<std::string> stamp;
        BuildState expected;
    } cases[] = {
        {"no executable, matching stamp", false, version + " " + digest, BuildState::notBuilt()},
        {"matching stamp", true, version + " " + digest, BuildState::built()},
        {"stamp without a digest", true, version + " ", BuildState::outdated()},
        {"stamp with a line feed", true, version + " " + digest + "\n", BuildState::outdated()},
        {"no stamp", true, std::nullopt, BuildState::outdated()},
        {"stamp of another version", true, "0.0.0 " + digest, BuildState::outdated()},
        {"stamp that is not UTF-8", true, "\xFF " + digest, BuildState::outdated()},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty support folder, so nothing from an earlier case remains.
        fs::remove_all(home() + "/.local/share/TarnveilRecomp");
        if (c.executable) {
            writeFile(model.builtExe(), "built");
        }
        if (c.stamp) {
            writeFile(model.stampPath(), *c.stamp);
        }
        model.updateBuildState();
        EXPECT_EQ(model.build(), c.expected) << c.name;
    }
}

TEST_F(ModelTest, LocationsFollowTheHomeFolder) {
    const auto checked = checkedModel();
    const Model& model = *checked;
    const std::string support = home() + "/.local/share/TarnveilRecomp";
    EXPECT_EQ(model.stampPath(), support + "/build.stamp");
    EXPECT_EQ(model.builtExe(),
              support + "/src/build/Tarnveil Remastered.app/Contents/MacOS/TarnveilRemastered");
    EXPECT_EQ(model.gameLog(), home() + "/.local/state/TarnveilRecomp/game.log");
    EXPECT_EQ(model.settings().filePath(), home() + "/.config/TarnveilRecomp/TarnveilRecomp.conf");

    // A value: a later change of the home folder changes no places computed before.
    ::setenv("HOME", "/elsewhere", 1);
    ::setenv("XDG_DATA_HOME", "/elsewhere/data", 1);
    // places() was computed before HOME changed and keeps the old working copy.
    EXPECT_EQ(places().workingCopy, support + "/src");
    // A model made now from the fixture's places still uses the old home.
    EXPECT_EQ(checkedModel()->gameLog(), home() + "/.local/state/TarnveilRecomp/game.log");
    // Computed again, the places follow the new variables: XDG_DATA_HOME sets the data folder,
    // while the log folder follows HOME's .local/state.
    const Places elsewhere = placesOfThisProcess();
    EXPECT_EQ(elsewhere.workingCopy, "/elsewhere/data/TarnveilRecomp/src");
    EXPECT_EQ(elsewhere.logDir, "/elsewhere/.local/state/TarnveilRecomp");
    ::setenv("HOME", home().c_str(), 1);
    ::unsetenv("XDG_DATA_HOME");
}

TEST_F(ModelTest, ManualChoiceChecksTheChosenBundleAndSavesIt) {
    ChooserStub chooser;
    Model model(places());
    model.setDesktopServices(&chooser);
    serveUntil([&] { return model.gameState() != GameState::checking; });

    model.chooseGame(); // cancelled
    EXPECT_EQ(chooser.message,
              "Choose \u201CTarnveil Remastered.app\u201D from your Steam library");
    // With no Steam game folder in this home, the chooser opens in the home folder.
    EXPECT_EQ(chooser.startFolder, home());
    EXPECT_EQ(model.gamePath(), "");

    const std::string contents = installDemoGame(home() + "/library");
    // The user picks the .app bundle, the parent of its Contents folder; the model keeps the
    // Contents path.
    chooser.chosen = fs::path(contents).parent_path().string();
    model.chooseGame();
    EXPECT_EQ(model.gamePath(), contents);
    // Choosing starts a new check at once, so right after the call the state reads checking.
    EXPECT_EQ(model.gameState(), GameState::checking);
    serveUntil([&] { return model.gameState() != GameState::checking; });
    EXPECT_EQ(model.gameState(), GameState::ok);
    EXPECT_NE(readFile(model.settings().filePath()).find("gamePath=" + contents),
              std::string::npos);

    model.chooseGame();
    // The next choice opens in the folder picked last time.
    EXPECT_EQ(chooser.startFolder, *chooser.chosen);
    serveUntil([&] { return model.gameState() != GameState::checking; });
}

TEST_F(ModelTest, ChoiceStartsInSteamsGameFolderWhenItExists) {
    ChooserStub chooser;
    fs::create_directories(steamFolder() + "/steamapps/common");
    Model model(places());
    model.setDesktopServices(&chooser);
    model.chooseGame();
    // The Steam root's game folder is the start folder when it exists.
    EXPECT_EQ(chooser.startFolder, steamFolder() + "/steamapps/common");
}

TEST_F(ModelTest, ChoiceStartsInTheGameFolderOfTheFirstSteamRootThatHasOne) {
    // Among Steam roots the flatpak one is tried before the snap one, so once both have a game
    // folder the flatpak one wins.
    const std::string flatpak = home() + "/.var/app/com.valvesoftware.Steam/.local/share/Steam";
    const std::string snap = home() + "/snap/steam/common/.local/share/Steam";
    ChooserStub chooser;
    Model model(places());
    model.setDesktopServices(&chooser);
    fs::create_directories(snap + "/steamapps/common");
    model.chooseGame();
    EXPECT_EQ(chooser.startFolder, snap + "/steamapps/common");
    fs::create_directories(flatpak + "/steamapps/common");
    model.chooseGame();
    EXPECT_EQ(chooser.startFolder, flatpak + "/steamapps/common");
}

TEST_F(ModelTest, AStaleHashingNeverGivesItsVerdictToTheNewGame) {
    // The saved game's executable is a sparse file of some gigabytes, so its hashing lasts far
    // longer than that of the chosen game, which is a few bytes. (Only regular files are hashed,
    // so nothing the test could hold open keeps it waiting.)
    ChooserStub chooser;
    const std::string stale = installDemoGame(home() + "/stale");
    const std::string staleExecutable = stale + "/MacOS/TarnveilRemastered";
    // 2 << 30 bytes is 2 GiB; being sparse it takes little disk, yet hashing it reads every byte.
    writeSparseFile(staleExecutable, std::size_t{2} << 30);
    writeFile(home() + "/.config/TarnveilRecomp/TarnveilRecomp.conf",
              "[General]\ngamePath=" + stale + "\n");
    // A sanitizer's runtime may start a thread of its own along with the process's first thread
    // (ThreadSanitizer does): start and end one first, so that after `threadsBefore` only the
    // hashings' threads come and go.
    std::thread([] {}).join();
    const std::set<std::string> threadsBefore = threadIds();
    Model model(places());
    model.setDesktopServices(&chooser);
    // Right after construction the saved game is being checked, with its long hashing already
    // running.
    ASSERT_EQ(model.gameState(), GameState::checking);

    const std::string chosen = installDemoGame(home() + "/chosen");
    chooser.chosen = fs::path(chosen).parent_path().string();
    // This choice starts a second hashing of a few bytes, which ends well before the first.
    model.chooseGame();
    serveUntil([&] { return model.gameState() != GameState::checking; });
    ASSERT_EQ(model.gameState(), GameState::ok);

    // Then the stale hashing ends, with the digest of another release, and hands its verdict to
    // the main thread; once its thread has ended and a job posted after it has run, the verdict
    // has been handled.
    int announcements = 0;
    model.observe([&] { ++announcements; });
    // Waits until every thread now running was there before the model was made, meaning both
    // hashing threads have ended.
    serveUntil([&] {
        const std::set<std::string> threads = threadIds();
        return std::includes(threadsBefore.begin(), threadsBefore.end(), threads.begin(),
                             threads.end());
    });
    bool laterJobRan = false;
    postToMain([&] { laterJobRan = true; });
    serveUntil([&] { return laterJobRan; });

    // The stale verdict changed nothing: no announcement, the state still ok, the path still the
    // chosen game.
    EXPECT_EQ(announcements, 0);
    EXPECT_EQ(model.gameState(), GameState::ok);
    EXPECT_EQ(model.gamePath(), chosen);
}

// A build made from one copy of the game is not the build of another copy chosen after it: it is
// not ready while the other copy is checked, nor once the check finds the other copy gone or
// cannot read it.
TEST_F(ModelTest, AnotherCopyChosenIsNeverReadyWithTheFirstCopysBuild) {
    const std::string first = installDemoGame(home() + "/first");
    // The saved setting points at the first copy, so the model checks it on start.
    writeFile(places().settingsFile, "[General]\ngamePath=" + first + "\n");
    // A copy on a drive that fails every read (tests/slowfs), as a failing disk does.
    const std::string drive = home() + "/drive";
    const std::string mounted = home() + "/mounted drive";
    const std::string failing = home() + "/the drive fails";
    const std::string onTheDrive = installDemoGame(drive);
    makeFolders(mounted);
    writeFile(failing, "");
    // The mount shows the drive's folder at `mounted` with no delay and fails reads while the
    // `failing` file exists.
    const SlowMount mount(drive, mounted, std::chrono::milliseconds(0),
                          {.changeTimeIsModificationTime = false, .failReadsWhile = failing});
    // When the mount cannot be made, the test is skipped and the reason is given.
    if (!mount.whyNot().empty()) {
        GTEST_SKIP() << mount.whyNot();
    }
    ChooserStub chooser;
    Model model(places());
    model.setDesktopServices(&chooser);
    serveUntil([&] { return model.gameState() != GameState::checking; });
    ASSERT_EQ(model.gameState(), GameState::ok);
    // A build whose stamp matches the first copy, so it reads as built for it.
    installBuiltGame(places().supportDir, places().shippedTree, "exit 0\n");

    const struct {
        const char* name;
        std::string contents;
        GameState state;
    } cases[] = {
        {"a copy that is not there", home() + "/nowhere/Tarnveil Remastered.app/Contents",
         GameState::missing},
        {"a copy that cannot be read", mounted + onTheDrive.substr(drive.size()),
         GameState::unreadable},
    };
    for (const auto& c : cases) {
        // Each case first chooses the first copy again, so the build reads as built before the
        // other copy is chosen.
        chooser.chosen = fs::path(first).parent_path().string();
        model.chooseGame();
        serveUntil([&] { return model.gameState() != GameState::checking; });
        ASSERT_EQ(model.gameState(), GameState::ok) << c.name;
        ASSERT_EQ(buildStateText(model.build()), "built") << c.name;

        chooser.chosen = fs::path(c.contents).parent_path().string();
        model.chooseGame();
        ASSERT_EQ(model.gamePath(), c.contents) << c.name;
        // While the other copy is still being checked, the build must not read as built and play
        // is refused.
        EXPECT_NE(buildStateText(model.build()), "built") << c.name << ", while checked";
        EXPECT_FALSE(model.canPlay()) << c.name << ", while checked";
        serveUntil([&] { return model.gameState() != GameState::checking; });
        EXPECT_EQ(model.gameState(), c.state) << c.name;
        // After a missing or unreadable result the build reads outdated, not notBuilt, since the
        // executable is still there.
        EXPECT_EQ(buildStateText(model.build()), "outdated") << c.name;
        EXPECT_FALSE(model.canPlay()) << c.name;
    }
}
