#pragma once

#include <QGroupBox>

class Model;
class QPushButton;

// The row that says the build tools are missing, with buttons to install them and to look again.
// The window shows it only while the model says the tools are missing.
class ToolsWarning : public QGroupBox {
  public:
    explicit ToolsWarning(Model& model, QWidget* parent = nullptr);

    QPushButton* installButton() const { return install_; }
    QPushButton* checkAgainButton() const { return checkAgain_; }

  private:
    QPushButton* install_;
    QPushButton* checkAgain_;
};
