// The shipped demo tree's build script, run as the launcher runs it: the tools it keeps in venv/
// from build to build, the compile with either build tool, and the failures it explains.

#include "BuildOutput.h"
#include "DemoTree.h"
#include "Fixtures.h"
#include "PrivateMount.h"
#include "Sandbox.h"
#include "Unprivileged.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr auto npos = std::string::npos;

// How many files the compile stage of a build's output counted.
std::string compiledFiles(const std::string& output) {
    return restOfLine(progressOfStage(output, "Compiling the game"), "PROGRESS 0 ");
}

std::string programPath(const std::string& name) {
    std::string path = outputOf("/bin/sh", {"-c", "command -v " + name});
    while (!path.empty() && path.back() == '\n') {
        path.pop_back();
    }
    return path;
}

// The last line of a build's output.
std::string lastLine(std::string output) {
    if (!output.empty() && output.back() == '\n') {
        output.pop_back();
    }
    return output.substr(output.rfind('\n') + 1);
}

// The last ERROR line of a build's output, which the launcher shows: its text after "ERROR ".
std::string lastError(const std::string& output) {
    const std::size_t start = output.rfind("\nERROR ");
    return start == npos ? "" : output.substr(start + 7, output.find('\n', start + 1) - start - 7);
}

// A build environment whose python3 lacks its venv module, as on a system without python3-venv.
std::map<std::string, std::string> withoutTheVenvModule(const DemoTree& tree) {
    const std::string programs = tree.programsWithout({"python3"});
    installFixture("without-venv/python3", programs + "/python3");
    return {{"PATH", programs},
            {"TEST_PYTHON3", programPath("python3")},
            {"TEST_PYTHONPATH", fixture("without-venv")}};
}

} // namespace

TEST(DemoTree, KeepsItsToolsAndCompilerCacheInVenvSoARebuildCompilesNothing) {
    if (programPath("ccache").empty()) {
        GTEST_SKIP() << "no ccache";
    }
    DemoTree tree;
    ASSERT_TRUE(tree.stage());
    const auto cold = tree.build();
    ASSERT_EQ(cold.status, 0) << cold.output;
    const std::string files = compiledFiles(cold.output);
    ASSERT_FALSE(files.empty()) << cold.output;
    EXPECT_NE(cold.output.find("\nMaking the Python environment in venv\n"), npos);
    EXPECT_NE(cold.output.find("\nCompiler cache: 0 hits, " + files + " misses\n"), npos)
        << cold.output;
    const std::string game = outputOf(tree.builtGame(), {});
    EXPECT_NE(game.find("\nRecompiled code: "), npos) << game;

    // A new version of the tree with the same tools: every file comes from the cache.
    writeFile(tree.shipped() + "/VERSION", "1.0.1\n");
    ASSERT_TRUE(tree.stage());
    const auto newVersion = tree.build();
    ASSERT_EQ(newVersion.status, 0) << newVersion.output;
    EXPECT_NE(newVersion.output.find("\nThe Python environment in venv is up to date\n"), npos);
    EXPECT_NE(newVersion.output.find("\nCompiler cache: " + files + " hits, 0 misses\n"), npos)
        << newVersion.output;
    EXPECT_NE(readFile(tree.srcDir() + "/build/Tarnveil Remastered.app/Contents/Info.plist")
                  .find("<string>1.0.1</string>"),
              npos);
    EXPECT_EQ(outputOf(tree.builtGame(), {}), game);

    // New tools make a new environment; the cache outlives it, and the same code still hits.
    const std::string recompiler = tree.shipped() + "/tools/tarnveil_recomp/__init__.py";
    writeFile(recompiler, readFile(recompiler) + "# Reworded.\n");
    ASSERT_TRUE(tree.stage());
    const auto newTools = tree.build();
    ASSERT_EQ(newTools.status, 0) << newTools.output;
    EXPECT_NE(newTools.output.find("\nMaking the Python environment in venv\n"), npos);
    EXPECT_NE(newTools.output.find("\nCompiler cache: " + files + " hits, 0 misses\n"), npos)
        << newTools.output;

    // New tools where no environment can be made: that build fails, and the cache is still there
    // for the next one.
    writeFile(recompiler, readFile(recompiler) + "# Reworded again.\n");
    ASSERT_TRUE(tree.stage());
    ASSERT_EQ(tree.build(withoutTheVenvModule(tree)).status, 1);
    ASSERT_TRUE(tree.stage());
    const auto afterAFailure = tree.build();
    ASSERT_EQ(afterAFailure.status, 0) << afterAFailure.output;
    EXPECT_NE(afterAFailure.output.find("\nCompiler cache: " + files + " hits, 0 misses\n"), npos)
        << afterAFailure.output;
}

TEST(DemoTree, CompilesWithMakeWhereNinjaIsMissingAndWithoutACacheWhereCcacheIs) {
    DemoTree tree;
    ASSERT_TRUE(tree.stage());
    const auto run = tree.build({{"PATH", tree.programsWithout({"ninja", "ccache"})}});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("\nCompiling with make, "), npos) << run.output;
    EXPECT_NE(run.output.find("\nCompiler cache: none"), npos) << run.output;
    // Lines from parallel jobs come whole: each file is counted once.
    const std::string files = compiledFiles(run.output);
    ASSERT_FALSE(files.empty()) << run.output;
    EXPECT_EQ(progressOfStage(run.output, "Compiling the game"), countedOneByOne(std::stoi(files)));
    EXPECT_NE(outputOf(tree.builtGame(), {}).find("\nRecompiled code: "), npos);
}

TEST(DemoTree, FailuresEndWithAnErrorLineThatSaysWhatToDo) {
    // Each case prepares the tree and returns the build's environment.
    using Prepare = std::function<std::map<std::string, std::string>(const DemoTree&)>;
    const struct {
        const char* name;
        Prepare prepare;
        std::vector<std::string> message; // the ERROR line's start, then other parts of it
    } cases[] = {
        {"no python3",
         [](const DemoTree& tree) -> std::map<std::string, std::string> {
             return {{"PATH", tree.programsWithout({"python3"})}};
         },
         {"No python3 found. Install it with: sudo apt install python3 python3-venv (Debian, "
          "Ubuntu)"}},
        {"a python3 without its venv module",
         withoutTheVenvModule,
         {"Could not make the Python environment in ", "/src/venv: ", "No module named 'venv'",
          "sudo apt install python3-venv (Debian, Ubuntu)"}},
        {"neither ninja nor make",
         [](const DemoTree& tree) -> std::map<std::string, std::string> {
             return {{"PATH", tree.programsWithout({"ninja", "make"})}};
         },
         {"Neither ninja nor make found. Install make with: sudo apt install build-essential"}},
        {"code that does not compile",
         [](const DemoTree& tree) -> std::map<std::string, std::string> {
             const std::string source = tree.shipped() + "/game/options.c";
             writeFile(source, readFile(source) + "int broken(void) { return }\n");
             return {};
         },
         {"Compiling the game failed: game/options.c:", " error: ",
          "sudo apt install build-essential (Debian, Ubuntu)"}},
        {"a library the linker cannot find",
         [](const DemoTree&) -> std::map<std::string, std::string> {
             return {{"LDFLAGS", "-ltarnveil-missing"}};
         },
         {"Linking the game failed: ", "cannot find -ltarnveil-missing", "Check LDFLAGS"}},
        {"an unknown size",
         [](const DemoTree&) -> std::map<std::string, std::string> {
             return {{"TARNVEIL_DEMO_SIZE", "huge"}};
         },
         {"TARNVEIL_DEMO_SIZE is \"huge\"; set it to small or full, or unset it"}},
    };
    for (const auto& c : cases) {
        DemoTree tree;
        const auto environment = c.prepare(tree);
        ASSERT_TRUE(tree.stage()) << c.name;
        const auto run = tree.build(environment);
        EXPECT_EQ(run.status, 1) << c.name;
        const std::string error = lastLine(run.output);
        EXPECT_TRUE(error.starts_with("ERROR " + c.message.front())) << c.name << "\n"
                                                                     << run.output;
        for (const std::string& part : c.message) {
            EXPECT_NE(error.find(part), npos) << c.name << ": " << part << "\n" << error;
        }
        EXPECT_FALSE(fileExists(tree.builtGame())) << c.name;
    }
}

TEST(DemoTree, AGameExecutableThatCannotBeReadIsNamed) {
    DemoTree tree;
    ASSERT_TRUE(tree.stage());
    asUnprivilegedUser({tree.root()}, [&] {
        ASSERT_EQ(::chmod(tree.original().c_str(), 0), 0);
        const auto run = tree.build();
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(lastLine(run.output),
                  "ERROR Cannot read the game's executable \"" + tree.original() +
                      "\". Check that your user may read it (ls -l shows who may), or let Steam "
                      "verify the game's files, and build again.");
    });
}

TEST(DemoTree, AFullDiskIsNamed) {
    DemoTree tree;
    makeFolders(tree.srcDir());
    if (const std::string reason = mountPrivateTmpfs(tree.srcDir(), "16m"); !reason.empty()) {
        GTEST_SKIP() << reason;
    }
    // Gone before the temporary folder, which a mount point inside it would keep.
    const struct Unmount {
        std::string folder;
        ~Unmount() { ::umount2(folder.c_str(), MNT_DETACH); }
    } unmount{tree.srcDir()};
    ASSERT_TRUE(tree.stage());
    // The disk fills up once the compile has begun.
    const auto run = tree.build(
        {{"CC", fixture("compilers/filling-cc")}, {"TEST_FILLER", tree.srcDir() + "/filler"}});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(lastLine(run.output),
              "ERROR The disk is full (No space left on device). Free some space on the disk "
              "that holds " +
                  tree.srcDir() + ", and build again.")
        << run.output;
}

TEST(DemoTree, AnEnvironmentWhoseInterpreterIsGoneIsMadeAgain) {
    DemoTree tree;
    ASSERT_TRUE(tree.stage());
    const auto first = tree.build();
    ASSERT_EQ(first.status, 0) << first.output;
    // A Python upgrade removed the interpreter the environment was made with.
    const std::string python = tree.srcDir() + "/venv/bin/python";
    ASSERT_TRUE(fs::is_symlink(python));
    fs::remove(python);
    fs::create_symlink(tree.root() + "/uninstalled/python3.9", python);

    ASSERT_TRUE(tree.stage());
    const auto again = tree.build();
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_NE(again.output.find("\nMaking the Python environment in venv\n"), npos) << again.output;
    EXPECT_TRUE(fs::exists(python));
    EXPECT_NE(outputOf(tree.builtGame(), {}).find("\nRecompiled code: "), npos);
}

TEST(DemoTree, AToolsOwnErrorLineIsTheOneShown) {
    const std::string ownError =
        "ERROR The compiler licence has run out. Renew it, and build again.";
    const struct {
        const char* name;
        std::vector<std::string> leftOut; // programs the build may not find
        const char* tool;                 // the program that reports its own error
    } cases[] = {
        {"the compiler, run by ninja", {}, "cc"},
        {"the compiler, run by make", {"ninja"}, "cc"},
        {"python3 making the environment", {"python3"}, "python3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DemoTree tree;
        ASSERT_TRUE(tree.stage());
        std::vector<std::string> leftOut = c.leftOut;
        leftOut.emplace_back(c.tool);
        const std::string programs = tree.programsWithout(leftOut);
        // The tool fails with its own ERROR line and more output after it.
        installFixture("tools/failing-tool", programs + "/" + c.tool);
        const auto run = tree.build(
            {{"PATH", programs}, {"CC", programs + "/cc"}, {"TEST_ERROR_LINE", ownError}});
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_EQ("ERROR " + lastError(run.output), ownError) << run.output;
    }
}

TEST(DemoTree, WhatItInstallsIntoVenvItsOwnerMayReplace) {
    DemoTree tree;
    ASSERT_TRUE(tree.stage());
    asUnprivilegedUser({tree.root()}, [&] {
        // A working copy of a tree shipped read-only, staged with its modes as they were.
        for (const char* entry : {"game", "tools", "VERSION"}) {
            makeReadOnly(tree.srcDir() + "/" + entry);
        }
        const auto first = tree.build();
        ASSERT_EQ(first.status, 0) << first.output;
        EXPECT_EQ(notOwnerWritable(tree.srcDir() + "/venv"), std::vector<std::string>{});

        // An environment an older build left read-only, and new tools: it is made again.
        makeReadOnly(tree.srcDir() + "/venv/bin");
        makeReadOnly(tree.srcDir() + "/venv/lib");
        const std::string recompiler = tree.shipped() + "/tools/tarnveil_recomp/__init__.py";
        writeFile(recompiler, readFile(recompiler) + "# Reworded.\n");
        ASSERT_TRUE(tree.stage());
        const auto newTools = tree.build();
        ASSERT_EQ(newTools.status, 0) << newTools.output;
        EXPECT_NE(newTools.output.find("\nMaking the Python environment in venv\n"), npos);
        EXPECT_EQ(notOwnerWritable(tree.srcDir() + "/venv"), std::vector<std::string>{});
    });
}

TEST(DemoTree, AnEnvironmentThatCannotBeRemovedIsNamed) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only a superuser can leave another user's file in the environment";
    }
    DemoTree tree;
    ASSERT_TRUE(tree.stage());
    asUnprivilegedUser({tree.root()}, [&] { ASSERT_EQ(tree.build().status, 0); });
    // Made by this superuser: a file the environment's owner may not remove.
    writeFile(tree.srcDir() + "/venv/lib/held/file", "another user's");
    const std::string recompiler = tree.shipped() + "/tools/tarnveil_recomp/__init__.py";
    writeFile(recompiler, readFile(recompiler) + "# Reworded.\n");
    asUnprivilegedUser({}, [&] {
        ASSERT_TRUE(tree.stage());
        const auto run = tree.build();
        EXPECT_EQ(run.status, 1);
        const std::string error = lastError(run.output);
        EXPECT_TRUE(error.starts_with("Could not remove the old Python environment in " +
                                      tree.srcDir() + "/venv: "))
            << run.output;
        EXPECT_NE(error.find("venv/lib/held/file': Permission denied"), npos) << error;
        EXPECT_FALSE(fileExists(tree.builtGame()));
    });
}
