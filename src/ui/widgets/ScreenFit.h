#pragma once

#include <QObject>

class QEvent;
class QScrollArea;
class QWidget;

// Gives a window the size of its content, a column of fixed width, within the screen it is on.
// The column stands in a scroll area that fills the window. Where the screen has the room, the
// window is exactly as large as the column needs, and follows it as rows appear and disappear;
// on a screen too short for it (a 1280×800 laptop with the build log and a failure's details
// open), the window is as tall as the screen's free area allows, frame included, and the column
// scrolls in it beside a scroll bar, always to the focused control. The window cannot be resized
// by hand. Main thread only.
class ScreenFit : public QObject {
  public:
    // `column` becomes the scroll area's content; `window` gets the scroll area as its only
    // child in a layout of its own.
    ScreenFit(QWidget* window, QWidget* column);

    QScrollArea* scrollArea() const { return scroller_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fit();
    void followScreens();

    QWidget* window_;
    QWidget* column_;
    QScrollArea* scroller_;
    bool followingScreens_ = false;
};
