/*
 * Turns the outcome of adding the launcher to Steam into a status look. Success gives a green
 * check mark with the accounts; any other outcome gives an orange warning with a localized text
 * chosen by the outcome's kind. Each failure text names the file, process or command involved,
 * includes the reason the outcome carries where it has one, and says what to do next.
 */
#include "ui/window/SteamShortcutText.h"

#include "steam/FlatpakPermission.h"
#include "steam/SteamShortcutOutcome.h"
#include "ui/text/Localized.h"
#include "ui/text/QtText.h"

#include <QStringList>

#include <string>
#include <vector>

namespace {

// Joins the account names with a comma and a space, in the vector's order; an empty list gives an
// empty string.
QString accountList(const std::vector<std::string>& accounts) {
    QStringList names;
    for (const std::string& account : accounts) {
        names << toQString(account);
    }
    return names.join(QStringLiteral(", "));
}

QString failureText(const SteamShortcutOutcome& outcome) {
    using Kind = SteamShortcutOutcome::Kind;
    const QString path = toQString(outcome.path);
    const QString reason = toQString(outcome.reason);
    // Every kind has a case. done breaks out because steamShortcutLook handles it before calling;
    // the empty string after the switch covers done and any value outside the listed kinds.
    switch (outcome.kind) {
    case Kind::done:
        break;
    // Names both the accounts that got the shortcut and those left out, along with the file and
    // the reason of the failed write.
    case Kind::partlyWritten:
        return localized("Added to Steam only for accounts %1. Not for %2: %3 could not be "
                         "written (%4).")
            .arg(accountList(outcome.accounts), accountList(outcome.accountsLeft), path, reason);
    case Kind::steamRunning:
        // When a pid file named the process, the text points to that file; otherwise it names the
        // running program.
        return outcome.running.pidFile.empty()
                   ? localized("Steam is running (process %1, %2). Quit Steam, then try again.")
                         .arg(QString::number(outcome.running.pid),
                              toQString(outcome.running.program))
                   : localized("Steam is running (process %1, named in %2). Quit Steam, then try "
                               "again.")
                         .arg(QString::number(outcome.running.pid),
                              toQString(outcome.running.pidFile));
    case Kind::unreadableFile:
        return localized("%1 cannot be read (%2), so it was left as it is.").arg(path, reason);
    case Kind::unparsableFile:
        return localized("%1 is not a list of shortcuts Steam can read (%2), so it was left as it "
                         "is.")
            .arg(path, reason);
    case Kind::linkTargetMissing:
        return localized("%1 is a link to %2, which does not exist, so it was left as it is.")
            .arg(path, toQString(outcome.linkTarget));
    case Kind::readOnlyFile:
        return localized("%1 is read-only (%2), so it was left as it is.").arg(path, reason);
    case Kind::writeFailed:
        return localized("%1 could not be written (%2).").arg(path, reason);
    case Kind::noAccounts:
        return localized("No Steam account in %1. Start Steam, sign in, quit Steam, then try "
                         "again.")
            .arg(path);
    // The text of flatpakPermissionCommand is appended as it is, read as Latin-1.
    case Kind::flatpakNeedsPermission:
        return localized("Flathub\u2019s Steam may not start programs outside its sandbox. Allow "
                         "it in a terminal, then try again: %1")
            .arg(QString::fromLatin1(flatpakPermissionCommand));
    case Kind::snapCannotStart:
        return localized("The Snap Store\u2019s Steam cannot start programs outside its sandbox. "
                         "To play from Steam, use Steam from your distribution or from Flathub.");
    case Kind::unusableLauncherPath:
        return localized(
                   "A Steam shortcut cannot start a program whose path holds a double quote, a "
                   "backslash, a dollar sign or a backtick: %1")
            .arg(path);
    }
    return {};
}

} // namespace

StatusLabel::Look steamShortcutLook(const SteamShortcutOutcome& outcome) {
    // Only done gets the green check mark; every other kind, partlyWritten included, gets the
    // orange warning.
    if (outcome.kind == SteamShortcutOutcome::Kind::done) {
        return {Symbol::checkmarkCircleFilled,
                localized("Added to Steam (accounts: %1). Steam shows the game after its next "
                          "start.")
                    .arg(accountList(outcome.accounts)),
                style::Tint::green};
    }
    return {Symbol::warningTriangleFilled, failureText(outcome), style::Tint::orange};
}
