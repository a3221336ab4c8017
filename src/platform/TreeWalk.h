#pragma once

#include "platform/Descriptor.h"
#include "platform/Failure.h"
#include "platform/TreePlace.h"

#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

// An entry of a folder as the folder's listing gives it.
struct FolderEntry {
    std::string name;
    unsigned char type = 0; // a DT_ value; DT_UNKNOWN where the file system does not say
    ino_t inode = 0;        // as the listing gives it; 0 when not listed
};

// Lists the open folder `folder`, which it takes over, "." and ".." left out, in the order the
// file system lists them. Returns 0, or the system's error (for a `folder` that is not open, the
// error at hand).
int readEntries(Descriptor folder, std::vector<FolderEntry>& entries);

// Walks the tree of one entry of an open folder, depth first, for the copy and the removal of a
// tree; what becomes of each entry is the visitor's. The walk holds a fixed number of descriptors
// and no call-stack frame per level, however deep the tree (platform/TreePlace.h): each level
// remembers only its name and the entries still to visit. It never follows a link and never
// leaves the tree. Paths are put together only for a message.
class TreeWalk {
  public:
    class Visitor {
      public:
        // What the visitor made of an entry: done with it, a folder for the walk to go into, or
        // a failure that ends the walk.
        struct Step {
            bool enter = false;
            std::optional<Failure> failure;
        };

        virtual ~Visitor() = default;
        // The entry `entry` of the open folder `folder`, the walk's folder.
        virtual Step visit(const TreeWalk& walk, int folder, const FolderEntry& entry) = 0;
        // The walk has gone into its folder `name` (`info`: what it is) and lists it next.
        [[nodiscard]] virtual std::optional<Failure> entered(const TreeWalk& /*walk*/,
                                                             const std::string& /*name*/,
                                                             const struct stat& /*info*/) {
            return {};
        }
        // Every entry of the walk's folder has been visited; the walk goes up next.
        [[nodiscard]] virtual std::optional<Failure> leaving(const TreeWalk& /*walk*/) {
            return {};
        }
        // The walk has gone up from its folder `name` to the open folder `folder`.
        [[nodiscard]] virtual std::optional<Failure> left(const TreeWalk& walk, int folder,
                                                          const std::string& name) = 0;
    };

    // A walk of entries of the open folder `root`, which stays open while the walk runs; `top`
    // names the entry the walk starts from in messages.
    TreeWalk(int root, std::string top);

    // Hands the entry `entry` of the root to `visitor`, and walks its tree when the visitor goes
    // into it. Called once.
    [[nodiscard]] std::optional<Failure> run(const FolderEntry& entry, Visitor& visitor);

    // The path of the entry `name` of the walk's folder, or of that folder, where `top` is the
    // path of the entry the walk started from (or of another tree's entry walked alongside).
    std::string path(const std::string& top, const std::string& name = {}) const;

  private:
    struct Level {
        std::string name;
        std::vector<FolderEntry> pending; // entries still to visit
    };

    [[nodiscard]] std::optional<Failure> take(const FolderEntry& entry, Visitor& visitor);

    TreePlace place_;
    std::string top_;
    std::vector<Level> levels_;
};
