#pragma once

#include <string>

// Sets an environment variable of this process for as long as the object lives: for what a
// fixture reads in a child started in the meantime.
class ScopedVariable {
  public:
    ScopedVariable(std::string name, const std::string& value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    std::string name_;
};
