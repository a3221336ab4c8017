#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts made from a fixed template with numbered places, "Could not copy the sources: %1", and
// the arguments that fill them (paths, the system's reasons). The launcher keeps and prints the
// English text; a window in another language finds the template a text was made from and shows
// the same arguments in its own wording of it.

// `format` with %1 … %9 replaced by the arguments in one pass: an argument that holds "%2"
// keeps it.
std::string composeText(std::string_view format, std::initializer_list<std::string_view> arguments);

// The arguments that `composeText(format, …)` made `text` from, in the order of their numbers;
// nothing when `text` was not made from `format`. Where an argument could end at several places,
// the earliest that still matches the rest is taken.
std::optional<std::vector<std::string>> composedArguments(std::string_view format,
                                                          std::string_view text);
