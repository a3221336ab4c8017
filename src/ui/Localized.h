#pragma once

#include <QCoreApplication>
#include <QString>

// A fixed text of the window, looked up among the installed translations with the text itself as
// the key; without a translation for it, the text itself. Texts that come from the model, the
// build or the system are shown as they are and never looked up.
inline QString localized(const char* text) {
    return QCoreApplication::translate("TarnveilLauncher", text);
}
