#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The build's output lines as the launcher keeps them for the user, bounded in user-perceived
// characters: once the log grows past `buildLogLimit`, it is cut to its last `buildLogKept`.
inline constexpr std::size_t buildLogLimit = 200000;
inline constexpr std::size_t buildLogKept = 100000;
// Characters are usually a few bytes each, but a letter may carry any number of combining marks.
// So the log is bounded in bytes as well: past `buildLogByteLimit` it keeps its last
// `buildLogBytesKept` bytes, from the first code point there. The bound lies above what
// `buildLogLimit` characters take even when every one is a long emoji sequence (about 25 bytes),
// so only such marks ever reach it.
inline constexpr std::size_t buildLogByteLimit = std::size_t{8} * 1024 * 1024;
inline constexpr std::size_t buildLogBytesKept = buildLogByteLimit / 2;

// Appends `line` and a line feed to `log`. `characters` holds the log's length in characters and
// is kept up to date; only the new line is counted, so a long build costs time in proportion to
// its output, and a cut happens at most once per `buildLogKept` characters.
void appendToBuildLog(std::string& log, std::size_t& characters, std::string_view line);

// The log an earlier build left in its file (`build.log`), for a window opened after it: the
// file's text, only its last `buildLogBytesKept` bytes from a line's start when it is longer than
// `buildLogByteLimit`, and when it was last written.
struct EarlierBuildLog {
    std::string text;
    std::chrono::system_clock::time_point writtenAt;
};

// The log in the file at `path`; nothing when there is none, it is empty or cannot be read.
std::optional<EarlierBuildLog> readEarlierBuildLog(const std::string& path);
