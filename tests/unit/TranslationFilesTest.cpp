// The translation files as a careful translator leaves them, the window's (translations/*.ts) and
// the desktop entry's and AppStream metadata's (po/*.po): one of each for each of the launcher's
// languages, every entry translated (each plural form of a count), names kept, the shape of each
// text kept (its placeholders, its ellipsis, its blanks at either end, a keyword list's form),
// and each language's typography instead of typewriter marks.

#include "TranslatedLanguages.h"
#include "TranslationChecks.h"
#include "WindowTranslation.h"

#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

struct CatalogueEntry {
    std::string source;
    std::string translation;
};

// A text of a gettext catalogue, its quotes and escapes undone: `"a\"b"` reads a"b.
std::string unquoted(const QString& line) {
    std::string text;
    const std::string quoted = line.trimmed().toStdString();
    for (std::size_t at = 1; at + 1 < quoted.size(); ++at) {
        if (quoted[at] == '\\' && at + 2 < quoted.size()) {
            ++at;
            text += quoted[at] == 'n' ? '\n' : quoted[at] == 't' ? '\t' : quoted[at];
        } else {
            text += quoted[at];
        }
    }
    return text;
}

// The entries of po/<language>.po but its header.
std::vector<CatalogueEntry> catalogueOf(const std::string& language) {
    QFile file(QStringLiteral(TARNVEIL_CATALOGUES "/") + QString::fromStdString(language) +
               QStringLiteral(".po"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    std::vector<CatalogueEntry> entries;
    std::string* text = nullptr;
    QTextStream lines(&file);
    for (QString line; lines.readLineInto(&line);) {
        if (line.startsWith(QLatin1String("msgid "))) {
            entries.emplace_back();
            text = &entries.back().source;
            line.remove(0, 6);
        } else if (line.startsWith(QLatin1String("msgstr ")) && text != nullptr) {
            text = &entries.back().translation;
            line.remove(0, 7);
        } else if (!line.startsWith(QLatin1Char('"'))) {
            text = nullptr;
            continue;
        }
        if (text != nullptr) {
            *text += unquoted(line);
        }
    }
    if (!entries.empty() && entries.front().source.empty()) {
        entries.erase(entries.begin());
    }
    EXPECT_FALSE(entries.empty()) << language;
    return entries;
}

// How many plural forms a count takes in each language, as Qt's rules have them: one where a
// noun after a number does not change, three for the Slavic languages' few and many.
int pluralForms(const std::string& language) {
    static const std::map<std::string, int> forms = {{"ja", 1}, {"ko", 1}, {"zh_CN", 1}, {"tr", 1},
                                                     {"pl", 3}, {"ru", 3}, {"uk", 3}};
    const auto found = forms.find(language);
    return found == forms.end() ? 2 : found->second;
}

} // namespace

TEST(TranslationFiles, AreOnePerLanguageOfTheBuild) {
    const std::vector<std::string> languages = sorted(translatedLanguages());
    EXPECT_EQ(filesNamed(TARNVEIL_TRANSLATION_SOURCES, QStringLiteral("tarnveil-launcher_"),
                         QStringLiteral(".ts")),
              languages);
    EXPECT_EQ(filesNamed(TARNVEIL_CATALOGUES, QString(), QStringLiteral(".po")), languages);
    for (const std::string& language : languages) {
        EXPECT_EQ(quotationMarks().count(language), 1U) << language << " has no quotation marks";
    }
}

TEST(TranslationFiles, TranslateEveryEntryAndEveryPluralForm) {
    for (const std::string& language : translatedLanguages()) {
        for (const WindowTranslationEntry& message : windowTranslation(language)) {
            const std::string where = language + ": " + message.source;
            EXPECT_EQ(message.type, "") << where << " is " << message.type;
            const std::size_t forms =
                message.numerus ? static_cast<std::size_t>(pluralForms(language)) : 1;
            EXPECT_EQ(message.translations.size(), forms) << where;
            for (const std::string& translation : message.translations) {
                EXPECT_FALSE(translation.empty()) << where;
            }
        }
        for (const CatalogueEntry& entry : catalogueOf(language)) {
            EXPECT_FALSE(entry.translation.empty()) << language << ": " << entry.source;
        }
    }
}

TEST(TranslationFiles, KeepNamesPlaceholdersEllipsesAndBlanks) {
    for (const std::string& language : translatedLanguages()) {
        for (const WindowTranslationEntry& message : windowTranslation(language)) {
            for (const std::string& translation : message.translations) {
                expectNamesAndShapeKept(language, message.source, translation);
            }
        }
        for (const CatalogueEntry& entry : catalogueOf(language)) {
            expectNamesAndShapeKept(language, entry.source, entry.translation);
        }
    }
}

TEST(TranslationFiles, UseEachLanguagesTypography) {
    for (const std::string& language : translatedLanguages()) {
        for (const WindowTranslationEntry& message : windowTranslation(language)) {
            for (const std::string& translation : message.translations) {
                expectTypography(language, message.source, translation);
            }
        }
        for (const CatalogueEntry& entry : catalogueOf(language)) {
            // The desktop entry's keywords are a list, not a sentence (below).
            if (entry.source.find(';') == std::string::npos) {
                expectTypography(language, entry.source, entry.translation);
            }
        }
    }
}

TEST(TranslationFiles, KeepTheDesktopEntrysKeywordsAList) {
    // A list of words each ended by ";", with the names people search for first.
    const std::regex list("([^;]+;)+");
    for (const std::string& language : translatedLanguages()) {
        for (const CatalogueEntry& entry : catalogueOf(language)) {
            if (entry.source.find(';') == std::string::npos) {
                continue;
            }
            EXPECT_TRUE(std::regex_match(entry.translation, list)) << language;
            EXPECT_EQ(entry.translation.rfind("Tarnveil;Remastered;", 0), 0U) << language;
            EXPECT_NE(entry.translation.find(";Steam;"), std::string::npos) << language;
        }
    }
}
