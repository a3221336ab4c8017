/*
 * Turns an errno value into the system's reason, followed by the path.
 */
#include "platform/Failure.h"

#include <cstring>

Failure systemFailure(int error, const std::string& path) {
    return Failure{std::string(std::strerror(error)) + ": " + path};
}
