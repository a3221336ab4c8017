#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Something the launcher tells the user, carried as what it means rather than as a sentence:
// which of the launcher's texts (an English template marked for translation with
// QT_TRANSLATE_NOOP in the window's context, with places %1 … %9) and the messages that fill its
// places. What is not the launcher's own wording (a path, a number, the system's words, a line
// of the build's output) is a `verbatim` message, the same in every language. Each front end
// words a message itself: the window in its language, the terminal and the logs in English.
class Message {
  public:
    // No message: an empty verbatim text.
    Message() = default;
    // The launcher's text `text` (a literal that outlives the message) with `arguments` in its
    // places, %1 the first.
    explicit Message(const char* text, std::vector<Message> arguments = {})
        : text_(text), arguments_(std::move(arguments)) {}
    static Message verbatim(std::string text) {
        Message message;
        message.verbatim_ = std::move(text);
        return message;
    }

    // The launcher's template; null for a verbatim message.
    const char* text() const { return text_; }
    // A verbatim message's text; empty for the launcher's own.
    const std::string& verbatimText() const { return verbatim_; }
    const std::vector<Message>& arguments() const { return arguments_; }

    bool operator==(const Message& other) const;

  private:
    const char* text_ = nullptr;
    std::string verbatim_;
    std::vector<Message> arguments_;
};

// The message worded with `wordingOf` for each template (the window's translation; English is
// the template itself), its places filled in one pass: an argument that holds "%2" keeps it.
std::string wordMessage(const Message& message,
                        const std::function<std::string(const char*)>& wordingOf);

// The message in English, as the terminal and the logs say it.
std::string english(const Message& message);
