#pragma once

#include <functional>
#include <string>
#include <vector>

// The desktop's settings for the language of messages, as the environment holds them; a variable
// that is not set reads as empty.
struct LanguageSettings {
    std::string language;   // LANGUAGE: locale names separated by ":", most wanted first
    std::string lcAll;      // LC_ALL
    std::string lcMessages; // LC_MESSAGES
    std::string lang;       // LANG
};

// This process's settings.
LanguageSettings languageSettingsFromEnvironment();

// The locale names the user wants messages in, most wanted first, read as the C library's gettext
// reads them. The locale of messages is the first set of LC_ALL, LC_MESSAGES and LANG. In the C or
// POSIX locale, or with none set, messages stay untranslated: the list holds just that locale.
// Otherwise LANGUAGE's entries make the list when it has any (the locale is then not consulted),
// else the locale itself does. Names are as given: "de_AT.UTF-8@euro", "fr", "C".
std::vector<std::string> preferredLanguages(const LanguageSettings& settings);

// The name of the translation to use for `preferred`: each entry in turn is tried as
// language_TERRITORY@modifier, language@modifier, language_TERRITORY and language (codeset left
// out, each part only when the entry has it), then, for Chinese in simplified characters ("zh",
// "zh_SG", "zh_Hans_CN"), zh_CN; the first name `hasTranslation` accepts is the answer. Other
// territories' variants get no stand-in: pt_PT is not given pt_BR, nor zh_TW zh_CN. An entry in
// English, the texts' own language, or in the C or POSIX locale ends the search with no
// translation (empty), as does the end of the list.
std::string chosenTranslation(const std::vector<std::string>& preferred,
                              const std::function<bool(const std::string& name)>& hasTranslation);
