#pragma once

#include <string>

// Why an operation failed, in the words the launcher shows: for a system call, the system's
// reason and the path it concerns ("File exists: /home/me/.local/share/TarnveilRecomp/src/venv").
// A function that may fail returns `std::optional<Failure>`, nothing meaning success, and is
// [[nodiscard]]: a failure has a type of its own, never text that could pass for an answer.
struct Failure {
    std::string message;

    bool operator==(const Failure&) const = default;
};

// The failure of a system call on `path`: the system's reason for `error` (an errno value), then
// `path`.
Failure systemFailure(int error, const std::string& path);
