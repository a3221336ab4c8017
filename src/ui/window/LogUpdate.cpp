#include "ui/window/LogUpdate.h"

#include <algorithm>

namespace {

constexpr std::size_t probeLength = 64;

// A carriage return and the line feed right after it are one line break in the view; an edit
// cannot cut between them.
bool cutsLineBreak(std::string_view text, std::size_t at) {
    return at > 0 && at < text.size() && text[at - 1] == '\r' && text[at] == '\n';
}

LogUpdate edit(std::string_view shown, std::string_view current, std::size_t drop) {
    const std::size_t appendFrom = shown.size() - drop;
    if (cutsLineBreak(shown, drop) || cutsLineBreak(current, appendFrom)) {
        return {LogUpdate::Kind::replace, 0, 0};
    }
    return {LogUpdate::Kind::edit, drop, appendFrom};
}

} // namespace

LogUpdate logUpdate(std::string_view shown, std::string_view current) {
    if (current == shown) {
        return {};
    }
    if (current.starts_with(shown)) {
        return edit(shown, current, 0);
    }
    // Find the shortest front of the shown text whose removal leaves a beginning of the current
    // text; its first bytes have to be found in the shown text for that.
    if (!current.empty()) {
        const std::string_view probe = current.substr(0, std::min(probeLength, current.size()));
        for (std::size_t drop = shown.find(probe, 1); drop != std::string_view::npos;
             drop = shown.find(probe, drop + 1)) {
            if (current.starts_with(shown.substr(drop))) {
                return edit(shown, current, drop);
            }
        }
    }
    return {LogUpdate::Kind::replace, 0, 0};
}
