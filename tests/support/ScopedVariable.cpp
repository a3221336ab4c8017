/*
 * Sets the variable, overwriting any earlier value, and unsets it on destruction without restoring
 * that value.
 */
#include "ScopedVariable.h"

#include <cstdlib>
#include <utility>

ScopedVariable::ScopedVariable(std::string name, const std::string& value)
    : name_(std::move(name)) {
    ::setenv(name_.c_str(), value.c_str(), 1);
}

ScopedVariable::~ScopedVariable() {
    ::unsetenv(name_.c_str());
}
