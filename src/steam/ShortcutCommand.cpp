/*
 * Turns a shortcut's Exe and LaunchOptions into the program and arguments a shell would run, and
 * compares two such commands. shellWords splits each field without expanding anything.
 * shortcutCommand joins the two word lists and looks past a leading flatpak-spawn and its options.
 * startsTheSameProgram matches programs by file name and requires our arguments.
 */
#include "steam/ShortcutCommand.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// The words a POSIX shell splits `text` into, without expanding anything: blanks part them,
// single quotes keep every character, double quotes keep blanks, a backslash keeps the next
// character (within double quotes only ", \, $ and `).
std::vector<std::string> shellWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        // Only space, tab and newline part words, so a quoted blank stays inside its word.
        if (isBlank(c)) {
            if (inWord) {
                words.push_back(std::move(word));
                word.clear();
                inWord = false;
            }
            continue;
        }
        // Set even for an empty quote pair, so '' yields an empty word.
        inWord = true;
        if (c == '\'') {
            const std::size_t end = text.find('\'', at + 1);
            // An unclosed single quote keeps everything to the end of the text, since substr with
            // npos takes the rest.
            word += text.substr(at + 1, end == std::string_view::npos ? end : end - at - 1);
            at = end == std::string_view::npos ? text.size() : end;
        } else if (c == '"') {
            for (++at; at < text.size() && text[at] != '"'; ++at) {
                const bool escapes =
                    text[at] == '\\' && at + 1 < text.size() &&
                    std::string_view("\"\\$`").find(text[at + 1]) != std::string_view::npos;
                // Inside double quotes, a backslash before any other character is kept as it is:
                // "a\b" stays a\b.
                at += escapes ? 1 : 0;
                word += text[at];
            }
        } else if (c == '\\' && at + 1 < text.size()) {
            word += text[++at];
        } else {
            word += c;
        }
    }
    if (inWord) {
        words.push_back(std::move(word));
    }
    return words;
}

std::string_view fileName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace

ShortcutCommand shortcutCommand(std::string_view exe, std::string_view launchOptions) {
    std::vector<std::string> words = shellWords(exe);
    for (std::string& word : shellWords(launchOptions)) {
        words.push_back(std::move(word));
    }
    auto program = words.begin();
    // E.g. flatpak-spawn --host /usr/bin/app --x gives the program /usr/bin/app with the argument
    // --x.
    if (program != words.end() && fileName(*program) == "flatpak-spawn") {
        ++program;
        while (program != words.end() && program->starts_with('-')) {
            ++program;
        }
    }
    if (program == words.end()) {
        // No words at all, or flatpak-spawn followed only by options, gives an empty program.
        return {};
    }
    return {std::move(*program), std::vector<std::string>(program + 1, words.end())};
}

bool startsTheSameProgram(const ShortcutCommand& command, const ShortcutCommand& ours) {
    const auto given = [&](const std::string& argument) {
        return std::find(command.arguments.begin(), command.arguments.end(), argument) !=
               command.arguments.end();
    };
    // Arguments are looked for anywhere and in any order: ours /usr/bin/l --steam matches
    // /home/u/l -v --steam. An empty ours.program never matches.
    return !ours.program.empty() && fileName(command.program) == fileName(ours.program) &&
           std::all_of(ours.arguments.begin(), ours.arguments.end(), given);
}
