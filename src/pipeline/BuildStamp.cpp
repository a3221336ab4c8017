/*
 * Converts build stamps to and from their one-line text and reads and atomically writes them as
 * files. Also reads the shipped tree's version, which a stamp carries.
 */
#include "pipeline/BuildStamp.h"

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/TrimAndCompare.h"

bool BuildStamp::operator==(const BuildStamp& other) const {
    return gameDigest == other.gameDigest && canonicallyEqual(version, other.version);
}

std::string buildStampText(const BuildStamp& stamp) {
    return stamp.version + " " + stamp.gameDigest;
}

std::optional<BuildStamp> buildStampFromText(std::string_view text) {
    // The last space splits version from digest, so the version may itself hold spaces: "1.2 beta
    // abc123" gives version "1.2 beta" and digest "abc123"; text without a space names no build.
    const auto space = text.rfind(' ');
    if (space == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view digest = text.substr(space + 1);
    // A digest that is empty or holds a tab or line break is refused, so "1.2 abc\n" names no
    // build.
    if (digest.empty() || digest.find_first_of(" \t\n\v\f\r") != std::string_view::npos) {
        return std::nullopt;
    }
    return BuildStamp{std::string(text.substr(0, space)), std::string(digest)};
}

std::optional<BuildStamp> readBuildStamp(const std::string& path) {
    const auto text = readUtf8File(path);
    return text ? buildStampFromText(*text) : std::nullopt;
}

std::optional<Failure> writeBuildStamp(const std::string& path, const BuildStamp& stamp) {
    return writeFileAtomically(path, buildStampText(stamp));
}

std::string shippedSourcesVersion(const std::string& shippedTree) {
    const auto text = readUtf8File(joinPath(shippedTree, versionFileRel));
    return text ? trimWhitespaceAndLineBreaks(*text) : std::string("dev");
}
