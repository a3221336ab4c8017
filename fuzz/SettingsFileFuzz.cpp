// The settings file as the user may have written it: whatever its bytes, a value set in it reads
// back exactly, and every other line stays as it was.

#include "platform/IniText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The first line is the value to set, the rest the file.
    const auto end = bytes.find('\n');
    const std::string_view value = end == std::string_view::npos ? bytes : bytes.substr(0, end);
    const std::string_view text =
        end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);

    iniValue(text, "extraEnv");
    iniHasUnkeptText(text);
    const std::string changed = withIniValue(text, "extraEnv", value);
    if (iniValue(changed, "extraEnv") != std::string(value)) {
        std::abort();
    }
    // Another key's value is the same before and after.
    if (iniValue(changed, "renderer") != iniValue(text, "renderer")) {
        std::abort();
    }
    return 0;
}
