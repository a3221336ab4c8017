#include "pipeline/BuildLog.h"

#include "platform/Characters.h"
#include "platform/Utf8.h"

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
