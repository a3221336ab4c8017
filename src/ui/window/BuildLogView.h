#pragma once

#include <QPlainTextEdit>

#include <string>

// The build's output as one selectable, read-only text that scrolls, or "(empty)" while there is
// none. New output is added at the end without moving the user's scroll position.
class BuildLogView : public QPlainTextEdit {
  public:
    explicit BuildLogView(QWidget* parent = nullptr);

    void showLog(const std::string& log);

  private:
    std::string shown_;
    bool placeholder_ = false;
};
