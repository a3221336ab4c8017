#pragma once

#include <QWidget>

#include <functional>

class BottomRow;
class BuildSection;
class GameSection;
class Header;
class Model;
class QGroupBox;
class QTimer;
class ScreenFit;
class SettingsSection;
class ToolsWarning;

// One launcher window: the header, the tools warning, the "Game", "Build" and "Settings" boxes and
// the bottom row. Everything it shows is computed from the model's published state, its own
// build-log open state and what it reads while computing (the game log's existence, the attached
// screens). The model's announcements are gathered into one refresh per turn of the event loop.
// Main thread only.
class LauncherWindow : public QWidget {
  public:
    struct ApplicationActions {
        std::function<void()> openWindow;       // the desktop's "new window" command
        std::function<bool(QWidget*)> mayClose; // asked before this window closes; none: it may
    };

    LauncherWindow(Model& model, ApplicationActions actions);
    ~LauncherWindow() override;

    // Asks for a refresh at the next turn of the event loop.
    void scheduleRefresh();
    // Shows the current state at once.
    void refresh();

    bool showLog() const { return showLog_; }

    Header* header() const { return header_; }
    ToolsWarning* toolsWarning() const { return toolsWarning_; }
    QGroupBox* gameBox() const { return gameBox_; }
    GameSection* gameSection() const { return gameSection_; }
    BuildSection* buildSection() const { return buildSection_; }
    SettingsSection* settingsSection() const { return settingsSection_; }
    BottomRow* bottomRow() const { return bottomRow_; }
    ScreenFit* screenFit() const { return screenFit_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape folds the build log away.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void setShowLog(bool open);

    Model& model_;
    std::function<bool(QWidget*)> mayClose_;
    int observer_;
    bool showLog_ = false;
    QTimer* refreshTimer_;
    Header* header_;
    ToolsWarning* toolsWarning_;
    QGroupBox* gameBox_;
    GameSection* gameSection_;
    BuildSection* buildSection_;
    SettingsSection* settingsSection_;
    BottomRow* bottomRow_;
    ScreenFit* screenFit_;
};
