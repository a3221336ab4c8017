#include "pipeline/BuildStamp.h"

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/TrimAndCompare.h"

std::string buildStamp(const std::string& version, const std::string& gameHash) {
    return version + " " + gameHash;
}

std::string shippedSourcesVersion(const std::string& shippedTree) {
    const auto text = readUtf8File(joinPath(shippedTree, versionFileRel));
    return text ? trimWhitespaceAndLineBreaks(*text) : std::string("dev");
}
