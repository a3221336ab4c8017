#pragma once

class QWidget;

// Asks, in a dialog over `window`, whether to quit and stop the running build or keep the window.
// True: quit and stop.
bool askToStopTheBuild(QWidget* window);
