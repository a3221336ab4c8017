/*
 * Fakes a finished build for tests: it writes a shell script where the launcher looks for the
 * built game and makes it executable. It then writes a build stamp from the shipped tree's version
 * and expected digest, so that the build counts as matching.
 */
#include "BuiltGame.h"

#include "Sandbox.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    // Keeps from the first to the last non-blank character, so " 1.2\n" gives "1.2".
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

std::string builtExecutablePath(const std::string& supportDir) {
    return supportDir + "/src/build/Tarnveil Remastered.app/Contents/MacOS/TarnveilRemastered";
}

std::string installBuiltGame(const std::string& supportDir, const std::string& shippedTree,
                             const std::string& script) {
    const std::string executable = builtExecutablePath(supportDir);
    writeFile(executable, "#!/bin/sh\n" + script);
    fs::permissions(executable, fs::perms::owner_all | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
    const std::string version = trimmed(readFile(shippedTree + "/VERSION"));
    const std::string digestLine = readFile(shippedTree + "/tools/orig.sha256");
    // The digest is the file's first field; with no blank in it, find_first_of gives npos and the
    // whole text is kept.
    const std::string digest = digestLine.substr(0, digestLine.find_first_of(" \t\r\n"));
    writeFile(supportDir + "/build.stamp", version + " " + digest);
    return executable;
}
