#pragma once

#include "Sandbox.h"

#include <string>

// A finished build made by hand, for tests of what comes after the build.

// Where the launcher expects the built game under `supportDir`.
std::string builtExecutablePath(const std::string& supportDir);

// Puts `script`, a POSIX sh program, at the built executable's place (executable), and writes the
// build stamp that matches `shippedTree`'s version and the digest that tree expects of the game.
// With the demo game installed, the launcher then finds the build built. Returns the executable's
// path. The game is written here rather than kept under tests/fixtures: it is a product of the
// build, and its text (which a refusal names as its command) is what each test plays.
std::string installBuiltGame(const std::string& supportDir, const std::string& shippedTree,
                             const std::string& script);

// A sandbox where the demo game checks ok and a build of `script` is in place.
struct BuiltSandbox {
    explicit BuiltSandbox(const std::string& script)
        : contents(sandbox.installDemoGame(sandbox.steamFolder())),
          executable(installBuiltGame(sandbox.supportDir(), sandbox.shippedTree(), script)) {}

    std::string gameLine() const { return "game: " + contents + " (ok)\n"; }
    std::string gameLog() const { return sandbox.logDir() + "/game.log"; }
    std::string playingLine() const { return "playing (log: " + gameLog() + ")\n"; }

    Sandbox sandbox;
    std::string contents;   // the demo game's Contents folder
    std::string executable; // the built game
};
