#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

// A frame around the focused control, drawn over its window in the palette's highlight colour,
// so that whoever drives the window from a controller always sees where the focus is. It follows
// the focus from window to window (a question over the launcher's window) and the control as it
// moves (a scrolled column); nothing is drawn while it is hidden. Main thread only.
class FocusRing : public QObject {
  public:
    FocusRing();
    ~FocusRing() override;

    void setShown(bool shown);
    // The frame as it is drawn now; none while hidden or while no control has the focus.
    QWidget* frame() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void follow(QWidget* focused);
    void place();
    void stopWatching();

    bool shown_ = false;
    QPointer<QWidget> target_;
    QPointer<QWidget> frame_;
    std::vector<QPointer<QWidget>> watched_; // the target and the widgets it lies in
};
