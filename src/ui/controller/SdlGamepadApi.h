#pragma once

#include <SDL.h>

// The few functions of SDL's game controller API the window uses, looked up in the SDL library
// when the window first asks for them: the launcher does not link SDL, so a headless run never
// loads it, and a system without it runs the window without controllers.
struct SdlGamepadApi {
    decltype(&SDL_SetHint) setHint;
    decltype(&SDL_InitSubSystem) initSubSystem;
    decltype(&SDL_QuitSubSystem) quitSubSystem;
    decltype(&SDL_PollEvent) pollEvent;
    decltype(&SDL_NumJoysticks) countJoysticks;
    decltype(&SDL_IsGameController) isController;
    decltype(&SDL_GameControllerOpen) openController;
    decltype(&SDL_GameControllerClose) closeController;
    decltype(&SDL_JoystickGetDeviceInstanceID) instanceOfDevice;
};

// The API of the SDL 2 library installed on the system; nothing when it is missing or lacks one
// of the functions. Loaded once, and kept loaded for the rest of the process. Main thread only.
const SdlGamepadApi* sdlGamepadApi();
