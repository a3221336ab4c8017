#pragma once

#include <functional>
#include <memory>

class QDBusVirtualObject;

// The windowed launcher runs once per session. The first start owns the application's id on the
// session bus and offers the desktop's org.freedesktop.Application "Activate" there; a later start
// calls it, so that the first instance shows its window, and then ends. Without a session bus
// every start runs on its own. Main thread only; needs a QGuiApplication.
class SingleInstance {
  public:
    // `activate`: shows the instance's window; called on the main thread.
    explicit SingleInstance(std::function<void()> activate);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when another instance owns the id and was asked to show itself: this start ends.
    bool handedOver() const { return handedOver_; }

  private:
    std::unique_ptr<QDBusVirtualObject> service_;
    bool handedOver_ = false;
};
