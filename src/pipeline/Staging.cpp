#include "pipeline/Staging.h"

#include "core/Locations.h"
#include "core/Model.h"
#include "pipeline/FileTree.h"
#include "platform/Files.h"

#include <vector>

std::optional<std::string> stageSourceTree(const std::string& shippedTree,
                                           const std::string& stagedTree) {
    if (FileError error = makeOwnFolder(stagedTree)) {
        return error;
    }
    std::vector<std::string> staged;
    if (FileError error = listFolder(stagedTree, staged)) {
        return error;
    }
    for (const std::string& name : staged) {
        if (name == keptEntryName) {
            continue;
        }
        if (FileError error = removeEntry(stagedTree, name)) {
            return error;
        }
    }
    std::vector<std::string> shipped;
    if (FileError error = listFolder(shippedTree, shipped)) {
        return error;
    }
    for (const std::string& name : shipped) {
        if (FileError error = copyEntry(shippedTree, stagedTree, name)) {
            return error;
        }
    }
    return {};
}

std::optional<std::string> Model::installSources() {
    return stageSourceTree(locations::bundledSrc(), locations::srcDir());
}
