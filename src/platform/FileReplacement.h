#pragma once

#include "platform/Descriptor.h"
#include "platform/Failure.h"

#include <optional>
#include <string>
#include <sys/types.h>
#include <variant>

// A file's new content, written and flushed beside it under a temporary name, that replaces the
// file only when committed: the replacements of several files can each be made ready before the
// first of them is committed, so that a folder that may not be written or a full disk stops them
// all before any file changed. A replacement dropped before its commit removes its temporary
// file and leaves the file as it was. Temporary files that earlier replacements cut short left
// behind (a crash between the two steps) are removed by later ones in the same folder.
class FileReplacement {
  public:
    // Writes `content`, with the permissions `mode`, into a new temporary file in the folder of
    // `path` and flushes it to disk; a failure says why, naming `path`.
    static std::variant<FileReplacement, Failure> prepare(const std::string& path,
                                                          const std::string& content, mode_t mode);

    // Renames the temporary file over `path` and flushes the folder, so that the rename lasts.
    // A failure says why; the file is then as it was.
    [[nodiscard]] std::optional<Failure> commit();

    FileReplacement(FileReplacement&& other) noexcept;
    FileReplacement& operator=(FileReplacement&&) = delete;
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement();

  private:
    FileReplacement(std::string path, std::string temporary, Descriptor file);

    std::string path_;
    std::string temporary_; // empty once committed or moved from
    Descriptor file_; // locked until the rename, so that no later write takes it for a leftover
};
