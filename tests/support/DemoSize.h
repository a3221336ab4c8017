#pragma once

#include <cstdlib>

// Builds of the shipped demo tree in tests recompile a few dozen functions instead of the full
// demo's 1,500 or so, so that a test that builds it is done in a second or two. Every process the
// test starts inherits the choice; the demo tree's build script reads it.
inline void useTheSmallDemoBuild() {
    ::setenv("TARNVEIL_DEMO_SIZE", "small", 1);
}
