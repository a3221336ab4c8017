#pragma once

#include <string>
#include <vector>

// The build script's environment is the launcher's own: the script reads the player's settings
// from it (CC, CFLAGS, PATH, the language of messages, …). A headless run's lines are the same in
// every language, the build's echoed ones among them, so its script is asked for untranslated
// messages: `inherited` ("NAME=value" entries) with LANGUAGE set to C, which gettext and the
// shipped build script read as "no translation" whatever the locale. The locale itself, and with
// it how characters are read, stays the player's.
std::vector<std::string> withUntranslatedMessages(const std::vector<std::string>& inherited);

// This process's environment, as "NAME=value" entries.
std::vector<std::string> inheritedEnvironment();
