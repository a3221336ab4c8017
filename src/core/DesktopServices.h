#pragma once

#include "platform/Message.h"

#include <optional>
#include <string>

// The desktop services some model operations need; the window provides them. A headless run has
// none, and the operations that would use them do nothing there.
class DesktopServices {
  public:
    virtual ~DesktopServices() = default;

    // Shows a modal folder chooser with `message`, starting in `startFolder`. Returns the chosen
    // folder, or nothing when the user cancelled.
    virtual std::optional<std::string> chooseFolder(const Message& message,
                                                    const std::string& startFolder) = 0;

    // Shows `path` selected in the desktop's file viewer.
    virtual void showInFileViewer(const std::string& path) = 0;
};
