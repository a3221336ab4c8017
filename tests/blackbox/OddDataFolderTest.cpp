// Home and data folders whose names the build's tools read in their own way: `$` (a compiler
// cache expands variables in its settings), `:` (the separator of PATH), bytes that are not UTF-8.

#include "Sandbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Every path under `root`, links not followed.
std::set<std::string> pathsUnder(const std::string& root) {
    std::set<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        paths.insert(entry.path().string());
    }
    return paths;
}

bool liesIn(const std::string& path, const std::string& folder) {
    return path == folder || path.starts_with(folder + "/");
}

// Whether `path` is one of `folders`, lies in one, or is a folder on the way to one.
bool isOneOf(const std::string& path, const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
        if (liesIn(path, folder) || liesIn(folder, path)) {
            return true;
        }
    }
    return false;
}

struct OddFolder {
    const char* test;     // the test's name
    const char* name;     // what is odd about it
    const char* variable; // HOME, or XDG_DATA_HOME beside an ordinary home folder
    const char* folder;   // its last name
};

const OddFolder oddFolders[] = {
    {"DollarInHome", "a dollar sign in the home folder", "HOME", "d$ol"},
    {"VariableInData", "a variable's name after a dollar sign", "XDG_DATA_HOME", "d$LANG"},
    {"BracedVariableInHome", "a variable's name in braces", "HOME", "d${LANG}x"},
    {"ColonInHome", "a colon in the home folder", "HOME", "a:b"},
    {"ColonInData", "a colon in the data folder", "XDG_DATA_HOME", "a:b"},
    {"NotUtf8InHome", "a byte that is not UTF-8 in the home folder", "HOME", "x\xffy"},
    {"NotUtf8InData", "a byte that is not UTF-8 in the data folder", "XDG_DATA_HOME", "x\xffy"},
    {"BlanksQuotesBackslashStar", "blanks, quotes, a backslash and a star", "HOME",
     "it's \"a\\b\" *"},
};

void PrintTo(const OddFolder& folder, std::ostream* out) {
    *out << folder.name;
}

} // namespace

// Each folder builds the demo for real: a test of its own, with a time limit of its own.
class OddDataFolder : public ::testing::TestWithParam<OddFolder> {};

TEST_P(OddDataFolder, TheBuildWorksAndWritesNothingOutsideTheLaunchersFolders) {
    const OddFolder& c = GetParam();
    SCOPED_TRACE(c.name);
    Sandbox sandbox;
    const std::string odd = sandbox.root() + "/" + c.folder;
    const bool oddHome = std::string(c.variable) == "HOME";
    const std::string home = oddHome ? odd : sandbox.home();
    const std::string dataFolder = (oddHome ? home + "/.local/share" : odd) + "/TarnveilRecomp";
    makeFolders(odd);
    sandbox.installDemoGame(home + "/.local/share/Steam");
    const auto before = pathsUnder(sandbox.root());

    // A variable that the name holds is set, so that expanding it would write elsewhere.
    const auto run = sandbox.run({"--build"}, {{c.variable, odd}, {"LANG", "C.UTF-8"}});
    EXPECT_TRUE(run.output.ends_with("\nbuild: built\n")) << run.output;
    EXPECT_EQ(run.status, 0);
    if (run.output.find("\nCompiler cache: none") == std::string::npos) {
        EXPECT_TRUE(fileExists(dataFolder + "/src/venv/ccache")) << run.output;
    }
    const std::vector<std::string> launchersFolders = {
        dataFolder, home + "/.local/state/TarnveilRecomp", home + "/.config/TarnveilRecomp"};
    std::vector<std::string> writtenElsewhere;
    for (const std::string& path : pathsUnder(sandbox.root())) {
        if (!before.contains(path) && !isOneOf(path, launchersFolders)) {
            writtenElsewhere.push_back(path);
        }
    }
    EXPECT_EQ(writtenElsewhere, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Folders, OddDataFolder, ::testing::ValuesIn(oddFolders),
                         [](const ::testing::TestParamInfo<OddFolder>& info) {
                             return std::string(info.param.test);
                         });
