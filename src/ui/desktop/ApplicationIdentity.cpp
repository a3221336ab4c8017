/*
 * Derives the launcher's identity strings from the TARNVEIL_APP_ID build constant.
 */
#include "ui/desktop/ApplicationIdentity.h"

#include "ui/text/Localized.h"

QString applicationId() {
    return QStringLiteral(TARNVEIL_APP_ID);
}

QString applicationObjectPath() {
    QString path = QLatin1Char('/') + applicationId();
    // An id a.b-c gives /a/b_c, because dashes become underscores too.
    path.replace(QLatin1Char('.'), QLatin1Char('/')).replace(QLatin1Char('-'), QLatin1Char('_'));
    return path;
}

QString applicationTitle() {
    return localized("Tarnveil Zozezo");
}
