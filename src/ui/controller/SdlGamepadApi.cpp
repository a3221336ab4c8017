/*
 * Opens SDL 2 at run time and fills an SdlGamepadApi with the functions it needs; any failure
 * gives no API. The result is kept in a function-local static, so the library is opened at most
 * once.
 */
#include "ui/controller/SdlGamepadApi.h"

#include <dlfcn.h>

#include <optional>

namespace {

// The library's run-time name on Linux, as its -dev package's link points to it.
constexpr const char* sdlLibrary = "libSDL2-2.0.so.0";

template <typename Function> bool lookUp(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

std::optional<SdlGamepadApi> loadApi() {
    // RTLD_NOW resolves all symbols at load, so a broken library fails here and not at a first
    // call. RTLD_LOCAL keeps SDL's symbols away from other libraries.
    void* library = ::dlopen(sdlLibrary, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return std::nullopt;
    }
    SdlGamepadApi api{};
    const bool found = lookUp(library, "SDL_SetHint", api.setHint) &&
                       lookUp(library, "SDL_InitSubSystem", api.initSubSystem) &&
                       lookUp(library, "SDL_QuitSubSystem", api.quitSubSystem) &&
                       lookUp(library, "SDL_PollEvent", api.pollEvent) &&
                       lookUp(library, "SDL_NumJoysticks", api.countJoysticks) &&
                       lookUp(library, "SDL_IsGameController", api.isController) &&
                       lookUp(library, "SDL_GameControllerOpen", api.openController) &&
                       lookUp(library, "SDL_GameControllerClose", api.closeController) &&
                       lookUp(library, "SDL_JoystickGetDeviceInstanceID", api.instanceOfDevice);
    // The && chain stops at the first missing function, and the library is closed again.
    if (!found) {
        ::dlclose(library);
        return std::nullopt;
    }
    return api;
}

} // namespace

const SdlGamepadApi* sdlGamepadApi() {
    static const std::optional<SdlGamepadApi> api = loadApi();
    return api ? &*api : nullptr;
}
