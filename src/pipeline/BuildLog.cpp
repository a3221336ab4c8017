#include "pipeline/BuildLog.h"

#include "platform/Characters.h"
#include "platform/Descriptor.h"
#include "platform/Files.h"
#include "platform/Utf8.h"

#include <sys/stat.h>
#include <unistd.h>

void appendToBuildLog(std::string& log, std::size_t& characters, std::string_view line) {
    // The log ends with a line feed, after which a new character always begins, and the new
    // line feed joins the line only when the line ends with a carriage return.
    const bool joinsLineFeed = !line.empty() && line.back() == '\r';
    characters += countCharacters(line) + (joinsLineFeed ? 0 : 1);
    log.append(line);
    log.push_back('\n');
    if (characters > buildLogLimit) {
        // The count is known: only the characters that go need to be walked.
        log.erase(0, offsetAfterCharacters(log, characters - buildLogKept));
        characters = buildLogKept;
    }
    if (log.size() > buildLogByteLimit) {
        std::size_t cut = log.size() - buildLogBytesKept;
        while (cut < log.size() && isUtf8ContinuationByte(log[cut])) {
            ++cut;
        }
        log.erase(0, cut);
        characters = countCharacters(log);
    }
}

std::optional<EarlierBuildLog> readEarlierBuildLog(const std::string& path) {
    const Descriptor fd = openRegularFile(path);
    struct stat info {};
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || info.st_size <= 0) {
        return std::nullopt;
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    const std::size_t from = size > buildLogByteLimit ? size - buildLogBytesKept : 0;
    if (from > 0 && ::lseek(fd.get(), static_cast<off_t>(from), SEEK_SET) < 0) {
        return std::nullopt;
    }
    // The file may still grow (a build runs elsewhere): no more than its size when looked at.
    std::string text(size - from, '\0');
    std::size_t filled = 0;
    while (filled < text.size()) {
        const long got = readSome(fd.get(), text.data() + filled, text.size() - filled);
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    text.resize(filled);
    if (from > 0) {
        const std::size_t lineStart = text.find('\n');
        text.erase(0, lineStart == std::string::npos ? text.size() : lineStart + 1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    const auto writtenAt = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(info.st_mtim.tv_sec) +
            std::chrono::nanoseconds(info.st_mtim.tv_nsec)));
    return EarlierBuildLog{std::move(text), writtenAt};
}
