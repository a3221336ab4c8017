/*
 * Turns command-line arguments into a headless request's flags by exact comparison.
 */
#include "headless/HeadlessRequest.h"

#include <string_view>

HeadlessRequest headlessRequest(int argc, const char* const* argv) {
    HeadlessRequest request;
    // Starting at 0 compares argv[0] as well; repeated or unknown arguments change nothing.
    for (int i = 0; i < argc; ++i) {
        const std::string_view argument = argv[i];
        request.build = request.build || argument == "--build";
        request.play = request.play || argument == "--play";
        request.addToSteam = request.addToSteam || argument == "--add-to-steam";
        request.removeFromSteam = request.removeFromSteam || argument == "--remove-from-steam";
    }
    return request;
}
