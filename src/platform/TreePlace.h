#pragma once

#include "platform/Descriptor.h"

#include <cstddef>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

// A place in a tree below an open folder, the root, moved one folder at a time: only the folder
// at the place is open, however deep it lies. The way into a folder never follows a link, so the
// place never leaves the tree; the way back up is "..", checked against the identity the folder
// had when it was entered, so that a folder moved meanwhile stops the way instead of leading it
// elsewhere.
class TreePlace {
  public:
    // Starts at the open folder `root`, which stays open while the place is used.
    explicit TreePlace(int root) : root_(root) {}

    // The open folder at the place.
    int folder() const { return identities_.empty() ? root_ : current_.get(); }
    // How many folders below the root the place lies.
    std::size_t depth() const { return identities_.size(); }

    // Goes into the folder `name` of the folder at the place. Returns 0, or the system's error;
    // `info`, when given, receives what the folder is.
    int enter(const char* name, struct stat* info = nullptr);
    // Goes back to the folder above. Returns 0, or the system's error (ESTALE: ".." is not the
    // folder the place came from).
    int up();

  private:
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        bool operator==(const Identity&) const = default;
    };

    int root_;
    Descriptor current_;
    std::vector<Identity> identities_; // of each folder entered, the place's own last
};
