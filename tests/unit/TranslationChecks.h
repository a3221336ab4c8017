#pragma once

// What every translation of the launcher's texts keeps, whichever file holds it: the window's
// (.ts), the desktop entry's and metadata's (.po) and the demo build script's message tables.

#include <QString>

#include <map>
#include <string>
#include <vector>

bool endsWith(const std::string& text, const std::string& end);

// The placeholders of a text, sorted: %1 to %99, a count's %n, their forms in the locale's digits
// (%L1, %Ln), and the build script's %s.
std::vector<std::string> placeholdersOf(const std::string& text);

// The quotation marks each language writes (the apostrophe ’ aside, which every language has).
const std::map<std::string, QString>& quotationMarks();

// Names of products, stores and standards, and the commands, settings and system messages the
// build names, stay as they are in every language, and the shape of the text is kept: its
// placeholders, its ellipsis, its blanks at either end.
void expectNamesAndShapeKept(const std::string& language, const std::string& source,
                             const std::string& translation);

// Typographic quotes, apostrophes and ellipses only, the language's own quotation marks, and its
// full stop where the source ends a sentence.
void expectTypography(const std::string& language, const std::string& source,
                      const std::string& text);

// The names of the files in `folder` that match `stem`*`suffix`, by what stands for the star,
// sorted.
std::vector<std::string> filesNamed(const char* folder, const QString& stem, const QString& suffix);

std::vector<std::string> sorted(std::vector<std::string> names);
