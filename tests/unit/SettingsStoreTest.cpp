#include "FileReads.h"
#include "Sandbox.h"
#include "TemporaryFolder.h"

#include "core/SettingKeys.h"
#include "platform/FileIdentity.h"
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

namespace fs = std::filesystem;

TEST(SettingsStore, AChoiceReadsAsTheOptionItsNameIsStoredUnder) {
    const struct {
        const char* name;
        const char* text;
        std::optional<Renderer> renderer;
        std::optional<Upscaler> upscaler;
    } cases[] = {
        {"nothing stored: the defaults", "[General]\n", Renderer::metal, Upscaler::metalfx},
        {"the other options", "[General]\nrenderer=gl\nupscaler=bilinear\n", Renderer::gl,
         Upscaler::bilinear},
        {"the names compared exactly", "[General]\nrenderer=Metal\nupscaler=fsr\n", std::nullopt,
         std::nullopt},
        {"an empty value names no option", "[General]\nrenderer=\nupscaler=@Invalid()\n",
         std::nullopt, std::nullopt},
        {"quoted as the desktop's settings class may write it",
         "[General]\nrenderer=\"gl\"\nupscaler=@String(bilinear)\n", Renderer::gl,
         Upscaler::bilinear},
    };
    TemporaryFolder folder;
    for (const auto& c : cases) {
        const std::string file = folder.path(std::string(c.name) + ".conf");
        writeFile(file, c.text);
        const SettingsStore store(file);
        EXPECT_EQ(store.read(settingKeys::renderer), c.renderer) << c.name;
        EXPECT_EQ(store.read(settingKeys::upscaler), c.upscaler) << c.name;
    }
}

TEST(SettingsStore, AChoiceIsStoredUnderItsNameAndAFailedWriteSaysWhy) {
    TemporaryFolder folder;
    SettingsStore store(folder.path("settings.conf"));
    EXPECT_EQ(store.write(settingKeys::renderer, Renderer::gl), std::nullopt);
    EXPECT_EQ(store.write(settingKeys::upscaler, Upscaler::bilinear), std::nullopt);
    EXPECT_EQ(readFile(store.filePath()), "[General]\nrenderer=gl\nupscaler=bilinear\n");

    // A file where the settings' folder should be.
    writeFile(folder.path("blocked"), "");
    SettingsStore blocked(folder.path("blocked/settings.conf"));
    EXPECT_EQ(blocked.write(settingKeys::noVsync, true),
              Failure{"File exists: " + folder.path("blocked")});
}

// The file is read again only when it may have changed: its identity differs from the one it was
// read at, or it had changed too recently then for its identity to tell.
TEST(SettingsStore, ReadsTheFileAgainOnlyWhenItMayHaveChanged) {
    TemporaryFolder folder;
    const std::string file = folder.path("settings.conf");
    writeFile(file, "[General]\nextraEnv=A=1\n");
    SettingsStore store(file);
    EXPECT_EQ(store.read(settingKeys::extraEnv), "A=1");
    // Changed in place at once, to the same size: times within the file system's granularity.
    std::ofstream(file, std::ios::trunc) << "[General]\nextraEnv=A=2\n";
    EXPECT_EQ(store.read(settingKeys::extraEnv), "A=2");

    std::this_thread::sleep_for(fileTimeBlur + std::chrono::milliseconds(200));
    EXPECT_EQ(store.read(settingKeys::extraEnv), "A=2");
    {
        FileReads reads(file);
        EXPECT_EQ(store.read(settingKeys::extraEnv), "A=2");
        EXPECT_EQ(store.read(settingKeys::renderer), Renderer::metal);
        EXPECT_FALSE(reads.seenSinceLastAsked()) << "a settled, unchanged file was read again";
    }
    std::ofstream(file, std::ios::trunc) << "[General]\nextraEnv=A=3\n";
    EXPECT_EQ(store.read(settingKeys::extraEnv), "A=3");

    writeFile(file + ".new", "[General]\nrenderer=gl\n");
    fs::rename(file + ".new", file);
    EXPECT_EQ(store.read(settingKeys::renderer), Renderer::gl);
    EXPECT_EQ(store.read(settingKeys::extraEnv), "");

    // What a write leaves is what the next read gives.
    ASSERT_EQ(store.write(settingKeys::noVsync, true), std::nullopt);
    EXPECT_TRUE(store.read(settingKeys::noVsync));
    fs::remove(file);
    EXPECT_FALSE(store.read(settingKeys::noVsync));
    EXPECT_EQ(store.read(settingKeys::renderer), Renderer::metal);
}

// A start writes the game's path every time; where it is stored already, the file stays as it is,
// and so does a text that a rewrite would keep aside first.
TEST(SettingsStore, AValueStoredAlreadyLeavesTheFileUntouched) {
    TemporaryFolder folder;
    const std::string file = folder.path("settings.conf");
    const std::string text = "# mine\n[General]\nrenderer=gl\ngamePath=/games/x\n";
    writeFile(file, text);
    const std::optional<FileIdentity> before = fileIdentityAt(file);
    SettingsStore store(file);
    EXPECT_EQ(store.write(settingKeys::renderer, Renderer::gl), std::nullopt);
    EXPECT_EQ(store.write(settingKeys::gamePath, "/games/x"), std::nullopt);
    EXPECT_EQ(fileIdentityAt(file), before);
    EXPECT_FALSE(fs::exists(file + ".damaged"));

    EXPECT_EQ(store.write(settingKeys::renderer, Renderer::metal), std::nullopt);
    EXPECT_EQ(readFile(file), "# mine\n[General]\nrenderer=metal\ngamePath=/games/x\n");
    EXPECT_EQ(readFile(file + ".damaged"), text);
}
