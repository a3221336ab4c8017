#pragma once

#include <string>
#include <vector>

inline constexpr const char* startedGameReport = "started ";

// The holder keeps the working copy's shared lock (descriptor 3, as the launcher handed it) for
// exactly as long as the game runs: it starts `command` (the game and its arguments) without the
// lock, waits for it and ends with it, so that nothing the game leaves running keeps a build
// out. Whether the game started it reports on descriptor 4 before closing it:
// `startedGameReport` and the game's process id, or the system's text for why it could not. It
// passes on how the game ended: its exit status, or the same signal. Returns the status when it
// cannot end by the signal.
//
// The holder stands for the game: SIGHUP, SIGINT and SIGTERM sent to it are passed on to the
// game, and it goes on waiting for the game's own end. It starts with those signals blocked
// (GamePlay starts it so); one already pending then was sent to the launcher's process group
// while the holder was being started, and is dropped: it was meant for the launcher.
int runGameHolder(const std::vector<std::string>& command);
