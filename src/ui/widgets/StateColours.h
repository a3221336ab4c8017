#pragma once

#include <functional>

class QColor;
class QWidget;

// The colours that mark a state (ready, failed, a warning), chosen per palette so that they stay
// readable on light and dark windows.
namespace style {

enum class Tint { green, red, orange };
// A state colour on the application palette's window background.
QColor colour(Tint tint);
// A state colour on `background`: the hue the desktop uses on a light or a dark window, darkened
// or lightened where needed until its contrast with the background is at least 4.5:1.
QColor colourOn(Tint tint, const QColor& background);
// The contrast ratio of two colours as accessibility guidelines define it, from 1 to 21.
double contrastRatio(const QColor& first, const QColor& second);

// Calls `tint` now and again whenever the desktop's palette changes (a switch to a dark theme),
// for as long as `widget` lives, so that state colours are picked anew for the new background.
void followPalette(QWidget* widget, std::function<void()> tint);

} // namespace style
