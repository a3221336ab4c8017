#pragma once

#include <string>

// A folder of its own under the system's temporary folder, removed with everything in it when
// the object goes away, also where a test took away its permissions.
class TemporaryFolder {
  public:
    explicit TemporaryFolder(const std::string& prefix = "tarnveil-test");
    // Under `base` instead of the system's temporary folder.
    TemporaryFolder(const std::string& prefix, const std::string& base);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string path(const std::string& relative) const { return path_ + "/" + relative; }

  private:
    std::string path_;
};
