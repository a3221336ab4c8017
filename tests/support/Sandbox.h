#pragma once

#include "TemporaryFolder.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

// Copies the demo game's stand-in executable (whose digest the shipped tree expects) into a
// Steam library at `libraryFolder`; returns the game bundle's Contents path.
std::string installDemoGame(const std::string& libraryFolder);

// A throwaway install of the launcher for black-box tests: X/bin/tarnveil-launcher beside
// X/share/tarnveil-launcher/src and the window's translations, and a home folder of its own.
// Everything lives under one temporary folder that is removed when the sandbox goes away.
class Sandbox {
  public:
    // `shippedTree`: the source tree to install; by default the project's own.
    explicit Sandbox(const std::string& shippedTree = TARNVEIL_SHIPPED_TREE);
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    const std::string& root() const { return folder_.path(); }
    const std::string& home() const { return home_; }
    std::string executable() const { return root() + "/install/bin/tarnveil-launcher"; }
    std::string shippedTree() const { return root() + "/install/share/tarnveil-launcher/src"; }
    std::string steamFolder() const { return home_ + "/.local/share/Steam"; }
    std::string supportDir() const { return home_ + "/.local/share/TarnveilRecomp"; }
    std::string logDir() const { return home_ + "/.local/state/TarnveilRecomp"; }
    std::string settingsFile() const {
        return home_ + "/.config/TarnveilRecomp/TarnveilRecomp.conf";
    }

    std::string installDemoGame(const std::string& libraryFolder) const {
        return ::installDemoGame(libraryFolder);
    }

    // Makes `script` the shipped tree's build script, which the launcher stages and runs. Tests
    // write it as text rather than keep it under tests/fixtures: the tree staged from it is what
    // they are about. What a script acts on outside that tree it takes from the environment the
    // test runs the launcher with.
    void useBuildScript(const std::string& script) const;

    struct Run {
        std::string output; // standard output
        std::string errors; // standard error
        int status = -1;    // exit code, or 128 + signal
    };
    // The environment the launcher runs with, as "NAME=value" entries: the test's own, HOME set
    // to the sandbox's home, XDG and display variables (and Qt's platform choice) unset, and
    // `environment` added on top.
    std::vector<std::string>
    environmentFor(const std::map<std::string, std::string>& environment = {}) const;

    // Runs the installed launcher with `arguments` in the environment of `environmentFor`.
    Run run(const std::vector<std::string>& arguments,
            const std::map<std::string, std::string>& environment = {}) const;

  private:
    TemporaryFolder folder_;
    std::string home_;
};

// The lines of a build script that leave an (empty) built game where the launcher looks for it.
inline constexpr const char* makesTheGame =
    "mkdir -p 'build/Tarnveil Remastered.app/Contents/MacOS'\n"
    ": > 'build/Tarnveil Remastered.app/Contents/MacOS/TarnveilRemastered'\n";

// Small file helpers for tests. Writing makes the folders on the way; a write that fails throws,
// so that a full temporary folder fails the test instead of leaving a short file.
void writeFile(const std::string& path, const std::string& content);
// A file of `size` zero bytes that takes no room on disk.
void writeSparseFile(const std::string& path, std::size_t size);
// A new file at `path` that takes all the room left on its disk.
void fillDisk(const std::string& path);
std::string readFile(const std::string& path);
// Waits until the file's times are old enough that the launcher may keep its digest
// (`settledBefore` in platform/FileIdentity.h): at most the blur of file times.
void waitUntilSettled(const std::string& path);
bool fileExists(const std::string& path);
// How the launcher reports a failed file operation: the system's text for `errorNumber`, then the
// path it concerns ("File exists: /a/b").
std::string systemError(int errorNumber, const std::string& path);
void makeFolders(const std::string& path);
// `path` and everything under it, links left alone: with every write permission taken away (as
// `chmod -R a-w` does), or with the owner's given back (as `chmod -R u+w`).
void makeReadOnly(const std::string& path);
void makeOwnerWritable(const std::string& path);
// The entries under `root`, links not followed, that their owner may not write.
std::vector<std::string> notOwnerWritable(const std::string& root);
