#pragma once

#include <QString>

#include <chrono>

// How long a build has run, as a clock shows it: "0:07", "1:07", "12:00", "1:02:03".
QString elapsedText(std::chrono::seconds elapsed);
