#pragma once

#include <string>
#include <sys/types.h>

// A process that the process list shows as Steam's client: its command is "steam" and its program
// is at `program` (a copy of sleep). It runs until the object goes.
class FakeSteam {
  public:
    explicit FakeSteam(const std::string& program);
    ~FakeSteam();
    FakeSteam(const FakeSteam&) = delete;
    FakeSteam& operator=(const FakeSteam&) = delete;

    pid_t pid() const { return pid_; }
    // Ends the process and waits for it.
    void quit();

  private:
    pid_t pid_ = -1;
};
