#include "game/LibraryList.h"
#include "platform/Characters.h"
#include "platform/Utf8.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

// Any bytes the file may hold: the scan reads only valid UTF-8, and no folder it takes may hold a
// line feed or a lone double quote.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!isValidUtf8(text)) {
        return 0;
    }
    for (const std::string& folder : libraryFoldersFromList(text)) {
        if (folder.empty()) {
            std::abort();
        }
        forEachCharacter(folder, [](std::string_view character) {
            if (character == "\"" || character == "\n") {
                std::abort();
            }
        });
    }
    return 0;
}
