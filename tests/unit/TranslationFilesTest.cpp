// The translation files as a careful translator leaves them, the window's (translations/*.ts) and
// the desktop entry's and AppStream metadata's (po/*.po): one of each for each of the launcher's
// languages, every entry translated (each plural form of a count), names kept, the shape of each
// text kept (its placeholders, its ellipsis, its blanks at either end, a keyword list's form),
// and each language's typography instead of typewriter marks.

#include "TranslatedLanguages.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

struct Message {
    std::string source;
    bool numerus = false;                  // a text with a count: one translation per plural form
    std::vector<std::string> translations; // the translation, or its plural forms
    std::string type;                      // the translation's type: "unfinished", "vanished", …
};

std::vector<Message> messagesOf(const std::string& language) {
    QFile file(QStringLiteral(TARNVEIL_TRANSLATION_SOURCES "/tarnveil-launcher_") +
               QString::fromStdString(language) + QStringLiteral(".ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    std::vector<Message> messages;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (reader.name() == QLatin1String("message")) {
            messages.emplace_back();
            messages.back().numerus =
                reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (reader.name() == QLatin1String("source")) {
            messages.back().source = reader.readElementText().toStdString();
        } else if (reader.name() == QLatin1String("translation")) {
            messages.back().type =
                reader.attributes().value(QLatin1String("type")).toString().toStdString();
            if (!messages.back().numerus) {
                messages.back().translations.push_back(reader.readElementText().toStdString());
            }
        } else if (reader.name() == QLatin1String("numerusform")) {
            messages.back().translations.push_back(reader.readElementText().toStdString());
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_FALSE(messages.empty()) << language;
    return messages;
}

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

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string edgeBlanks(const std::string& text, bool atEnd) {
    std::string blanks;
    if (atEnd) {
        for (auto at = text.rbegin(); at != text.rend() && *at == ' '; ++at) {
            blanks += ' ';
        }
    } else {
        for (auto at = text.begin(); at != text.end() && *at == ' '; ++at) {
            blanks += ' ';
        }
    }
    return blanks;
}

// The placeholders of a text, sorted: %1 to %99, a count's %n, and their forms in the locale's
// digits (%L1, %Ln).
std::vector<std::string> placeholdersOf(const std::string& text) {
    std::vector<std::string> found;
    const std::regex placeholder("%L?([0-9]+|n)");
    for (auto at = std::sregex_iterator(text.begin(), text.end(), placeholder);
         at != std::sregex_iterator(); ++at) {
        found.push_back(at->str());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// The quotation marks each language writes (the apostrophe ’ aside, which every language has).
const std::map<std::string, QString>& quotationMarks() {
    static const std::map<std::string, QString> marks = {
        {"de", QStringLiteral("„“‚‘")},   {"fr", QStringLiteral("«»“”")},
        {"es", QStringLiteral("«»“”")},   {"ja", QStringLiteral("「」『』")},
        {"pt_BR", QStringLiteral("“”‘")}, {"it", QStringLiteral("«»“”‘")},
        {"pl", QStringLiteral("„”«»")},   {"ru", QStringLiteral("«»„“")},
        {"uk", QStringLiteral("«»„“")},   {"zh_CN", QStringLiteral("“”‘")},
        {"ko", QStringLiteral("“”‘")},    {"nl", QStringLiteral("“”‘„")},
        {"tr", QStringLiteral("“”‘")},    {"sv", QStringLiteral("”")},
    };
    return marks;
}

// Languages written in Chinese characters: full-width brackets and their own full stop.
bool writtenInHanzi(const std::string& language) {
    return language == "ja" || language == "zh_CN";
}

// Names of products, stores and standards stay as they are in every language, and the shape of
// the text is kept: its placeholders, its ellipsis, its blanks at either end.
void expectNamesAndShapeKept(const std::string& language, const std::string& source,
                             const std::string& translation) {
    static const std::string names[] = {
        "Tarnveil Zozezo", "Tarnveil Remastered", "Steam", "Apple", "Metal", "OpenGL", "16:9",
        "SHA-256"};
    const std::string where = language + ": " + source;
    for (const std::string& name : names) {
        if (source.find(name) != std::string::npos) {
            EXPECT_NE(translation.find(name), std::string::npos) << where << " loses " << name;
        }
    }
    EXPECT_EQ(placeholdersOf(translation), placeholdersOf(source)) << where;
    EXPECT_EQ(endsWith(translation, "\u2026"), endsWith(source, "\u2026")) << where;
    EXPECT_EQ(edgeBlanks(translation, false), edgeBlanks(source, false)) << where;
    EXPECT_EQ(edgeBlanks(translation, true), edgeBlanks(source, true)) << where;
}

// Typographic quotes, apostrophes and ellipses only, the language's own quotation marks, and its
// full stop where the source ends a sentence.
void expectTypography(const std::string& language, const std::string& source,
                      const std::string& text) {
    static const QString anyQuotationMark = QStringLiteral("“”„«»「」『』‘‚‹›");
    const QString& marks = quotationMarks().at(language);
    const std::string where = language + ": " + text;
    EXPECT_EQ(text.find_first_of("\"'"), std::string::npos) << where;
    EXPECT_EQ(text.find("..."), std::string::npos) << where;
    for (const QChar mark : QString::fromStdString(text)) {
        EXPECT_TRUE(!anyQuotationMark.contains(mark) || marks.contains(mark))
            << where << ": " << QString(mark).toStdString();
    }
    if (writtenInHanzi(language)) {
        // Full-width brackets, and the full stop 。 where a sentence ends.
        EXPECT_EQ(text.find_first_of("()"), std::string::npos) << where;
        EXPECT_EQ(endsWith(text, "\u3002"), endsWith(source, ".")) << where;
    } else {
        EXPECT_EQ(endsWith(text, "."), endsWith(source, ".")) << where;
    }
    if (language == "fr") {
        // French sets a no-break space before ; ! ? : and » and after « (a ratio such as 16:9
        // aside).
        static const QRegularExpression bare(
            QStringLiteral("(^|[^\\x{00A0}\\x{202F}])[;!?»]|(^|[^\\x{00A0}\\x{202F}0-9]):|«[^"
                           "\\x{00A0}\\x{202F}]"));
        EXPECT_FALSE(bare.match(QString::fromStdString(text)).hasMatch()) << where;
    }
}

// The names of the files in `folder` that match `stem`*`suffix`, by what stands for the star.
std::vector<std::string> filesNamed(const char* folder, const QString& stem,
                                    const QString& suffix) {
    std::vector<std::string> names;
    for (const QString& file :
         QDir(QString::fromUtf8(folder)).entryList({stem + QLatin1Char('*') + suffix})) {
        names.push_back(file.mid(stem.size()).chopped(suffix.size()).toStdString());
    }
    return names;
}

std::vector<std::string> sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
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
        for (const Message& message : messagesOf(language)) {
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
        for (const Message& message : messagesOf(language)) {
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
        for (const Message& message : messagesOf(language)) {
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
