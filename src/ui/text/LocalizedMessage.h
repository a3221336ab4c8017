#pragma once

#include <QString>

#include <string>

// A message from the model in the window's language: a text the launcher composed
// (core/Messages.h) in its translation, with the same paths and reasons filled in, themselves
// translated where they are such texts; any other text (the build's own ERROR message, the
// system's words) as it is.
QString localizedMessage(const std::string& text);
