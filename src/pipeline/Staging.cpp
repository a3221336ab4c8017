/*
 * Refuses to stage when the shipped tree and the working copy overlap. Otherwise it empties the
 * working copy down to keptEntryName and copies in every top-level entry of the shipped tree. The
 * first system failure comes back as a Message.
 */
#include "pipeline/Staging.h"

#include "pipeline/BuildMessages.h"
#include "platform/FileTree.h"
#include "platform/Files.h"

#include <vector>

namespace {

std::optional<Failure> replaceWorkingCopy(const std::string& shippedTree,
                                          const std::string& stagedTree) {
    if (auto error = makeOwnFolder(stagedTree)) {
        return error;
    }
    // Only top-level names are listed here. keptEntryName stays in place, and every other entry
    // goes whole through removeEntry.
    std::vector<std::string> staged;
    if (auto error = listFolder(stagedTree, staged)) {
        return error;
    }
    for (const std::string& name : staged) {
        if (name == keptEntryName) {
            continue;
        }
        if (auto error = removeEntry(stagedTree, name)) {
            return error;
        }
    }
    std::vector<std::string> shipped;
    if (auto error = listFolder(shippedTree, shipped)) {
        return error;
    }
    // Copying starts only once emptying has succeeded, so every shipped name but keptEntryName
    // lands where nothing is left of it.
    for (const std::string& name : shipped) {
        if (auto error = copyEntry(shippedTree, stagedTree, name)) {
            return error;
        }
    }
    return {};
}

} // namespace

std::optional<Message> stageSourceTree(const std::string& shippedTree,
                                       const std::string& stagedTree) {
    // Emptying the working copy would then remove the launcher's own sources, or copying them
    // would copy them into themselves.
    if (liesWithin(stagedTree, shippedTree) || liesWithin(shippedTree, stagedTree)) {
        return messages::treesOverlap(stagedTree, shippedTree);
    }
    if (auto error = replaceWorkingCopy(shippedTree, stagedTree)) {
        // A system failure already carries its reason and path, so it is passed on verbatim, not
        // through a template.
        return Message::verbatim(std::move(error->message));
    }
    return std::nullopt;
}
