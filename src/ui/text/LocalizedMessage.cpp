/*
 * wordMessage looks up each launcher text through localized, and its UTF-8 result becomes a
 * QString.
 */
#include "ui/text/LocalizedMessage.h"

#include "ui/text/Localized.h"
#include "ui/text/QtText.h"

QString localizedMessage(const Message& message) {
    return toQString(
        wordMessage(message, [](const char* text) { return toStdString(localized(text)); }));
}
