#pragma once

#include <functional>
#include <memory>

class QDBusVirtualObject;

// The windowed launcher runs once per session. The first start owns the application's id on the
// session bus and offers the desktop's org.freedesktop.Application "Activate" there; a later start
// calls it, so that the first instance shows its window, and then ends. A later start from the
// Steam shortcut says so in the call's platform data ("tarnveil-from-steam"), so that the first
// instance plays the game. Without a session bus every start runs on its own. Main thread only;
// needs a QGuiApplication.
class SingleInstance {
  public:
    // `activate`: shows the instance's window, and plays the game when the later start came from
    // the Steam shortcut (its argument); called on the main thread. `fromSteam`: this start came
    // from the Steam shortcut.
    SingleInstance(std::function<void(bool fromSteam)> activate, bool fromSteam);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when another instance owns the id and was asked to show itself: this start ends.
    bool handedOver() const { return handedOver_; }

  private:
    std::unique_ptr<QDBusVirtualObject> service_;
    bool handedOver_ = false;
};
