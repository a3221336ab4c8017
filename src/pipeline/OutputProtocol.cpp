#include "pipeline/OutputProtocol.h"

#include "platform/Characters.h"
#include "platform/Numbers.h"

#include <string>
#include <vector>

namespace {

constexpr std::string_view stepPrefix = "STEP ";
constexpr std::string_view progressPrefix = "PROGRESS ";
constexpr std::string_view errorPrefix = "ERROR ";

// Whether `line` begins with `prefix`, whose last character is a space, character by character: a
// space that carries a combining mark is another character, so such a line has no prefix.
bool beginsWith(std::string_view line, std::string_view prefix) {
    if (!line.starts_with(prefix)) {
        return false;
    }
    if (line.size() == prefix.size() || static_cast<unsigned char>(line[prefix.size()]) < 0x80) {
        return true; // nothing, or an ASCII character, never joins the space
    }
    // The space and the code point after it (at most four bytes) decide whether the two form one
    // character.
    std::size_t spaceLength = 0;
    forEachCharacter(line.substr(prefix.size() - 1, 5), [&](std::string_view character) {
        if (spaceLength == 0) {
            spaceLength = character.size();
        }
    });
    return spaceLength == 1;
}

} // namespace

std::optional<double> progressFraction(std::string_view line) {
    std::vector<double> numbers;
    for (const std::string& piece : splitAtCharacters(line, {" "})) {
        if (const auto number = parseRealNumber(piece)) {
            numbers.push_back(*number);
        }
    }
    if (numbers.size() != 2 || !(numbers[1] > 0)) {
        return std::nullopt;
    }
    return numbers[0] / numbers[1];
}

OutputLine interpretOutputLine(std::string_view line) {
    if (beginsWith(line, stepPrefix)) {
        return {OutputLine::Kind::step, line.substr(stepPrefix.size()), std::nullopt};
    }
    if (beginsWith(line, progressPrefix)) {
        return {OutputLine::Kind::progress, {}, progressFraction(line)};
    }
    if (beginsWith(line, errorPrefix)) {
        return {OutputLine::Kind::error, line.substr(errorPrefix.size()), std::nullopt};
    }
    return {};
}
