#include "ui/text/Translations.h"

#include "platform/Languages.h"
#include "ui/text/QtText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>

namespace {

const QString fileStem = QStringLiteral("tarnveil-launcher_");

// Loads `file` (without .qm) from `folder` into a translator the application owns and installs it.
bool install(QCoreApplication& application, const QString& file, const QString& folder) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(file, folder) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

// The letters a translation's texts are written in, where a desktop's fonts may lack them: every
// font has the Latin ones.
struct Script {
    const char* translation;
    QFontDatabase::WritingSystem letters;
    const char* language; // in English, for the line that says why it is not used
};
constexpr Script scripts[] = {
    {"ja", QFontDatabase::Japanese, "Japanese"},
    {"zh_CN", QFontDatabase::SimplifiedChinese, "Chinese"},
    {"ko", QFontDatabase::Korean, "Korean"},
    {"ru", QFontDatabase::Cyrillic, "Russian"},
    {"uk", QFontDatabase::Cyrillic, "Ukrainian"},
};

} // namespace

std::optional<std::string> languageWithoutAFont(const std::string& translation) {
    for (const Script& script : scripts) {
        if (translation == script.translation &&
            QFontDatabase::families(script.letters).isEmpty()) {
            return script.language;
        }
    }
    return std::nullopt;
}

std::string installTranslations(QCoreApplication& application, const std::string& folder) {
    const QString translations = QFile::decodeName(folder.c_str());
    std::optional<std::string> passedOver;
    std::string name = chosenTranslation(
        preferredLanguages(languageSettingsFromEnvironment()), [&](const std::string& candidate) {
            if (!QFileInfo::exists(translations + QLatin1Char('/') + fileStem +
                                   toQString(candidate) + QStringLiteral(".qm"))) {
                return false;
            }
            const auto undrawable = languageWithoutAFont(candidate);
            if (undrawable && !passedOver) {
                passedOver = undrawable;
            }
            return !undrawable;
        });
    if (passedOver) {
        const std::string instead =
            name.empty() ? "is in English" : "uses its " + name + " translation";
        std::fprintf(stderr,
                     "No installed font has the letters of %s: the window %s instead (Noto Sans "
                     "CJK, Debian's fonts-noto-cjk, has the letters of every language of the "
                     "launcher)\n",
                     passedOver->c_str(), instead.c_str());
    }
    if (name.empty() || !install(application, fileStem + toQString(name), translations)) {
        return {};
    }
    // Qt's own texts: the standard dialogs' and the text fields' menus. Optional.
    install(application, QStringLiteral("qtbase_") + toQString(name),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return name;
}
