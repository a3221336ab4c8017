#pragma once

#include <QWidget>

class Model;
class QLabel;

// The window's header: the game's name and the launcher's version line.
class Header : public QWidget {
  public:
    explicit Header(const Model& model, QWidget* parent = nullptr);

    void refresh();

    QLabel* titleView() const { return title_; }
    QLabel* versionView() const { return version_; }

  private:
    const Model& model_;
    QLabel* title_;
    QLabel* version_;
};
