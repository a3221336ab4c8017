#pragma once

#include <functional>
#include <map>
#include <string>

class Sandbox;

// Starts the launcher's window from `sandbox` on Qt's offscreen platform, with `environment` on
// top and the dynamic loader naming every library it loads on standard error, and waits until the
// window is on the screen (it loads SDL once its first frame is drawn) or `enough` holds of what it
// wrote on standard error, a minute at most. Then kills it and returns what it wrote there.
std::string windowStartErrors(const Sandbox& sandbox,
                              std::map<std::string, std::string> environment = {},
                              const std::function<bool(const std::string& errors)>& enough = {});

// Whether the window that wrote `errors` reached the screen: it loaded SDL.
bool windowWasShown(const std::string& errors);
