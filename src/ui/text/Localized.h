#pragma once

#include <QCoreApplication>
#include <QString>

// A fixed text of the window, looked up among the installed translations with the text itself as
// the key; without a translation for it, the text itself. `disambiguation` tells apart the same
// English text in two roles that other languages word differently. Texts that come from the model,
// the build or the system are shown as they are and never looked up. scripts/update-translations.sh
// finds every call: pass literal texts, or texts marked with QT_TRANSLATE_NOOP in this context.
inline QString localized(const char* text, const char* disambiguation = nullptr) {
    return QCoreApplication::translate("TarnveilLauncher", text, disambiguation);
}
