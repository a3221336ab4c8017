#pragma once

#include "platform/Message.h"

#include <optional>

class ClampedText;
class QWidget;

// A text in red that says what went wrong (a refused build, the game's last exit, settings that
// could not be saved), at most `maxLines` lines (0: no limit); hidden until there is something to
// say.
ClampedText* makeProblemText(int maxLines, QWidget* parent);

// Shows `problem`, one of the model's messages, in the window's language, or hides the text.
void showProblem(ClampedText* view, const std::optional<Message>& problem);
