/*
 * Checks shared by the translation tests, each reporting through non-fatal gtest expectations so
 * one bad entry does not stop the rest. expectNamesAndShapeKept compares what a translation must
 * carry over unchanged, using placeholdersOf, endsWith and edgeBlanks, and expectTypography checks
 * marks against quotationMarks and the sentence ending. filesNamed turns file names into sorted
 * language codes for comparison with the build's list.
 */
#include "TranslationChecks.h"

#include <QChar>
#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace {

// Returns one space per leading or trailing ASCII space, so comparing results compares counts; a
// tab or no-break space stops the count. For "  Wait " it gives two spaces at the start and one at
// the end.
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

// Languages written in Chinese characters: full-width brackets and their own full stop.
bool writtenInHanzi(const std::string& language) {
    return language == "ja" || language == "zh_CN";
}

} // namespace

bool endsWith(const std::string& text, const std::string& end) {
    // The size check keeps the offset from wrapping below zero; an empty end always matches.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::vector<std::string> placeholdersOf(const std::string& text) {
    std::vector<std::string> found;
    // Digits match greedily, so %10 is one placeholder, not %1 followed by 0.
    const std::regex placeholder("%(L?([0-9]+|n)|s)");
    for (auto at = std::sregex_iterator(text.begin(), text.end(), placeholder);
         at != std::sregex_iterator(); ++at) {
        found.push_back(at->str());
    }
    // Sorting lets a translation reorder %2 and %1, while duplicates stay, so a repeated
    // placeholder must repeat.
    std::sort(found.begin(), found.end());
    return found;
}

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

void expectNamesAndShapeKept(const std::string& language, const std::string& source,
                             const std::string& translation) {
    static const std::string names[] = {
        "Tarnveil Zozezo", "Tarnveil Remastered", "Steam", "Apple", "Metal", "OpenGL", "16:9",
        "SHA-256",
        // Commands, settings and system messages the build's messages name.
        "sudo apt install build-essential", "sudo apt install python3 python3-venv",
        "sudo apt install python3-venv", "sudo dnf install gcc", "sudo dnf install python3",
        "sudo dnf install make", "ls -l", "CC", "CFLAGS", "LDFLAGS", "TARNVEIL_DEMO_SIZE",
        "No space left on device", "Info.plist", "python3", "ninja", "venv"};
    const std::string where = language + ": " + source;
    for (const std::string& name : names) {
        // Names are found as substrings, so a command and each shorter name inside it are all
        // required.
        if (source.find(name) != std::string::npos) {
            EXPECT_NE(translation.find(name), std::string::npos) << where << " loses " << name;
        }
    }
    EXPECT_EQ(placeholdersOf(translation), placeholdersOf(source)) << where;
    // Checked in both directions: a translation may neither drop nor add a closing ellipsis.
    EXPECT_EQ(endsWith(translation, "\u2026"), endsWith(source, "\u2026")) << where;
    EXPECT_EQ(edgeBlanks(translation, false), edgeBlanks(source, false)) << where;
    EXPECT_EQ(edgeBlanks(translation, true), edgeBlanks(source, true)) << where;
}

void expectTypography(const std::string& language, const std::string& source,
                      const std::string& text) {
    static const QString anyQuotationMark = QStringLiteral("“”„«»「」『』‘‚‹›");
    const QString& marks = quotationMarks().at(language);
    const std::string where = language + ": " + text;
    EXPECT_EQ(text.find_first_of("\"'"), std::string::npos) << where;
    EXPECT_EQ(text.find("..."), std::string::npos) << where;
    // Any known quotation mark must be one of the language's; ‹ and › are in no language's set, so
    // they always fail.
    for (const QChar mark : QString::fromStdString(text)) {
        EXPECT_TRUE(!anyQuotationMark.contains(mark) || marks.contains(mark))
            << where << ": " << QString(mark).toStdString();
    }
    if (writtenInHanzi(language)) {
        // Full-width brackets, and the full stop 。 where a sentence ends.
        EXPECT_EQ(text.find_first_of("()"), std::string::npos) << where;
        // Here an ASCII full stop cannot stand in for 。 when the source ends a sentence.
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
        // Flags ; ! ? » at the start or after anything but the two no-break spaces, a colon
        // likewise unless a digit precedes it, and « followed by such a character: "Attention!"
        // fails, "16:9" passes.
        EXPECT_FALSE(bare.match(QString::fromStdString(text)).hasMatch()) << where;
    }
}

std::vector<std::string> filesNamed(const char* folder, const QString& stem,
                                    const QString& suffix) {
    std::vector<std::string> names;
    for (const QString& file :
         QDir(QString::fromUtf8(folder)).entryList({stem + QLatin1Char('*') + suffix})) {
        // With stem "tarnveil-launcher_" and suffix ".ts", the file "tarnveil-launcher_de.ts"
        // gives "de".
        names.push_back(file.mid(stem.size()).chopped(suffix.size()).toStdString());
    }
    return sorted(names);
}

std::vector<std::string> sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}
