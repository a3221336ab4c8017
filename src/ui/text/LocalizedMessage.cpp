#include "ui/text/LocalizedMessage.h"

#include "core/Messages.h"
#include "platform/ComposedText.h"
#include "ui/text/Localized.h"
#include "ui/text/QtText.h"

QString localizedMessage(const std::string& text) {
    for (const char* format : messages::all) {
        const auto arguments = composedArguments(format, text);
        if (!arguments) {
            continue;
        }
        QString localizedText = localized(format);
        // All places at once, so that a path holding "%2" stays as it is.
        switch (arguments->size()) {
        case 0:
            return localizedText;
        case 1:
            return localizedText.arg(localizedMessage((*arguments)[0]));
        case 2:
            return localizedText.arg(localizedMessage((*arguments)[0]),
                                     localizedMessage((*arguments)[1]));
        default:
            return localizedText.arg(localizedMessage((*arguments)[0]),
                                     localizedMessage((*arguments)[1]),
                                     localizedMessage((*arguments)[2]));
        }
    }
    return toQString(text);
}
