#pragma once

#include <QString>

#include <functional>
#include <string>

class QWidget;

// Checks that `window` shows its texts whole, naming `where` in each failure: every shown part
// lies within the window; a control or label whose text cannot wrap has the room its text asks
// for, a wrapped label the height of its lines and a group box the width of its title; and a
// clamped text that `mustShowWhole` names shows all of it (the others, as a long path, are cut by
// design).
void expectNothingCutOff(const QWidget* window, const std::string& where,
                         const std::function<bool(const QString&)>& mustShowWhole = {});
