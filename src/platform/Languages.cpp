#include "platform/Languages.h"

#include "platform/Characters.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string_view>

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

bool isCLocale(std::string_view name) {
    return name == "C" || name == "POSIX";
}

// A locale name's parts: language[_TERRITORY][.codeset][@modifier].
struct LocaleName {
    std::string language;
    std::string territory;
    std::string modifier;
};

LocaleName partsOf(std::string_view name) {
    LocaleName parts;
    if (const auto at = name.find('@'); at != std::string_view::npos) {
        parts.modifier = name.substr(at + 1);
        name = name.substr(0, at);
    }
    name = name.substr(0, name.find('.'));
    const auto underscore = name.find('_');
    parts.language = name.substr(0, underscore);
    if (underscore != std::string_view::npos) {
        parts.territory = name.substr(underscore + 1);
    }
    return parts;
}

// Whether a Chinese entry asks for the simplified characters: named by its script ("zh_Hans",
// "zh_Hans_CN"), by a territory that writes them (mainland China, Singapore, Malaysia), or by
// the language alone, which most often means them. Traditional Chinese (zh_TW, zh_HK, zh_Hant)
// does not.
bool asksForSimplifiedChinese(const LocaleName& parts) {
    static const std::string_view territories[] = {"", "CN", "SG", "MY"};
    const std::string_view territory = parts.territory;
    return parts.language == "zh" && (territory.substr(0, 4) == "Hans" ||
                                      std::find(std::begin(territories), std::end(territories),
                                                territory) != std::end(territories));
}

// The names to try for one entry, most specific first; last, the name of the translation that
// serves the entry's language in its writing when that is not one of the entry's own names
// (Simplified Chinese is zh_CN).
std::vector<std::string> candidatesFor(const LocaleName& parts) {
    std::vector<std::string> names;
    const std::string withTerritory =
        parts.territory.empty() ? std::string() : parts.language + "_" + parts.territory;
    if (!parts.modifier.empty()) {
        if (!withTerritory.empty()) {
            names.push_back(withTerritory + "@" + parts.modifier);
        }
        names.push_back(parts.language + "@" + parts.modifier);
    }
    if (!withTerritory.empty()) {
        names.push_back(withTerritory);
    }
    names.push_back(parts.language);
    if (asksForSimplifiedChinese(parts) && parts.territory != "CN") {
        names.emplace_back("zh_CN");
    }
    return names;
}

} // namespace

LanguageSettings languageSettingsFromEnvironment() {
    return {variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")};
}

std::vector<std::string> preferredLanguages(const LanguageSettings& settings) {
    std::string locale = "C";
    for (const std::string* value : {&settings.lcAll, &settings.lcMessages, &settings.lang}) {
        if (!value->empty()) {
            locale = *value;
            break;
        }
    }
    if (isCLocale(locale)) {
        return {locale};
    }
    std::vector<std::string> languages = splitAtCharacters(settings.language, {":"});
    if (languages.empty()) {
        languages.push_back(locale);
    }
    return languages;
}

std::string chosenTranslation(const std::vector<std::string>& preferred,
                              const std::function<bool(const std::string& name)>& hasTranslation) {
    for (const std::string& entry : preferred) {
        const LocaleName parts = partsOf(entry);
        if (isCLocale(entry) || parts.language == "en") {
            return {};
        }
        if (parts.language.empty()) {
            continue;
        }
        for (const std::string& name : candidatesFor(parts)) {
            if (hasTranslation(name)) {
                return name;
            }
        }
    }
    return {};
}
