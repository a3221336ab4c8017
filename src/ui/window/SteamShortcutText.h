#pragma once

#include "ui/widgets/StatusLabel.h"

struct SteamShortcutOutcome;

// How the window shows what adding the launcher to Steam came to, in its language: a check mark
// and the accounts it was added to, or what kept it from being added and what to do.
StatusLabel::Look steamShortcutLook(const SteamShortcutOutcome& outcome);
