#pragma once

#include "ui/controller/PadInput.h"

// Carries out a controller's action in the application as the keyboard would: in an open list
// (a menu's choices) the arrows, Return and Escape; elsewhere the focus moves through the active
// window's controls in Tab order, A presses the focused button or opens the focused menu, and B
// is Escape, which answers a question with its cancel button and folds the launcher window's build
// log away. Nothing happens while no window of the application is active: a controller in use
// in the game or anywhere else on the desktop does not reach the launcher. Main thread only.
void carryOut(PadAction action);

// Gives the active window's first control the focus when none has it.
void focusSomewhereInTheActiveWindow();
