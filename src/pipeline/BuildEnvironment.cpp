/*
 * Builds the build script's environment from this process's own entries, dropping each LANGUAGE
 * entry and appending LANGUAGE=C once.
 */
#include "pipeline/BuildEnvironment.h"

extern char** environ;

std::vector<std::string> withUntranslatedMessages(const std::vector<std::string>& inherited) {
    std::vector<std::string> entries;
    for (const std::string& entry : inherited) {
        // The '=' in the prefix spares names that merely begin with LANGUAGE, such as LANGUAGES.
        if (!entry.starts_with("LANGUAGE=")) {
            entries.push_back(entry);
        }
    }
    entries.emplace_back("LANGUAGE=C");
    return entries;
}

std::vector<std::string> inheritedEnvironment() {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        entries.emplace_back(*entry);
    }
    return entries;
}
