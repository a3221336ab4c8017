// The translation files as a careful translator leaves them: names kept, the shape of each text
// kept (its placeholders, its ellipsis, its blanks at either end), and each language's
// typography instead of typewriter marks.

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace {

struct Message {
    std::string source;
    std::string translation;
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
        } else if (reader.name() == QLatin1String("source")) {
            messages.back().source = reader.readElementText().toStdString();
        } else if (reader.name() == QLatin1String("translation")) {
            messages.back().translation = reader.readElementText().toStdString();
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_FALSE(messages.empty()) << language;
    return messages;
}

const std::vector<std::string> languages = {"de", "es", "fr", "ja"};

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

std::vector<std::string> placeholdersOf(const std::string& text) {
    std::vector<std::string> found;
    const std::regex placeholder("%[0-9]+");
    for (auto at = std::sregex_iterator(text.begin(), text.end(), placeholder);
         at != std::sregex_iterator(); ++at) {
        found.push_back(at->str());
    }
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

TEST(TranslationFiles, KeepNamesPlaceholdersEllipsesAndBlanks) {
    // Names of products, stores and standards stay as they are in every language.
    const std::string names[] = {
        "Tarnveil Zozezo", "Tarnveil Remastered", "Steam", "Apple", "Metal", "OpenGL", "16:9"};
    for (const std::string& language : languages) {
        for (const Message& message : messagesOf(language)) {
            const std::string where = language + ": " + message.source;
            ASSERT_FALSE(message.translation.empty()) << where;
            for (const std::string& name : names) {
                if (message.source.find(name) != std::string::npos) {
                    EXPECT_NE(message.translation.find(name), std::string::npos)
                        << where << " loses " << name;
                }
            }
            EXPECT_EQ(placeholdersOf(message.translation), placeholdersOf(message.source)) << where;
            EXPECT_EQ(endsWith(message.translation, "\u2026"), endsWith(message.source, "\u2026"))
                << where;
            EXPECT_EQ(edgeBlanks(message.translation, false), edgeBlanks(message.source, false))
                << where;
            EXPECT_EQ(edgeBlanks(message.translation, true), edgeBlanks(message.source, true))
                << where;
        }
    }
}

TEST(TranslationFiles, UseEachLanguagesTypography) {
    for (const std::string& language : languages) {
        for (const Message& message : messagesOf(language)) {
            const std::string& text = message.translation;
            const std::string where = language + ": " + text;
            // Typographic quotes, apostrophes and ellipses only.
            EXPECT_EQ(text.find_first_of("\"'"), std::string::npos) << where;
            EXPECT_EQ(text.find("..."), std::string::npos) << where;
            if (language == "ja") {
                // Full-width brackets, and the Japanese full stop where a sentence ends.
                EXPECT_EQ(text.find_first_of("()"), std::string::npos) << where;
                EXPECT_EQ(endsWith(text, "\u3002"), endsWith(message.source, ".")) << where;
            } else {
                EXPECT_EQ(endsWith(text, "."), endsWith(message.source, ".")) << where;
            }
            if (language == "fr") {
                // French sets a no-break space before ; ! ? and : (a ratio such as 16:9 aside).
                static const QRegularExpression bare(
                    QStringLiteral("(^|[^\\x{00A0}\\x{202F}])[;!?]|(^|[^\\x{00A0}\\x{202F}0-9]):"));
                EXPECT_FALSE(bare.match(QString::fromStdString(text)).hasMatch()) << where;
            }
        }
    }
}
