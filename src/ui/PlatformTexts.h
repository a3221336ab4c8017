#pragma once

#include <QtGlobal>

// The window's few texts that name the platform's build tools or hardware, in the form that is
// true where the launcher is built. Every other text is the same on every platform. Both forms
// are marked for translation, whichever is built.
namespace platformText {

#if defined(__APPLE__)
inline constexpr const char* toolsMissing =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "Building needs Apple\u2019s Command Line Tools.");
inline constexpr const char* versionLead =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "Native Apple Silicon recompilation \u00B7 ");
#else
inline constexpr const char* toolsMissing =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "Building needs a C compiler.");
inline constexpr const char* versionLead =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "Native recompilation \u00B7 ");
#endif

} // namespace platformText
