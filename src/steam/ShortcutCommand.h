#pragma once

#include <string>
#include <string_view>
#include <vector>

// What a Steam shortcut starts. Steam hands its Exe and then its LaunchOptions to a shell, which
// splits them into words; Flathub's Steam starts a program outside its sandbox through
// `flatpak-spawn [OPTION…] PROGRAM [ARGUMENT…]`, so that the program is the one it names.
struct ShortcutCommand {
    std::string program;                // as the shell reads it: quotes and escapes undone
    std::vector<std::string> arguments; // the words after it
};

// The command of a shortcut whose Exe field holds `exe` and LaunchOptions `launchOptions`.
ShortcutCommand shortcutCommand(std::string_view exe, std::string_view launchOptions);

// Whether `command` starts the program `ours` starts, wherever it was installed (a program of the
// same file name), and gives it every argument `ours` gives it, among any others.
bool startsTheSameProgram(const ShortcutCommand& command, const ShortcutCommand& ours);
