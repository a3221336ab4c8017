#pragma once

#include "core/DesktopServices.h"

// The desktop services of the windowed run: Qt's folder chooser over the active window, and the
// desktop's file manager. Main thread only.
class WindowDesktopServices : public DesktopServices {
  public:
    std::optional<std::string> chooseFolder(const Message& message,
                                            const std::string& startFolder) override;
    void showInFileViewer(const std::string& path) override;
};
