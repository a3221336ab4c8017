#pragma once

#include "platform/Settings.h"

// Every setting the launcher keeps, with its key and default, declared once.
namespace settingKeys {

inline constexpr TextSetting gamePath{"gamePath", ""};
inline constexpr TextSetting renderer{"renderer", "metal"};
inline constexpr TextSetting screen{"screen", ""};
inline constexpr BoolSetting fillScreen{"fillScreen", false};
inline constexpr TextSetting upscaler{"upscaler", "metalfx"};
inline constexpr BoolSetting noVsync{"noVsync", false};
inline constexpr BoolSetting testProfile{"testProfile", false};
inline constexpr TextSetting extraEnv{"extraEnv", ""};

} // namespace settingKeys
