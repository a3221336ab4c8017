#pragma once

#include <QGroupBox>

class Model;
class QLabel;
class QPushButton;

// The row that says the build tools are missing, with buttons to install them and to look again.
// Where the desktop's installer cannot be started, it says below which command installs a C
// compiler on this system, selectable for copying. The window shows it only while the model says
// the tools are missing.
class ToolsWarning : public QGroupBox {
  public:
    explicit ToolsWarning(Model& model, QWidget* parent = nullptr);

    QPushButton* installButton() const { return install_; }
    QPushButton* checkAgainButton() const { return checkAgain_; }
    QLabel* installHint() const { return hint_; }
    QLabel* installCommand() const { return command_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void showInstallHint();
    void drawSymbol();

    QPushButton* install_;
    QPushButton* checkAgain_;
    QLabel* hint_;
    QLabel* command_;
    QLabel* symbol_;
};
