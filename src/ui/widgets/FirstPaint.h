#pragma once

#include <functional>

class QWidget;

// Runs `then` on the main thread once `window` has been painted for the first time, after that
// paint has reached the screen: for work the first frame does not need. Nothing runs when the
// window goes before it is painted.
void whenFirstPainted(QWidget* window, std::function<void()> then);
