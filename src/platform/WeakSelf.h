#pragma once

#include "platform/MainThread.h"

#include <chrono>
#include <functional>
#include <memory>
#include <utility>

// What an object of the main thread hands to work elsewhere, so that the jobs that work posts back
// run on the object only while it exists: once it is gone, they are dropped. The object holds one
// as a member and is then neither copied nor moved.
template <typename Owner> class WeakSelf {
  public:
    using Ref = std::weak_ptr<Owner*>;

    explicit WeakSelf(Owner* owner) : self_(std::make_shared<Owner*>(owner)) {}

    Ref ref() const { return self_; }

    // Runs `job` on the owner on the main thread, unless the owner is gone by then. Any thread.
    static void post(Ref owner, std::function<void(Owner&)> job) {
        postToMain([owner = std::move(owner), job = std::move(job)] { runOn(owner, job); });
    }

    // The same once `delay` has passed. Main thread only.
    void postAfter(std::chrono::milliseconds delay, std::function<void(Owner&)> job) const {
        postToMainAfter(delay, [owner = ref(), job = std::move(job)] { runOn(owner, job); });
    }

  private:
    static void runOn(const Ref& owner, const std::function<void(Owner&)>& job) {
        if (const auto self = owner.lock()) {
            job(**self);
        }
    }

    std::shared_ptr<Owner*> self_;
};
