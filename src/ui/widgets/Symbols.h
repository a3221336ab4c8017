#pragma once

#include "ui/widgets/StateColours.h"

class QIcon;
class QString;

// The window's symbols, tinted in one colour. Each is taken from the desktop's icon theme where
// the theme's icon of that name shows the same thing, else drawn by the launcher itself.
enum class Symbol {
    warningTriangleFilled, // a filled warning triangle with an exclamation mark
    questionMarkCircle,    // a question mark in a circle
    crossOctagon,          // a cross in an octagon
    checkmarkCircleFilled, // a filled circle with a check mark
};

QIcon symbolIcon(Symbol symbol, style::Tint tint);

// What the symbol tells, as words for those who do not see it ("Warning", "Error", …).
QString symbolMeaning(Symbol symbol);
