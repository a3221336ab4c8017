// "Add to Steam" in the window, and a start from the Steam shortcut.

#include "WindowFixture.h"

#include "BuiltGame.h"
#include "FakeSteam.h"
#include "Sandbox.h"
#include "ShortcutFiles.h"

#include "ui/widgets/ClampedText.h"
#include "ui/widgets/StatusLabel.h"
#include "ui/window/GameSection.h"

#include <QPushButton>

#include <filesystem>

class AddToSteamTest : public WindowFixture {
  protected:
    // Each test starts with the demo game installed, account 1001 holding someone else's shortcut,
    // and account 2002 with only an empty config folder. Adding to Steam therefore extends one
    // existing file and creates another.
    void SetUp() override {
        WindowFixture::SetUp();
        installDemoGame();
        writeFile(shortcutsFile("1001"), theirs_);
        makeFolders(steamFolder() + "/userdata/2002/config");
    }

    std::string shortcutsFile(const std::string& account) const {
        return steamFolder() + "/userdata/" + account + "/config/shortcuts.vdf";
    }

    // A window whose game check found the game, built as `script` when `built`.
    GameSection* openChecked() {
        LauncherWindow* window = open();
        settle();
        return window->gameSection();
    }

    QString outcomeText(GameSection* section) const {
        return section->steamOutcome()->titleView()->text();
    }

    // The shortcuts file written into account 1001 before each test, holding one shortcut that
    // belongs to someone else.
    const std::string theirs_ = vdf::shortcutsFile({vdf::someoneElsesShortcut(0)});
};

TEST_F(AddToSteamTest, OnceTheGameIsBuiltItAddsAndSaysToWhichAccounts) {
    GameSection* section = openChecked();
    // Add to Steam stays disabled until a build exists, and no outcome is shown before the first
    // click.
    EXPECT_FALSE(section->addToSteamButton()->isEnabled()) << "nothing is built yet";
    EXPECT_FALSE(shown(section->steamOutcome()));

    installBuiltGame(places().supportDir, places().shippedTree, "exit 0\n");
    // updateBuildState lets the model notice the build installed behind its back, which enables
    // the button.
    model().updateBuildState();
    settle();
    ASSERT_TRUE(model().build().is(BuildState::Kind::built));
    ASSERT_TRUE(section->addToSteamButton()->isEnabled());
    section->addToSteamButton()->click();
    settle();
    EXPECT_TRUE(shown(section->steamOutcome()));
    EXPECT_EQ(outcomeText(section), QStringLiteral("Added to Steam (accounts: 1001, 2002). Steam "
                                                   "shows the game after its next start."));
    EXPECT_EQ(section->steamOutcome()->look().tint, style::Tint::green);
    // The shortcut's Exe field holds the launcher's own executable, in double quotes.
    const std::string exe = "\"" + places().launcherExecutable + "\"";
    EXPECT_NE(readFile(shortcutsFile("2002")).find(vdf::text("Exe", exe)), std::string::npos);
    // Only the last two characters of the file are left out of the comparison, since the added
    // shortcut follows their entry.
    EXPECT_EQ(readFile(shortcutsFile("1001")).substr(0, theirs_.size() - 2),
              theirs_.substr(0, theirs_.size() - 2))
        << "their shortcut comes first, unchanged";
}

TEST_F(AddToSteamTest, WhileSteamRunsItSaysSoAndATryAfterItQuitAdds) {
    installBuiltGame(places().supportDir, places().shippedTree, "exit 0\n");
    GameSection* section = openChecked();
    ASSERT_TRUE(section->addToSteamButton()->isEnabled());
    FakeSteam steam(home() + "/elsewhere/steam");
    const std::string pidFile = home() + "/.steam/steam.pid";
    // The fake Steam runs from another folder. Writing its pid into the home's steam.pid is what
    // makes the add see a running Steam.
    writeFile(pidFile, std::to_string(steam.pid()) + "\n");

    section->addToSteamButton()->click();
    settle();
    EXPECT_EQ(outcomeText(section),
              QStringLiteral("Steam is running (process %1, named in %2). Quit Steam, then try "
                             "again.")
                  .arg(steam.pid())
                  .arg(QString::fromStdString(pidFile)));
    EXPECT_EQ(section->steamOutcome()->look().tint, style::Tint::orange);
    // The refusal leaves account 1001's file exactly as it was.
    EXPECT_EQ(readFile(shortcutsFile("1001")), theirs_);
    EXPECT_TRUE(section->addToSteamButton()->isEnabled()) << "so that it can be tried again";

    // After the fake Steam quits, a second click on the same button adds the shortcut.
    steam.quit();
    section->addToSteamButton()->click();
    settle();
    EXPECT_TRUE(outcomeText(section).startsWith(QStringLiteral("Added to Steam")))
        << outcomeText(section).toStdString();
}

TEST_F(AddToSteamTest, SaysWhyAFileWasLeftAsItIsAndWhichAccountsHaveTheShortcut) {
    installBuiltGame(places().supportDir, places().shippedTree, "exit 0\n");
    GameSection* section = openChecked();
    const std::string away = home() + "/usb drive/Steam/shortcuts.vdf";
    // The link's target does not exist. The add keeps the link itself, as the read_symlink check
    // below shows, and reports it in orange.
    std::filesystem::create_symlink(away, shortcutsFile("2002"));
    section->addToSteamButton()->click();
    settle();
    EXPECT_EQ(
        outcomeText(section),
        QStringLiteral("%1 is a link to %2, which does not exist, so it was left as it is.")
            .arg(QString::fromStdString(shortcutsFile("2002")), QString::fromStdString(away)));
    EXPECT_EQ(section->steamOutcome()->look().tint, style::Tint::orange);
    EXPECT_EQ(std::filesystem::read_symlink(shortcutsFile("2002")), away);
    EXPECT_EQ(readFile(shortcutsFile("1001")), theirs_);

    using Kind = SteamShortcutOutcome::Kind;
    // The remaining outcomes are set on the model directly, so only their wording is checked: a
    // read-only file, and a write that reached some accounts but not 3003.
    SteamShortcutOutcome readOnly;
    readOnly.kind = Kind::readOnlyFile;
    readOnly.path = "/s/shortcuts.vdf";
    readOnly.reason = "Permission denied";
    SteamShortcutOutcome inPart;
    inPart.kind = Kind::partlyWritten;
    inPart.accounts = {"1001", "2002"};
    inPart.accountsLeft = {"3003"};
    inPart.path = "/s/3003/shortcuts.vdf";
    inPart.reason = "Input/output error";
    const struct {
        SteamShortcutOutcome outcome;
        QString text;
    } cases[] = {
        {readOnly, QStringLiteral("/s/shortcuts.vdf is read-only (Permission denied), so it was "
                                  "left as it is.")},
        {inPart, QStringLiteral("Added to Steam only for accounts 1001, 2002. Not for 3003: "
                                "/s/3003/shortcuts.vdf could not be written (Input/output "
                                "error).")},
    };
    for (const auto& c : cases) {
        ModelTestAccess::setSteamShortcut(model(), c.outcome);
        settle();
        EXPECT_EQ(outcomeText(section), c.text);
        EXPECT_EQ(section->steamOutcome()->look().tint, style::Tint::orange);
    }
}

TEST_F(AddToSteamTest, AStartFromSteamPlaysABuiltGameAndEndsWithIt) {
    const std::string played = home() + "/played";
    installBuiltGame(places().supportDir, places().shippedTree, "echo played > \"$HOME/played\"\n");
    open();
    model().playWhenReady(true); // before the game check has ended: it plays once it has
    // The play was asked for before the game check ended, yet it still runs once the check has
    // passed.
    serveUntil([&] { return model().playedAsAsked(); });
    EXPECT_EQ(readFile(played), "played\n");
    // A successful play asked for by Steam leaves no last exit behind; compare the failing case
    // below, whose exit 3 is recorded.
    EXPECT_FALSE(model().lastExit().has_value());
}

TEST_F(AddToSteamTest, AWindowOpenBeforeStaysWhenTheGameItPlaysForSteamEnds) {
    const std::string played = home() + "/played";
    // The >> appends, so a second play would add a second line, and the single line read back
    // shows the game ran once.
    installBuiltGame(places().supportDir, places().shippedTree,
                     "echo played >> \"$HOME/played\"\n");
    open();
    model().playWhenReady(false);
    serveUntil([&] { return fileExists(played) && !model().running(); });
    settle();
    EXPECT_EQ(readFile(played), "played\n");
    // With playWhenReady(false) the run does not count as played as asked.
    EXPECT_FALSE(model().playedAsAsked());
}

TEST_F(AddToSteamTest, AStartFromSteamShowsWhyItCannotPlayAndStays) {
    // The cases are three reasons not to play: no build, a stamp that does not match, and a game
    // that exits with 3. Only the last one leaves a last exit.
    const struct {
        const char* name;
        const char* script; // nothing: not built
        bool outdated;
        BuildState::Kind build;
        bool lastExit;
    } cases[] = {
        {"not built", nullptr, false, BuildState::Kind::notBuilt, false},
        {"outdated", "exit 0\n", true, BuildState::Kind::outdated, false},
        {"a game that fails", "exit 3\n", false, BuildState::Kind::built, true},
    };
    for (const auto& c : cases) {
        // Each case starts in a new home and installs the demo game again, so no case sees
        // another's build or stamp.
        startInANewHome();
        installDemoGame();
        if (c.script != nullptr) {
            installBuiltGame(places().supportDir, places().shippedTree, c.script);
        }
        if (c.outdated) {
            // A stamp text that differs from the current one makes the model see the build as
            // outdated.
            writeFile(places().supportDir + "/build.stamp", "an older version\n");
        }
        open();
        model().playWhenReady(true);
        // This waits for the game check to end and for nothing to be running, which covers cases
        // that never start the game. The failing game also needs its exit to be recorded, which
        // the next wait covers.
        serveUntil(
            [&] { return model().gameState() != GameState::checking && !model().running(); });
        if (c.lastExit) {
            serveUntil([&] { return model().lastExit().has_value(); });
        }
        settle();
        EXPECT_EQ(model().build().kind(), c.build) << c.name;
        EXPECT_EQ(model().lastExit().has_value(), c.lastExit) << c.name;
        EXPECT_FALSE(model().playedAsAsked()) << c.name << ": the window stays to show why";
        EXPECT_TRUE(window_->isVisible()) << c.name;
    }
}
