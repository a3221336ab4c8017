/*
 * Creates a new, uniquely named folder with mkdtemp. On destruction it first gives the owner full
 * permissions on the folder and on each real subfolder, so that remove_all can go into and empty
 * folders that a test made unreadable or unwritable.
 */
#include "TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder(const std::string& prefix)
    : TemporaryFolder(prefix, fs::temp_directory_path().string()) {}

TemporaryFolder::TemporaryFolder(const std::string& prefix, const std::string& base) {
    // mkdtemp replaces the trailing six X characters in place, so the pattern string becomes the
    // path of the created folder.
    std::string pattern = (fs::path(base) / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // Every error is ignored here, so the destructor never throws.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (auto it = fs::recursive_directory_iterator(path_, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored)) {
        if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
    }
    fs::remove_all(path_, ignored);
}
