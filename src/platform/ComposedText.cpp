/*
 * Cuts a template into fixed pieces and numbered places, then goes one of two ways. It fills the
 * places with arguments, or it matches a finished text against the pieces to recover them. Both
 * directions use piecesOf, so a place is recognized alike in each.
 */
#include "platform/ComposedText.h"

#include <algorithm>

namespace {

// The number of the place at `at` in `format` (a "%" followed by a digit 1 to 9), or 0.
int placeAt(std::string_view format, std::size_t at) {
    // Only one digit counts: "%12" is place 1 followed by a literal "2", while "%0" and a final
    // "%" stay literal.
    if (at + 1 < format.size() && format[at] == '%' && format[at + 1] >= '1' &&
        format[at + 1] <= '9') {
        return format[at + 1] - '0';
    }
    return 0;
}

// The template cut into its fixed pieces and the numbers of the places between them: pieces has
// one more element than places.
struct Pieces {
    std::vector<std::string_view> fixed;
    std::vector<int> places;
};

Pieces piecesOf(std::string_view format) {
    Pieces pieces;
    std::size_t start = 0;
    for (std::size_t at = 0; at < format.size(); ++at) {
        if (const int place = placeAt(format, at)) {
            pieces.fixed.push_back(format.substr(start, at - start));
            pieces.places.push_back(place);
            // Skipping the digit lets "%1%2" yield an empty fixed piece between places 1 and 2.
            start = at + 2;
            ++at;
        }
    }
    pieces.fixed.push_back(format.substr(start));
    return pieces;
}

} // namespace

std::string composeText(std::string_view format,
                        std::initializer_list<std::string_view> arguments) {
    const Pieces pieces = piecesOf(format);
    std::string text(pieces.fixed.front());
    for (std::size_t i = 0; i < pieces.places.size(); ++i) {
        const auto index = static_cast<std::size_t>(pieces.places[i] - 1);
        // A place with no argument, such as %3 given two arguments, becomes empty text.
        if (index < arguments.size()) {
            text += *(arguments.begin() + index);
        }
        text += pieces.fixed[i + 1];
    }
    return text;
}

std::optional<std::vector<std::string>> composedArguments(std::string_view format,
                                                          std::string_view text) {
    const Pieces pieces = piecesOf(format);
    if (pieces.places.empty()) {
        // With no places the text must equal the template exactly, and the result is an empty
        // list.
        return text == format ? std::optional(std::vector<std::string>{}) : std::nullopt;
    }
    const std::string_view first = pieces.fixed.front();
    const std::string_view last = pieces.fixed.back();
    if (text.size() < first.size() + last.size() || !text.starts_with(first) ||
        !text.ends_with(last)) {
        return std::nullopt;
    }
    const std::string_view between =
        text.substr(first.size(), text.size() - first.size() - last.size());
    std::size_t at = 0;
    std::vector<std::string_view> found;
    for (std::size_t i = 1; i + 1 < pieces.fixed.size(); ++i) {
        const std::size_t end = between.find(pieces.fixed[i], at);
        // An empty fixed piece between two places, as in "%1%2", cannot show where one argument
        // ends, so such a template never matches.
        if (end == std::string_view::npos || pieces.fixed[i].empty()) {
            return std::nullopt;
        }
        found.push_back(between.substr(at, end - at));
        at = end + pieces.fixed[i].size();
    }
    found.push_back(between.substr(at));
    int highest = 0;
    for (const int place : pieces.places) {
        highest = std::max(highest, place);
    }
    // Places never used stay empty. A place used twice keeps the last value found: "%1-%1" against
    // "a-b" gives {"b"}.
    std::vector<std::string> arguments(static_cast<std::size_t>(highest));
    for (std::size_t i = 0; i < found.size(); ++i) {
        arguments[static_cast<std::size_t>(pieces.places[i] - 1)] = std::string(found[i]);
    }
    return arguments;
}
