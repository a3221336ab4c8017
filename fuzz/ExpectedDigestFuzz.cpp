#include "game/Digests.h"
#include "platform/Characters.h"
#include "platform/Utf8.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

// The expected digest is a piece of the file's text without any space character.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!isValidUtf8(text)) {
        return 0;
    }
    const std::string digest = expectedDigestFromText(text);
    if (digest.size() > text.size() || (!digest.empty() && text.find(digest) == text.npos)) {
        std::abort();
    }
    forEachCharacter(digest, [](std::string_view character) {
        if (character == " ") {
            std::abort();
        }
    });
    return 0;
}
