#pragma once

#include "launch/GameOptions.h"
#include "platform/Settings.h"

// Every setting the launcher keeps, with its key and default, declared once; a choice with the
// name each option is stored under.
namespace settingKeys {

inline constexpr TextSetting gamePath{"gamePath", ""};
inline constexpr ChoiceSetting<Renderer, 2> renderer{
    "renderer", Renderer::metal, {{{Renderer::metal, "metal"}, {Renderer::gl, "gl"}}}};
inline constexpr TextSetting screen{"screen", ""};
inline constexpr BoolSetting fillScreen{"fillScreen", false};
inline constexpr ChoiceSetting<Upscaler, 2> upscaler{
    "upscaler",
    Upscaler::metalfx,
    {{{Upscaler::metalfx, "metalfx"}, {Upscaler::bilinear, "bilinear"}}}};
inline constexpr BoolSetting noVsync{"noVsync", false};
inline constexpr BoolSetting testProfile{"testProfile", false};
inline constexpr TextSetting extraEnv{"extraEnv", ""};

} // namespace settingKeys
