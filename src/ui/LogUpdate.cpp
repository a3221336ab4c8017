#include "ui/LogUpdate.h"

#include <algorithm>

namespace {

constexpr std::size_t probeLength = 64;

} // namespace

LogUpdate logUpdate(std::string_view shown, std::string_view current) {
    if (current == shown) {
        return {};
    }
    if (current.starts_with(shown)) {
        return {LogUpdate::Kind::edit, 0, shown.size()};
    }
    // Find the shortest front of the shown text whose removal leaves a beginning of the current
    // text; its first bytes have to be found in the shown text for that.
    if (!current.empty()) {
        const std::string_view probe = current.substr(0, std::min(probeLength, current.size()));
        for (std::size_t drop = shown.find(probe, 1); drop != std::string_view::npos;
             drop = shown.find(probe, drop + 1)) {
            const std::string_view kept = shown.substr(drop);
            if (current.starts_with(kept)) {
                return {LogUpdate::Kind::edit, drop, kept.size()};
            }
        }
    }
    return {LogUpdate::Kind::replace, 0, 0};
}
