#pragma once

#include "platform/Failure.h"

#include <optional>
#include <string>
#include <string_view>

// What a successful build was made from: the version of the shipped sources and the digest of the
// game. The build leaves it in the stamp file; a build is current while the stamp names the
// version shipped now and the digest of the game checked now.
//
// The file holds the version, one space and the digest (no space in it), nothing before and
// nothing after, not even a line break. A text that does not read exactly so names no build.

// The shipped source tree's version file, in the tree.
inline constexpr const char* versionFileRel = "VERSION";

struct BuildStamp {
    std::string version;
    std::string gameDigest;
    // Two stamps name the same build when their versions are canonically equivalent (the same
    // text in another Unicode normal form) and their digests are equal.
    bool operator==(const BuildStamp& other) const;
};

std::string buildStampText(const BuildStamp& stamp);
std::optional<BuildStamp> buildStampFromText(std::string_view text);

// The stamp in the file at `path`; nothing when it cannot be read or names no build.
std::optional<BuildStamp> readBuildStamp(const std::string& path);
// Replaces the file at `path` with `stamp` atomically; a write that fails says why and leaves the
// file as it was.
[[nodiscard]] std::optional<Failure> writeBuildStamp(const std::string& path,
                                                     const BuildStamp& stamp);

// The version of the shipped source tree at `shippedTree`: its VERSION file without surrounding
// blanks and line breaks, or "dev" when the file cannot be read.
std::string shippedSourcesVersion(const std::string& shippedTree);
