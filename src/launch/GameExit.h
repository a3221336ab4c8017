#pragma once

#include "platform/Message.h"

#include <optional>

struct ExitStatus;

// What the launcher records when the game has ended: nothing for a clean exit, else the message
// naming the exit code, or the signal number for a game ended by a signal.
std::optional<Message> gameExitMessage(const ExitStatus& status);
