#include "pipeline/OutputProtocol.h"
#include "platform/Characters.h"
#include "platform/Numbers.h"

#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <vector>

namespace {

locale_t cLocale() {
    static const locale_t locale = ::newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

bool sameNumber(double a, double b) {
    return a == b || (a != a && b != b);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Numbers must read the same under a locale whose decimal separator is a comma.
    ::setlocale(LC_ALL, "de_DE.UTF-8");
    return 0;
}

// A number the grammar accepts is exactly what the C library reads from the whole text in the C
// locale; and a PROGRESS line's fraction comes from exactly two such numbers among its pieces.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto number = parseRealNumber(text)) {
        char* end = nullptr;
        const double expected = ::strtod_l(text.c_str(), &end, cLocale());
        if (text.empty() || end != text.c_str() + text.size() || !sameNumber(*number, expected)) {
            std::abort();
        }
    }

    const std::string line = "PROGRESS " + text;
    std::vector<double> numbers;
    for (const std::string& piece : splitAtCharacters(line, {" "})) {
        if (const auto number = parseRealNumber(piece)) {
            numbers.push_back(*number);
        }
    }
    const auto fraction = progressFraction(line);
    const bool expected = numbers.size() == 2 && numbers[1] > 0;
    if (fraction.has_value() != expected ||
        (fraction && !sameNumber(*fraction, numbers[0] / numbers[1]))) {
        std::abort();
    }
    return 0;
}
