// The demo tree's recompiler on its own: what it writes from the original executable.

#include "BuildOutput.h"
#include "DemoTree.h"
#include "Sandbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Runs the shipped recompiler, as the tree holds it, on `original`; returns what it printed.
std::string recompile(const DemoTree& tree, const std::string& original, const std::string& output,
                      const std::string& size) {
    makeFolders(output);
    return outputOf("python3", {"-m", "tarnveil_recomp", original, output, "--size", size},
                    tree.shipped() + "/tools");
}

// Every file in `folder`, by name, with its content.
std::map<std::string, std::string> filesIn(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename().string()] = readFile(entry.path().string());
    }
    return files;
}

} // namespace

TEST(Recompiler, WritesTheSameCodeForTheSameExecutableAndOtherCodeForAnother) {
    DemoTree tree;
    recompile(tree, tree.original(), tree.root() + "/first", "small");
    recompile(tree, tree.original(), tree.root() + "/again", "small");
    const auto first = filesIn(tree.root() + "/first");
    EXPECT_EQ(filesIn(tree.root() + "/again"), first);

    std::string changed = readFile(tree.original());
    changed.back() ^= 1;
    writeFile(tree.root() + "/changed", changed);
    recompile(tree, tree.root() + "/changed", tree.root() + "/other", "small");
    const auto other = filesIn(tree.root() + "/other");
    for (const char* name : {"funcs_000.c", "table.c", "image.c"}) {
        ASSERT_TRUE(first.contains(name) && other.contains(name)) << name;
        EXPECT_NE(other.at(name), first.at(name)) << name;
    }
}

TEST(Recompiler, WritesAboutFifteenHundredFunctionsAtFullSizeThatTheTableListsAndNoneRecurse) {
    DemoTree tree;
    const std::string output = tree.root() + "/full";
    const std::string printed = recompile(tree, tree.original(), output, "full");
    const std::string found = restOfLine(printed, "bytes from " + tree.original() + ": ");
    ASSERT_TRUE(found.ends_with(" functions")) << printed;
    const int count = std::stoi(found);
    EXPECT_GE(count, 1000);
    EXPECT_LE(count, 2000);

    // Definitions in the order of the files, and every call's callee.
    std::vector<std::string> defined;
    std::set<std::string> definedSoFar;
    int files = 0;
    for (const auto& [name, text] : filesIn(output)) {
        if (!name.starts_with("funcs_") || !name.ends_with(".c")) {
            continue;
        }
        ++files;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("void func_")) {
                defined.push_back(line.substr(5, line.find('(') - 5));
                definedSoFar.insert(defined.back());
            } else if (line.starts_with("    func_")) {
                // A call reaches a function defined before the caller: calls never recurse.
                const std::string callee = line.substr(4, line.find('(') - 4);
                EXPECT_TRUE(definedSoFar.contains(callee) && callee != defined.back()) << line;
            }
        }
    }
    EXPECT_EQ(static_cast<int>(defined.size()), count);
    EXPECT_GE(files, 200);
    EXPECT_LE(files, 500);

    // The table lists them all in order, so the game calls every one.
    std::vector<std::string> listed;
    std::istringstream table(readFile(output + "/table.c"));
    for (std::string line; std::getline(table, line);) {
        if (line.starts_with("    func_")) {
            listed.push_back(line.substr(4, line.find(',') - 4));
        }
    }
    EXPECT_EQ(listed, defined);
    EXPECT_NE(readFile(output + "/table.c")
                  .find("const size_t recomp_function_count = " + std::to_string(count) + ";"),
              std::string::npos);
}
