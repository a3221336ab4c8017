#pragma once

#include <string>

// The child-process fixtures under tests/fixtures: small POSIX shell scripts that stand in for
// the programs the launcher and its build start, each told what to act on by its arguments or
// environment (see the comment at the top of each).

// The path of the fixture `name`, e.g. "compilers/gated-cc".
std::string fixture(const std::string& name);

// Copies the fixture `name` to `target` with its modes, making the folders on the way: a program
// found by its name on PATH.
void installFixture(const std::string& name, const std::string& target);
