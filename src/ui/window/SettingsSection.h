#pragma once

#include "ui/window/SettingBindings.h"

#include <QWidget>

#include <vector>

class ClampedText;
class Model;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;

// The "Settings" panel: the game's options, each control bound to one of the user's settings.
class SettingsSection : public QWidget {
  public:
    explicit SettingsSection(Model& model, QWidget* parent = nullptr);

    void refresh();

    QComboBox* rendererMenu() const { return renderer_; }
    QComboBox* displayMenu() const { return display_; }
    QComboBox* upscalingMenu() const { return upscaling_; }
    QCheckBox* fillScreenBox() const { return fillScreen_; }
    QCheckBox* noVsyncBox() const { return noVsync_; }
    QCheckBox* testProfileBox() const { return testProfile_; }
    QLineEdit* extraEnvironmentField() const { return extraEnvironment_; }
    QLabel* footnote() const { return footnote_; }
    // Why the settings could not be saved; hidden while they can.
    ClampedText* problem() const { return problem_; }

  private:
    Model& model_;
    QFormLayout* form_ = nullptr;
    QComboBox* renderer_;
    QComboBox* display_;
    QComboBox* upscaling_;
    QCheckBox* fillScreen_;
    QCheckBox* noVsync_;
    QCheckBox* testProfile_;
    QLineEdit* extraEnvironment_;
    QLabel* footnote_;
    ClampedText* problem_;
    std::vector<Refresh> bindings_;
};

// The "Display" options: the main display, then each attached screen by its name.
std::vector<ChoiceOption> displayOptions();
