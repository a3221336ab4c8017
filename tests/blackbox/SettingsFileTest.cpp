// Settings written by hand: read as written, never lost without a copy, wherever the home is.

#include "BuiltGame.h"
#include "Sandbox.h"

#include <QSettings>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A game that prints what it received of the environment the user asked for.
const char* const printingGame = "echo \"M=$MANGOHUD_CONFIG D=$DXVK_HUD C=$CITY\"\n";

std::string settingsBackup(const Sandbox& sandbox, const char* suffix = "") {
    return sandbox.settingsFile() + ".damaged" + suffix;
}

} // namespace

TEST(SettingsFile, AValueWithCommasReachesTheGameAsWritten) {
    BuiltSandbox built(printingGame);
    writeFile(built.sandbox.settingsFile(),
              "[General]\nextraEnv=MANGOHUD_CONFIG=fps,cpu_temp DXVK_HUD=1\n");
    const std::string before = readFile(built.sandbox.settingsFile());
    const auto run = built.sandbox.run({"--play"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(readFile(built.gameLog()), "M=fps,cpu_temp D=1 C=\n");
    EXPECT_EQ(readFile(built.sandbox.settingsFile()).find(before), 0u)
        << readFile(built.sandbox.settingsFile());
}

// A note, a comment and bytes that are not UTF-8 are kept in place and, before the first write,
// in a copy; a second copy of the same text is never made.
TEST(SettingsFile, TextAnotherWriterWouldDropIsKeptOnceBeforeTheFirstWrite) {
    Sandbox sandbox;
    const std::string contents = sandbox.installDemoGame(sandbox.steamFolder());
    const std::string written = "# my overlay settings\n[General]\nremember: the city below\n"
                                "extraEnv=CITY=K\xf6ln\ngamePath=/nowhere\n";
    writeFile(sandbox.settingsFile(), written);
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(sandbox.run({"--play"}).output.substr(0, 6), "game: ") << run;
        if (run == 0) {
            EXPECT_NE(readFile(sandbox.settingsFile()).find("gamePath=" + contents + "\n"),
                      std::string::npos);
            writeFile(sandbox.settingsFile(), written); // the same text again
        }
    }
    EXPECT_EQ(readFile(settingsBackup(sandbox)), written);
    EXPECT_FALSE(fileExists(settingsBackup(sandbox, "-2")));
    const std::string now = readFile(sandbox.settingsFile());
    EXPECT_EQ(now.find("# my overlay settings\n[General]\nremember: the city below\n"
                       "extraEnv=CITY=K\xf6ln\n"),
              0u)
        << now;
}

// A home folder whose name is not UTF-8: the settings are read and written there, and nothing
// is made beside it.
TEST(SettingsFile, AHomeWhoseNameIsNotUtf8KeepsItsSettings) {
    Sandbox sandbox;
    const std::string home = sandbox.root() + "/K\xf6ln home";
    const std::string settings = home + "/.config/TarnveilRecomp/TarnveilRecomp.conf";
    const std::string contents = sandbox.installDemoGame(home + "/.local/share/Steam");
    writeFile(settings, "[General]\nextraEnv=CITY=yes\n");
    const auto run = sandbox.run({"--play"}, {{"HOME", home}});
    EXPECT_EQ(run.output.substr(0, run.output.find('\n')), "game: " + contents + " (ok)");
    EXPECT_EQ(readFile(settings), "[General]\nextraEnv=CITY=yes\ngamePath=" + contents + "\n");
    std::vector<std::string> besideHome;
    for (const auto& entry : fs::directory_iterator(sandbox.root())) {
        besideHome.push_back(entry.path().filename().string());
    }
    std::sort(besideHome.begin(), besideHome.end());
    EXPECT_EQ(besideHome, (std::vector<std::string>{"K\xf6ln home", "home", "install"}));
}

// A write cut short leaves a temporary file; the next write removes it.
TEST(SettingsFile, TheNextWriteRemovesWhatAnInterruptedOneLeft) {
    Sandbox sandbox;
    sandbox.installDemoGame(sandbox.steamFolder());
    const std::string folder = sandbox.home() + "/.config/TarnveilRecomp";
    writeFile(folder + "/.tmp-a1B2c3", "[General]\ngamePath=/half");
    writeFile(folder + "/.tmp-keep-this", "not ours");
    sandbox.run({"--play"});
    EXPECT_FALSE(fileExists(folder + "/.tmp-a1B2c3"));
    EXPECT_TRUE(fileExists(folder + "/.tmp-keep-this"));
    EXPECT_TRUE(fileExists(sandbox.settingsFile()));
}

// A settings write that fails is told on standard error, once however often the game is checked,
// and the run goes on.
TEST(SettingsFile, AWriteThatFailsIsToldAndTheRunGoesOn) {
    Sandbox sandbox;
    const std::string contents = sandbox.installDemoGame(sandbox.steamFolder());
    const std::string folder = sandbox.home() + "/.config/TarnveilRecomp";
    writeFile(folder, "a file where the settings' folder belongs");
    const auto run = sandbox.run({"--play"});
    EXPECT_EQ(run.output.substr(0, run.output.find('\n')), "game: " + contents + " (ok)");
    EXPECT_EQ(run.errors, "Could not save the settings: File exists: " + folder + "\n");
}

// A file too large to be settings is never rewritten from a part of it: it is kept whole aside.
TEST(SettingsFile, AFileTooLargeToReadIsKeptWholeBeforeTheFirstWrite) {
    Sandbox sandbox;
    const std::string contents = sandbox.installDemoGame(sandbox.steamFolder());
    std::string huge = "[General]\nextraEnv=CITY=yes\n";
    const std::string line = "; " + std::string(1021, 'x') + "\n";
    while (huge.size() <= (std::size_t{17} << 20)) {
        huge += line;
    }
    writeFile(sandbox.settingsFile(), huge);
    const auto run = sandbox.run({"--play"});
    EXPECT_EQ(run.output.substr(0, run.output.find('\n')), "game: " + contents + " (ok)");
    EXPECT_TRUE(readFile(settingsBackup(sandbox)) == huge);
    EXPECT_EQ(readFile(sandbox.settingsFile()), "[General]\ngamePath=" + contents + "\n");
}

// A settings write lasts a power cut: the new file is flushed before it replaces the old one,
// and then its folder, which holds the replacement.
TEST(SettingsFile, AWriteReachesTheDiskFileFirstThenItsFolder) {
    Sandbox sandbox;
    const std::string log = sandbox.root() + "/flushed";
    const auto run = sandbox.run({"--play"}, {{"LD_PRELOAD", TARNVEIL_INTERPOSER},
                                              {"TARNVEIL_FSYNC_LOG", log},
                                              {"ASAN_OPTIONS", "verify_asan_link_order=0"}});
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_TRUE(fileExists(sandbox.settingsFile()));
    const std::string folder = fs::path(sandbox.settingsFile()).parent_path().string();
    const std::string flushed = readFile(log);
    const auto file = flushed.find("fsync " + folder + "/.");
    const auto folderLine = flushed.find("fsync " + folder + "\n");
    ASSERT_NE(file, std::string::npos) << flushed;
    ASSERT_NE(folderLine, std::string::npos) << flushed;
    EXPECT_LT(file, folderLine) << flushed;
}

// What the desktop's own settings class writes: an empty value of no type (a menu item without
// data), a character beyond 16 bits as two escapes, a text that starts with "@".
TEST(SettingsFile, WhatTheDesktopsSettingsClassWritesReadsAsItReadsIt) {
    BuiltSandbox built("echo \"S=${RT_SCREEN-unset} E=$EXTRA\"\n");
    const std::string elsewhere = built.sandbox.root() + "/Spiele \U0001F600";
    const std::string contents = built.sandbox.installDemoGame(elsewhere);
    {
        QSettings settings(QString::fromStdString(built.sandbox.settingsFile()),
                           QSettings::IniFormat);
        settings.setValue(QStringLiteral("gamePath"), QString::fromStdString(contents));
        settings.setValue(QStringLiteral("screen"), QVariant());
        settings.setValue(QStringLiteral("extraEnv"), QStringLiteral("EXTRA=@home"));
        settings.sync();
        ASSERT_EQ(settings.status(), QSettings::NoError);
    }
    const auto run = built.sandbox.run({"--play"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.substr(0, run.output.find('\n')), "game: " + contents + " (ok)")
        << readFile(built.sandbox.settingsFile());
    EXPECT_EQ(readFile(built.gameLog()), "S=unset E=@home\n");
}
