#pragma once

#include <QString>

// Who the launcher is towards the desktop. Main thread only (the title is looked up among the
// window's translations).

// The application's id: the name of its desktop entry and icon, and its session-bus service.
QString applicationId();

// The object path the desktop derives from the id: "/" and the id, dots as slashes.
QString applicationObjectPath();

// The title of the launcher's windows, questions and notifications.
QString applicationTitle();
