#pragma once

#include "TemporaryFolder.h"

#include <map>
#include <string>
#include <vector>

// The shipped demo tree on its own, in a temporary folder: a copy of the tree as shipped, a
// working copy staged from it as the launcher stages before every build, and the demo game.
class DemoTree {
  public:
    DemoTree();

    const std::string& root() const { return folder_.path(); }
    std::string shipped() const { return folder_.path("shipped"); }
    std::string srcDir() const { return folder_.path("src"); }
    const std::string& contents() const { return contents_; } // the demo game's Contents
    std::string original() const { return contents_ + "/MacOS/TarnveilRemastered"; }
    std::string builtGame() const {
        return srcDir() + "/build/Tarnveil Remastered.app/Contents/MacOS/TarnveilRemastered";
    }

    // Replaces everything in the working copy but venv/ with the shipped tree, as the launcher
    // does; false when that failed.
    bool stage() const;

    struct Run {
        std::string output; // standard output and standard error, as the launcher reads them
        int status = -1;    // exit code, or 128 + signal
    };
    // Runs the build script as the launcher does, with `environment` on top of the test's own.
    Run build(const std::map<std::string, std::string>& environment = {}) const;

    // A folder for PATH with every program of the test's PATH but those `left out`.
    std::string programsWithout(const std::vector<std::string>& leftOut) const;

  private:
    TemporaryFolder folder_;
    std::string contents_;
};

// Runs `program` with `arguments` in `workingDirectory`; what it printed on both streams.
std::string outputOf(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& workingDirectory = {});
