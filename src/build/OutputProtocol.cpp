/*
 * Sorts a line of build output by its prefix: STEP and ERROR lines keep the text after the prefix,
 * PROGRESS lines carry a fraction, and any other line gives the default OutputLine.
 */
#include "build/OutputProtocol.h"

#include "platform/Text.h"

#include <string>
#include <vector>

namespace {

constexpr std::string_view stepPrefix = "STEP ";
constexpr std::string_view progressPrefix = "PROGRESS ";
constexpr std::string_view errorPrefix = "ERROR ";

} // namespace

std::optional<double> progressFraction(std::string_view line) {
    std::vector<double> numbers;
    for (const std::string& piece : splitAtCharacters(line, {" "})) {
        if (const auto number = parseRealNumber(piece)) {
            numbers.push_back(*number);
        }
    }
    // Exactly two numbers are needed. With "PROGRESS 3 12", if the prefix word does not parse, 3 /
    // 12 gives 0.25. A zero, negative or NaN total gives nothing.
    if (numbers.size() != 2 || !(numbers[1] > 0)) {
        return std::nullopt;
    }
    return numbers[0] / numbers[1];
}

OutputLine interpretOutputLine(std::string_view line) {
    if (line.starts_with(stepPrefix)) {
        return {OutputLine::Kind::step, line.substr(stepPrefix.size()), std::nullopt};
    }
    if (line.starts_with(progressPrefix)) {
        return {OutputLine::Kind::progress, {}, progressFraction(line)};
    }
    if (line.starts_with(errorPrefix)) {
        return {OutputLine::Kind::error, line.substr(errorPrefix.size()), std::nullopt};
    }
    return {};
}
