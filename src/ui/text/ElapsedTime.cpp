/*
 * Splits the seconds into hours, minutes and seconds, with a negative duration shown as 0:00.
 * Minutes are padded only when hours are shown: 67 s gives "1:07", and 3723 s gives "1:02:03".
 */
#include "ui/text/ElapsedTime.h"

QString elapsedText(std::chrono::seconds elapsed) {
    const long long total = elapsed.count() < 0 ? 0 : elapsed.count();
    const long long hours = total / 3600;
    const long long minutes = total / 60 % 60;
    const long long seconds = total % 60;
    const QString secondsText = QStringLiteral("%1").arg(seconds, 2, 10, QLatin1Char('0'));
    if (hours == 0) {
        return QStringLiteral("%1:%2").arg(minutes).arg(secondsText);
    }
    return QStringLiteral("%1:%2:%3")
        .arg(hours)
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(secondsText);
}
