// The shipped demo tree's build script, run as the launcher runs it, in the player's language: it
// picks its message table from the environment as the launcher picks the window's translation,
// and writes its steps and the failures it explains in that language, its recompiler too.

#include "BuildOutput.h"
#include "DemoTree.h"
#include "Sandbox.h"
#include "TranslatedLanguages.h"

#include "platform/Languages.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// A message of the build script as `tree`'s table for `language` holds it (tools/messages/
// <language>.sh), or its English text (tools/messages.sh) for no language.
std::string tableText(const DemoTree& tree, const std::string& language, const std::string& name) {
    // Reads tools/messages.sh when `language` is empty, otherwise tools/messages/<language>.sh.
    const std::string table = readFile(tree.shipped() + "/tools/messages" +
                                       (language.empty() ? "" : "/" + language) + ".sh");
    // The search needs a newline before the name, so only an assignment that starts a line is
    // found. A message missing from the table comes back as an empty string.
    const std::size_t start = table.find("\n" + name + "=");
    if (start == std::string::npos) {
        return {};
    }
    // This skips the newline, the name and the '=' to land on the opening quote. For
    // "\nstep_game='Kontroll'" the quote sits at start + 9 + 2.
    const std::size_t open = start + name.size() + 2;
    const char quote = table[open];
    std::string text;
    // The text runs up to the next matching quote, or to the end of the file if there is none.
    for (std::size_t at = open + 1; at < table.size() && table[at] != quote; ++at) {
        // Only inside double quotes does a backslash escape the next character, so `"a \"b\""`
        // reads as `a "b"`. Single-quoted text is taken as it stands.
        if (quote == '"' && table[at] == '\\') {
            ++at;
        }
        text += table[at];
    }
    return text;
}

// A language has a table exactly when its file exists under tools/messages/.
bool hasTable(const DemoTree& tree, const std::string& language) {
    return fileExists(tree.shipped() + "/tools/messages/" + language + ".sh");
}

// The variables of a desktop with these settings (an empty one reads as unset).
std::map<std::string, std::string> desktop(const LanguageSettings& settings) {
    // All four keys are always present, so the desktop's own values for them never reach the
    // build.
    return {{"LANGUAGE", settings.language},
            {"LC_ALL", settings.lcAll},
            {"LC_MESSAGES", settings.lcMessages},
            {"LANG", settings.lang}};
}

// If the output has no newline, rfind gives npos, and npos + 1 wraps to 0, so the whole text is
// returned. For "A\nB\n" the result is "B".
std::string lastLine(std::string output) {
    if (!output.empty() && output.back() == '\n') {
        output.pop_back();
    }
    return output.substr(output.rfind('\n') + 1);
}

} // namespace

// Each case is checked twice: once through the launcher's own choice of translation, and once
// through the build script's first and last lines. Both must name the same table.
TEST(DemoTreeMessages, FollowTheLanguageTheLauncherWouldChoose) {
    const struct {
        LanguageSettings settings; // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        std::string table;         // the table used; none for English
    } cases[] = {
        {{"", "", "", "de_DE.UTF-8"}, "de"},
        {{"", "", "fr_FR.UTF-8", "de_DE.UTF-8"}, "fr"},
        {{"", "ja_JP.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8"}, "ja"},
        {{"es:fr", "", "", "de_DE.UTF-8"}, "es"},
        {{"eo:nl_BE:de", "", "", "de_DE.UTF-8"}, "nl"},
        {{"::ru::", "", "", "de_DE.UTF-8"}, "ru"},
        {{":", "", "", "tr_TR.UTF-8"}, "tr"},
        {{"", "", "", "it_IT.UTF-8@euro"}, "it"},
        {{"", "", "", "pl_PL.UTF-8"}, "pl"},
        {{"", "", "", "ko_KR.UTF-8"}, "ko"},
        {{"", "", "", "uk_UA.UTF-8"}, "uk"},
        {{"", "", "", "sv_FI.UTF-8"}, "sv"},
        {{"", "", "", "pt_BR.UTF-8"}, "pt_BR"},
        {{"", "", "", "pt_PT.UTF-8"}, ""},
        {{"pt_PT:pt_BR", "", "", "pt_PT.UTF-8"}, "pt_BR"},
        {{"", "", "", "zh_CN.UTF-8"}, "zh_CN"},
        {{"zh_Hans", "", "", "en_US.UTF-8"}, "zh_CN"},
        {{"", "", "", "zh_SG.UTF-8"}, "zh_CN"},
        {{"", "", "", "zh_TW.UTF-8"}, ""},
        // In the C locale, also when nothing is set, LANGUAGE is not read.
        {{"de", "", "", "C"}, ""},
        {{"de", "POSIX", "", "fr_FR.UTF-8"}, ""},
        {{"de", "", "", ""}, ""},
        {{"de", "", "", "C.UTF-8"}, "de"},
        // English, or the C locale, in the list ends it.
        {{"en_GB:de", "", "", "de_DE.UTF-8"}, ""},
        {{"C:de", "", "", "de_DE.UTF-8"}, ""},
        {{"eo", "", "", "eo.UTF-8"}, ""},
    };
    // One staged tree serves every case and every translated language below.
    DemoTree tree;
    ASSERT_TRUE(tree.stage());
    // The launcher's choice is made against the tables this shipped tree actually holds, not a
    // fixed list.
    const auto tableExists = [&](const std::string& name) { return hasTable(tree, name); };
    const auto expectSpoken = [&](const LanguageSettings& settings, const std::string& table) {
        const std::string where = "LANGUAGE=" + settings.language + " LC_ALL=" + settings.lcAll +
                                  " LC_MESSAGES=" + settings.lcMessages + " LANG=" + settings.lang;
        // An empty expected table means the launcher keeps English.
        EXPECT_EQ(chosenTranslation(preferredLanguages(settings), tableExists), table) << where;
        // The build stops at its second step, for want of a C compiler.
        auto environment = desktop(settings);
        // A compiler path that cannot exist makes every run fail the same way after its first step
        // line.
        environment["CC"] = "/nonexistent/cc";
        const auto run = tree.build(environment);
        EXPECT_EQ(run.status, 1) << where;
        // With an empty table name, tableText reads the English messages.sh, so English cases are
        // checked the same way as translated ones.
        EXPECT_TRUE(run.output.starts_with("STEP " + tableText(tree, table, "step_game") + "\n"))
            << where << "\n"
            << run.output;
        // The table's text holds a %s placeholder, and the script fills it with the CC path it
        // looked for.
        std::string error = tableText(tree, table, "error_no_compiler");
        error.replace(error.find("%s"), 2, "/nonexistent/cc");
        EXPECT_EQ(lastLine(run.output), "ERROR " + error) << where;
    };
    for (const auto& c : cases) {
        expectSpoken(c.settings, c.table);
    }
    // Every language of the launcher has a table, found by its own name.
    for (const std::string& language : translatedLanguages()) {
        ASSERT_TRUE(hasTable(tree, language)) << language;
        // A table that merely copies the English step text fails here, even though the file
        // exists.
        EXPECT_NE(tableText(tree, language, "step_game"), tableText(tree, "", "step_game"))
            << language;
        // LANG=C.UTF-8 still lets LANGUAGE be read, as the "de" case with C.UTF-8 above shows. So
        // each language is reached by its own name alone.
        expectSpoken({language, "", "", "C.UTF-8"}, language);
    }
}

TEST(DemoTreeMessages, ExplainFailuresInThePlayersLanguage) {
    // Each case prepares the tree and returns the build's environment.
    using Prepare = std::function<std::map<std::string, std::string>(const DemoTree&)>;
    const struct {
        const char* language; // LANGUAGE, with LANG=C.UTF-8
        Prepare prepare;
        std::vector<std::string> message; // the ERROR line's start, then other parts of it
    } cases[] = {
        {"de",
         [](const DemoTree&) -> std::map<std::string, std::string> {
             // A compiler path that does not exist ends the build at its compiler step.
             return {{"CC", "/nonexistent/cc"}};
         },
         {"Kein C-Compiler gefunden (gesucht wurde „/nonexistent/cc“). Installieren Sie einen "
          "mit: sudo apt install build-essential (Debian, Ubuntu) oder sudo dnf install gcc "
          "(Fedora), oder setzen Sie CC, und erstellen Sie das Spiel erneut."}},
        {"fr",
         [](const DemoTree& tree) -> std::map<std::string, std::string> {
             const std::string source = tree.shipped() + "/game/options.c";
             // Appending a function with a bare `return }` makes the compile stage fail on
             // game/options.c.
             writeFile(source, readFile(source) + "int broken(void) { return }\n");
             return {};
         },
         {"La compilation du jeu a échoué\u00a0: game/options.c:", " error: ",
          ". Le journal de compilation contient les messages du compilateur."}},
        {"ja",
         [](const DemoTree&) -> std::map<std::string, std::string> {
             // The linker is asked for a library that no system has.
             return {{"LDFLAGS", "-ltarnveil-missing"}};
         },
         {"ゲームのリンクに失敗しました：", "cannot find -ltarnveil-missing",
          "。リンカのメッセージはビルドログにあります。LDFLAGSを確認するか"}},
        {"zh_CN",
         [](const DemoTree& tree) -> std::map<std::string, std::string> {
             // The build's PATH has no python3, so the environment cannot be made.
             return {{"PATH", tree.programsWithout({"python3"})}};
         },
         {"未找到 python3。请使用 sudo apt install python3 python3-venv（Debian、Ubuntu）或 "
          "sudo dnf install python3（Fedora）安装，然后重新构建。"}},
        {"ru",
         [](const DemoTree&) -> std::map<std::string, std::string> {
             // The size variable accepts only small or full, or being unset.
             return {{"TARNVEIL_DEMO_SIZE", "huge"}};
         },
         {"TARNVEIL_DEMO_SIZE имеет значение «huge»; задайте small или full"}},
    };
    for (const auto& c : cases) {
        DemoTree tree;
        auto environment = c.prepare(tree);
        // std::map::merge only adds keys the map lacks, so a variable set by prepare wins over the
        // desktop's. None of the cases set the four language variables themselves.
        environment.merge(desktop({c.language, "", "", "C.UTF-8"}));
        ASSERT_TRUE(tree.stage()) << c.language;
        const auto run = tree.build(environment);
        EXPECT_EQ(run.status, 1) << c.language;
        const std::string error = lastLine(run.output);
        EXPECT_TRUE(error.starts_with("ERROR " + c.message.front())) << c.language << "\n"
                                                                     << run.output;
        // The first part is checked again here; the starts_with check above alone would not show
        // which later part is missing.
        for (const std::string& part : c.message) {
            EXPECT_NE(error.find(part), std::string::npos) << c.language << ": " << part << "\n"
                                                           << error;
        }
    }
}

TEST(DemoTreeMessages, NameEveryStepOfABuildInThePlayersLanguage) {
    DemoTree tree;
    ASSERT_TRUE(tree.stage());
    // Only LANG is set, and sv_SE.UTF-8 selects the Swedish table.
    const auto run = tree.build(desktop({"", "", "", "sv_SE.UTF-8"}));
    ASSERT_EQ(run.status, 0) << run.output;
    // Each search starts where the previous step line was found, so the steps must appear in this
    // order and not merely somewhere.
    std::size_t stage = 0;
    for (const char* line :
         {"Kontrollerar spelet", "Letar efter en C-kompilator", "Förbereder verktygen",
          "Omkompilerar spelets kod", "Kompilerar spelet", "Länkar", "Slutför programpaketet"}) {
        stage = run.output.find("STEP " + std::string(line) + "\n", stage);
        ASSERT_NE(stage, std::string::npos) << line << "\n" << run.output;
    }
    // The compile's progress is counted as in English.
    const std::string progress = progressOfStage(run.output, "Kompilerar spelet");
    // Finding the compile stage by its Swedish name and reading a count from its "PROGRESS 0 "
    // line shows the translated stage still reports its file total.
    EXPECT_FALSE(restOfLine(progress, "PROGRESS 0 ").empty()) << run.output;
}

TEST(DemoTreeMessages, TheRecompilerNamesAnUnreadableExecutableInTheScriptsLanguage) {
    DemoTree tree;
    // The file is never created, and the space in its name checks that the path reaches the
    // message whole.
    const std::string missing = tree.root() + "/no such executable";
    const auto recompile = [&](const std::vector<std::string>& language) {
        std::vector<std::string> arguments = {"-m", "tarnveil_recomp", missing, tree.root()};
        // The language options, if any, come after the executable and the output folder.
        arguments.insert(arguments.end(), language.begin(), language.end());
        return outputOf("python3", arguments, tree.shipped() + "/tools");
    };
    const std::string english =
        "ERROR Cannot read the game's executable \"" + missing +
        "\": No such file or directory. Check that you may read it, or let Steam verify the "
        "game's files, and build again.\n";
    // Giving no option and giving an empty language must both produce the same English line.
    EXPECT_EQ(recompile({}), english);
    EXPECT_EQ(recompile({"--language", ""}), english);
    EXPECT_EQ(recompile({"--language", "de"}),
              "ERROR Die ausführbare Datei des Spiels „" + missing +
                  "“ kann nicht gelesen werden: No such file or directory. Prüfen Sie, ob Sie sie "
                  "lesen dürfen, oder lassen Sie Steam die Spieldateien überprüfen, und erstellen "
                  "Sie das Spiel erneut.\n");
    // Each translated message keeps the ERROR prefix, the path and the system's own untranslated
    // error text. It must still differ from the English message.
    for (const std::string& language : translatedLanguages()) {
        const std::string message = recompile({"--language", language});
        EXPECT_TRUE(message.starts_with("ERROR ")) << language << ": " << message;
        EXPECT_NE(message.find(missing), std::string::npos) << language << ": " << message;
        EXPECT_NE(message.find("No such file or directory"), std::string::npos)
            << language << ": " << message;
        EXPECT_NE(message, english) << language;
    }
}
