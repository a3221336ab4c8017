#pragma once

#include <optional>
#include <string_view>

// The build script's output line protocol. A line that begins with "STEP " announces a stage (the
// rest is its title), "PROGRESS " reports done and total of the stage, "ERROR " gives the message
// to show if the build fails. Prefixes are case-sensitive and include their space, which must be a
// character of its own (a space carrying a combining mark is no space); any other line is only
// logged.
struct OutputLine {
    enum class Kind { step, progress, error, other };
    Kind kind = Kind::other;
    // For a step its title, for an error its message; views into the interpreted line.
    std::string_view text;
    // For progress: done ÷ total, when the line holds exactly two numbers and the total is
    // greater than 0; nothing otherwise (the line then changes no progress).
    std::optional<double> fraction;
};

OutputLine interpretOutputLine(std::string_view line);

// The pieces of `line` between spaces (U+0020 only) that are each one real number, divided first
// by second, when there are exactly two and the second is greater than 0. Numbers are read the
// same under every locale.
std::optional<double> progressFraction(std::string_view line);
