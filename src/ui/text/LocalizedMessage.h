#pragma once

#include "platform/Message.h"

#include <QString>

// A message of the model's in the window's language: each of the launcher's texts in its
// translation, the verbatim parts (paths, numbers, the system's and the build's own words) as
// they are.
QString localizedMessage(const Message& message);
