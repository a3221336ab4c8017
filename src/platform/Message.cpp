/*
 * Compares messages and words them: a message with no text gives its verbatim text, otherwise its
 * wording, with %1 to %9 replaced by its worded arguments.
 */
#include "platform/Message.h"

#include <cstring>

bool Message::operator==(const Message& other) const {
    // Two null texts are equal and a null never equals a non-null; otherwise the characters are
    // compared, not the pointers.
    const bool sameText = (text_ == nullptr || other.text_ == nullptr)
                              ? text_ == other.text_
                              : std::strcmp(text_, other.text_) == 0;
    return sameText && verbatim_ == other.verbatim_ && arguments_ == other.arguments_;
}

namespace {

// The number of the place at `at` in `format` (a "%" followed by a digit 1 to 9), or 0.
int placeAt(std::string_view format, std::size_t at) {
    if (at + 1 < format.size() && format[at] == '%' && format[at + 1] >= '1' &&
        format[at + 1] <= '9') {
        return format[at + 1] - '0';
    }
    return 0;
}

} // namespace

std::string wordMessage(const Message& message,
                        const std::function<std::string(const char*)>& wordingOf) {
    if (message.text() == nullptr) {
        return message.verbatimText();
    }
    const std::string format = wordingOf(message.text());
    const std::vector<Message>& arguments = message.arguments();
    std::string text;
    for (std::size_t at = 0; at < format.size(); ++at) {
        // With arguments "a" and "b", "%2 of %1" gives "b of a"; "%0" is no place and stays as
        // text.
        if (const int place = placeAt(format, at)) {
            const auto index = static_cast<std::size_t>(place - 1);
            if (index < arguments.size()) {
                // A place past the last argument adds nothing.
                text += wordMessage(arguments[index], wordingOf);
            }
            // Skips the place's digit.
            ++at;
        } else {
            text += format[at];
        }
    }
    return text;
}

// The text serves as its own wording.
std::string english(const Message& message) {
    return wordMessage(message, [](const char* text) { return std::string(text); });
}
