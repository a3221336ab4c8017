#pragma once

#include "ui/widgets/StateColours.h"

class QFont;
class QWidget;

// How the window's named text styles and the secondary foreground map onto Qt fonts and
// palettes. Sizes follow the proportions of the desktop's default font.
namespace style {

// Paints the widget's text (and its icons, where they follow the text colour) in `tint`.
void tintText(QWidget* widget, Tint tint);
// The dimmed foreground for secondary text.
void makeSecondary(QWidget* widget);

QFont titleFont();   // "title 2", bold
QFont calloutFont(); // "callout"
QFont captionFont(); // "caption"
QFont monospacedCaptionFont();

} // namespace style
