#include "steam/SteamShortcutOutcome.h"

#include "steam/FlatpakPermission.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// Joins with ", ": {"1", "2"} gives "1, 2"; no accounts give an empty string.
std::string listed(const std::vector<std::string>& accounts) {
    std::string text;
    for (const std::string& account : accounts) {
        text += (text.empty() ? "" : ", ") + account;
    }
    return text;
}

std::string startLink(std::uint64_t gameId) {
    return "steam://rungameid/" + std::to_string(gameId);
}

// The one start of every account's shortcut, or each account's when they differ.
std::string starts(const SteamShortcutOutcome& outcome) {
    const auto& ids = outcome.gameIds;
    // adjacent_find with not_equal_to finds the first pair that differs; none means every id is
    // the same, as also with zero or one id.
    if (std::adjacent_find(ids.begin(), ids.end(), std::not_equal_to<>()) == ids.end()) {
        return ids.empty() ? std::string() : startLink(ids.front());
    }
    std::string text;
    for (std::size_t i = 0; i < ids.size() && i < outcome.accounts.size(); ++i) {
        text += (text.empty() ? "" : ", ") + startLink(ids[i]) + " in " + outcome.accounts[i];
    }
    return text;
}

std::string howSeen(const RunningSteam& running) {
    // The pid file is named when the process was found through one, else the program: "process
    // 4242, named in /home/u/.steam/steam.pid".
    return "process " + std::to_string(running.pid) + ", " +
           (running.pidFile.empty() ? running.program : "named in " + running.pidFile);
}

std::string notWritten(const SteamShortcutOutcome& outcome) {
    return outcome.path + " could not be written (" + outcome.reason + ")";
}

std::string failure(const SteamShortcutOutcome& outcome) {
    using Kind = SteamShortcutOutcome::Kind;
    switch (outcome.kind) {
    // These two are no failure; steamShortcutLine words them itself and never calls failure for
    // them.
    case Kind::done:
    case Kind::partlyWritten:
        break;
    case Kind::steamRunning:
        return "Steam is running (" + howSeen(outcome.running) + "); quit Steam, then try again";
    case Kind::unreadableFile:
        return outcome.path + " cannot be read (" + outcome.reason + "); it was left as it is";
    case Kind::unparsableFile:
        return outcome.path + " does not parse (" + outcome.reason + "); it was left as it is";
    case Kind::linkTargetMissing:
        return outcome.path + " is a link to " + outcome.linkTarget +
               ", which does not exist; it was left as it is";
    case Kind::readOnlyFile:
        return outcome.path + " is read-only (" + outcome.reason + "); it was left as it is";
    case Kind::writeFailed:
        return notWritten(outcome);
    case Kind::noAccounts:
        return "no Steam account in " + outcome.path + "; start Steam and sign in once";
    case Kind::flatpakNeedsPermission:
        return std::string("Flathub's Steam may start the launcher only through flatpak-spawn "
                           "--host; allow it with: ") +
               flatpakPermissionCommand;
    case Kind::snapCannotStart:
        return "the Snap Store's Steam cannot start programs outside its sandbox; to start the "
               "game from Steam, use Steam from your distribution or from Flathub";
    case Kind::unusableLauncherPath:
        return "a Steam shortcut cannot start a program whose path holds \", \\, $ or `: " +
               outcome.path;
    }
    // Reached only for a value outside the listed kinds.
    return {};
}

} // namespace

SteamShortcutOutcome SteamShortcutOutcome::of(Action action, Kind kind, std::string path,
                                              std::string reason) {
    // Accounts, game ids, link target and the running Steam keep their defaults; callers set them
    // afterwards when the kind needs them.
    SteamShortcutOutcome outcome;
    outcome.action = action;
    outcome.kind = kind;
    outcome.path = std::move(path);
    outcome.reason = std::move(reason);
    return outcome;
}

std::string steamShortcutLine(const SteamShortcutOutcome& outcome) {
    using Kind = SteamShortcutOutcome::Kind;
    const bool adding = outcome.action == SteamShortcutOutcome::Action::add;
    // Every kind but these two means nothing was written, so the line is the failure text alone.
    if (outcome.kind != Kind::done && outcome.kind != Kind::partlyWritten) {
        return (adding ? "could not add to Steam: " : "could not remove from Steam: ") +
               failure(outcome);
    }
    const std::string inPart = outcome.kind == Kind::partlyWritten ? " in part" : "";
    const std::string left =
        outcome.kind == Kind::partlyWritten
            ? "; not for " + listed(outcome.accountsLeft) + ": " + notWritten(outcome)
            : "";
    if (!adding) {
        // A removal that found the shortcut in no account still counts as done, with empty
        // accounts.
        return outcome.accounts.empty()
                   ? "removed from Steam (no account had the shortcut)"
                   : "removed from Steam" + inPart + " (accounts: " + listed(outcome.accounts) +
                         ")" + left;
    }
    return "added to Steam" + inPart + " (accounts: " + listed(outcome.accounts) +
           "; start: " + starts(outcome) + ")" + left;
}
