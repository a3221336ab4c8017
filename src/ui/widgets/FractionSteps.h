#pragma once

#include <cmath>

// A fraction of 1.0 as the nearest whole number of `steps`; values outside 0 to 1 (and NaN) go to
// the nearest end.
inline int wholeSteps(double fraction, int steps) {
    if (!(fraction > 0)) {
        return 0;
    }
    return fraction >= 1 ? steps : static_cast<int>(std::lround(fraction * steps));
}
