/*
 * Implements DesktopLanguage. The constructor saves and clears the four message variables, sets
 * LANGUAGE and LANG, then installs the translations. The destructor removes and deletes every
 * translator that is a direct child of the application, then restores each saved variable.
 * drawableLanguages keeps the translated languages for which languageWithoutAFont is false.
 */
#include "DesktopLanguage.h"

#include "core/Places.h"
#include "ui/text/Translations.h"

#include <QCoreApplication>
#include <QTranslator>

#include <cstdlib>

DesktopLanguage::DesktopLanguage(const char* languageList, const char* locale) {
    for (const char* name : {"LANGUAGE", "LANG", "LC_ALL", "LC_MESSAGES"}) {
        const char* value = std::getenv(name);
        // A variable that was unset is saved as nullopt, so the destructor unsets it rather than
        // setting it to an empty value.
        saved_.emplace_back(name,
                            value == nullptr ? std::nullopt : std::optional<std::string>(value));
        ::unsetenv(name);
    }
    ::setenv("LANGUAGE", languageList, 1);
    ::setenv("LANG", locale, 1);
    translation_ =
        installTranslations(*QCoreApplication::instance(), placesOfThisProcess().translations);
}

DesktopLanguage::~DesktopLanguage() {
    QCoreApplication* application = QCoreApplication::instance();
    for (QTranslator* translator :
         application->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    for (const auto& [name, value] : saved_) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
}

std::vector<std::string> drawableLanguages() {
    std::vector<std::string> languages;
    for (const std::string& language : translatedLanguages()) {
        if (!languageWithoutAFont(language)) {
            languages.push_back(language);
        }
    }
    return languages;
}
