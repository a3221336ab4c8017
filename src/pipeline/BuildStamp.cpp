#include "pipeline/BuildStamp.h"

#include "core/Locations.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/TrimAndCompare.h"

std::string buildStamp(const std::string& version, const std::string& gameHash) {
    return version + " " + gameHash;
}

std::string shippedSourcesVersion() {
    const auto text = readUtf8File(joinPath(locations::bundledSrc(), versionFileRel));
    return text ? trimWhitespaceAndLineBreaks(*text) : std::string("dev");
}
