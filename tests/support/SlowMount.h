#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>

// A folder's files seen read-only at another folder through the tests' slow file system
// (tests/slowfs), whose lookups below its root answer late or never, while the object lives.
// Mounting needs FUSE (/dev/fuse, and the superuser or fusermount3); where it cannot be had,
// `whyNot` says why and the test skips with it.
class SlowMount {
  public:
    // What else the file system does (tests/slowfs).
    struct Options {
        // Every file's change time is its modification time, as sshfs shows it.
        bool changeTimeIsModificationTime = false;
        // While a file is at this path, every read of a file fails with EIO; empty: never.
        std::string failReadsWhile;
    };

    // Lookups answer after `delay`; a negative delay: never.
    SlowMount(const std::string& source, const std::string& mountPoint,
              std::chrono::milliseconds delay, const Options& options);
    SlowMount(const std::string& source, const std::string& mountPoint,
              std::chrono::milliseconds delay)
        : SlowMount(source, mountPoint, delay, Options{}) {}
    ~SlowMount();
    SlowMount(const SlowMount&) = delete;
    SlowMount& operator=(const SlowMount&) = delete;

    // Empty once mounted.
    const std::string& whyNot() const { return whyNot_; }

  private:
    std::string mountPoint_;
    pid_t server_ = -1;
    std::string whyNot_;
};

// Lookups that never answer.
inline constexpr std::chrono::milliseconds neverAnswers{-1};
