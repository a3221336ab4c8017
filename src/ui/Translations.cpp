#include "ui/Translations.h"

#include "platform/Languages.h"
#include "ui/QtText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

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

} // namespace

std::string installTranslations(QCoreApplication& application, const std::string& folder) {
    const QString translations = QFile::decodeName(folder.c_str());
    std::string name = chosenTranslation(
        preferredLanguages(languageSettingsFromEnvironment()), [&](const std::string& candidate) {
            return QFileInfo::exists(translations + QLatin1Char('/') + fileStem +
                                     toQString(candidate) + QStringLiteral(".qm"));
        });
    if (name.empty() || !install(application, fileStem + toQString(name), translations)) {
        return {};
    }
    // Qt's own texts: the standard dialogs' and the text fields' menus. Optional.
    install(application, QStringLiteral("qtbase_") + toQString(name),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return name;
}
