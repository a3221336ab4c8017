/*
 * Joins and splits slash-separated paths as text alone, never touching the file system.
 */
#include "platform/Paths.h"

std::string joinPath(std::string_view base, std::string_view relative) {
    if (base.empty()) {
        return std::string(relative);
    }
    while (base.size() > 1 && base.back() == '/') {
        base.remove_suffix(1);
    }
    std::string joined(base);
    // A base of slashes only trims to "/", which already ends in one: "//" joined with "a" gives
    // "/a".
    if (joined != "/") {
        joined += '/';
    }
    joined += relative;
    return joined;
}

std::string removeLastPathComponent(std::string_view path) {
    while (path.size() > 1 && path.back() == '/') {
        path.remove_suffix(1);
    }
    if (path == "/") {
        return "/";
    }
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return {};
    }
    // "/x" has its only slash at 0, so it yields "/" rather than empty text.
    if (slash == 0) {
        return "/";
    }
    return std::string(path.substr(0, slash));
}
