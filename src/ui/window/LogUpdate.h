#pragma once

#include <cstddef>
#include <string_view>

// How to bring a shown log up to date with the current one without rebuilding it: the current
// log is usually the shown one with lines added at the end, and now and then, when the log is
// capped, also with its beginning dropped.
struct LogUpdate {
    enum class Kind {
        unchanged,
        edit,    // drop `dropBytes` from the front of the shown text, then append the rest; never
                 // between a carriage return and the line feed after it
        replace, // show the current text instead
    };
    Kind kind = Kind::unchanged;
    std::size_t dropBytes = 0;
    std::size_t appendFrom = 0; // where in the current text the part to append begins

    bool operator==(const LogUpdate&) const = default;
};

LogUpdate logUpdate(std::string_view shown, std::string_view current);
