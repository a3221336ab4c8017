#pragma once

#include <string>

// Watches one file (inotify) for being opened or read by any process, from the watch's creation
// on: how a test sees whether another program read the file without changing the file.
class FileReads {
  public:
    explicit FileReads(const std::string& path);
    ~FileReads();
    FileReads(const FileReads&) = delete;
    FileReads& operator=(const FileReads&) = delete;

    // Whether the file was opened or read since the watch began or since the last call.
    bool seenSinceLastAsked();

  private:
    int fd_;
};
