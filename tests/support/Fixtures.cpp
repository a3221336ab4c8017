/*
 * Finds fixtures under the folder compiled in as TARNVEIL_FIXTURES and copies them into place,
 * replacing an earlier copy.
 */
#include "Fixtures.h"

#include <filesystem>

namespace fs = std::filesystem;

std::string fixture(const std::string& name) {
    return std::string(TARNVEIL_FIXTURES) + "/" + name;
}

void installFixture(const std::string& name, const std::string& target) {
    fs::create_directories(fs::path(target).parent_path());
    fs::copy_file(fixture(name), target, fs::copy_options::overwrite_existing);
}
