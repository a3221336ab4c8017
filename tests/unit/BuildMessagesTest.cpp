// The demo build script's message tables as a careful translator leaves them: one for each of the
// launcher's languages (tools/messages/<language>.sh), each giving every message of the English
// table (tools/messages.sh) and no other, with its %s, the commands and settings it names, the
// language's typography, and nothing the shell would read as more than text.

#include "TranslatedLanguages.h"
#include "TranslationChecks.h"

#include <QFile>
#include <QString>
#include <QTextStream>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

const char* const tools = TARNVEIL_DEMO_TREE "/tools";

// The assignments of a table, name to text, in their order. English texts are in double quotes
// (with \" for a quote), translations in single quotes.
std::vector<std::pair<std::string, std::string>> tableOf(const std::string& path) {
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    std::vector<std::pair<std::string, std::string>> texts;
    QTextStream lines(&file);
    for (QString line; lines.readLineInto(&line);) {
        const std::string assignment = line.toStdString();
        const std::size_t equals = assignment.find("='") != std::string::npos
                                       ? assignment.find("='")
                                       : assignment.find("=\"");
        if (equals == std::string::npos || assignment.find(' ') < equals) {
            continue;
        }
        const char quote = assignment[equals + 1];
        std::string text;
        for (std::size_t at = equals + 2; at < assignment.size() && assignment[at] != quote; ++at) {
            if (quote == '"' && assignment[at] == '\\') {
                ++at;
            }
            text += assignment[at];
        }
        texts.emplace_back(assignment.substr(0, equals), text);
    }
    return texts;
}

std::map<std::string, std::string> english() {
    const auto table = tableOf(std::string(tools) + "/messages.sh");
    return {table.begin(), table.end()};
}

bool isPunctuation(const std::string& name) {
    return name == "detail_lead" || name == "advice_lead";
}

} // namespace

TEST(BuildMessages, HaveATableForEachLanguageGivingEveryMessage) {
    EXPECT_EQ(
        filesNamed((std::string(tools) + "/messages").c_str(), QString(), QStringLiteral(".sh")),
        sorted(translatedLanguages()));
    const auto source = english();
    ASSERT_GT(source.size(), 20U);
    for (const std::string& language : translatedLanguages()) {
        const auto table = tableOf(std::string(tools) + "/messages/" + language + ".sh");
        std::map<std::string, std::string> texts;
        for (const auto& [name, text] : table) {
            EXPECT_TRUE(source.contains(name)) << language << ": " << name << " is no message";
            EXPECT_TRUE(texts.emplace(name, text).second) << language << ": " << name << " twice";
            EXPECT_FALSE(text.empty()) << language << ": " << name;
        }
        for (const auto& [name, text] : source) {
            EXPECT_TRUE(texts.contains(name)) << language << " lacks " << name;
        }
    }
}

TEST(BuildMessages, KeepPlaceholdersCommandsAndTheLanguagesTypography) {
    const auto source = english();
    for (const std::string& language : translatedLanguages()) {
        for (const auto& [name, text] :
             tableOf(std::string(tools) + "/messages/" + language + ".sh")) {
            if (!source.contains(name)) {
                continue;
            }
            // Text for the shell to print as it is, in single quotes: no quote, no backslash.
            EXPECT_EQ(text.find_first_of("'\"\\`$"), std::string::npos) << language << ": " << name;
            if (isPunctuation(name)) {
                continue;
            }
            expectNamesAndShapeKept(language, source.at(name), text);
            expectTypography(language, source.at(name), text);
        }
    }
}
