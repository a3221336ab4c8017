#pragma once

#include "Fixtures.h"
#include "ScopedVariable.h"

#include <string>
#include <vector>

// The fixture compilers/gated-cc with its gates in `folder`, shut from the start; `compiler` is
// what it runs once a call has passed its gates. Names the folder and the compiler to the builds
// started while it lives.
class GatedCompiler {
  public:
    GatedCompiler(const std::string& folder, const std::vector<std::string>& gates,
                  const std::string& compiler = "cc");

    static std::string path() { return fixture("compilers/gated-cc"); }
    // Lets the calls held at `gate` go on.
    void open(const std::string& gate) const;
    // Whether a call has come to `gate`.
    bool reached(const std::string& gate) const;

  private:
    std::string folder_;
    ScopedVariable gates_;
    ScopedVariable compiler_;
};
