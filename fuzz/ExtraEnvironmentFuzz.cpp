#include "launch/LaunchEnvironment.h"
#include "platform/Characters.h"
#include "platform/Utf8.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

// Any text the user may type: every entry has a name without an "=" character (one carrying a
// combining mark is another character) and a value, neither holds a cutting character (a space
// or a line feed on its own), and each comes from the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!isValidUtf8(text)) {
        return 0;
    }
    for (const auto& [name, value] : extraEnvironmentEntries(text)) {
        if (name.empty() || value.empty() ||
            text.find(name + "=" + value) == std::string_view::npos) {
            std::abort();
        }
        forEachCharacter(name, [](std::string_view character) {
            if (character == "=") {
                std::abort();
            }
        });
        forEachCharacter(name + "=" + value, [](std::string_view character) {
            if (character == " " || character == "\n") {
                std::abort();
            }
        });
    }
    return 0;
}
