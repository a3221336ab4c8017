#include "pipeline/BuildStamp.h"

#include "core/Locations.h"
#include "core/Model.h"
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

void Model::refreshVersion() {
    std::string version = shippedSourcesVersion();
    if (version != version_) {
        publish(version_, std::move(version));
    }
}

void Model::updateBuildState() {
    if (build_.is(BuildState::Kind::building)) {
        return;
    }
    refreshVersion();
    const std::string stamp = readUtf8File(stampURL()).value_or(std::string{});
    if (!isRegularFile(builtExe())) {
        publish(build_, BuildState::notBuilt());
    } else if (canonicallyEqual(stamp, buildStamp(version(), gameHash_))) {
        publish(build_, BuildState::built());
    } else {
        publish(build_, BuildState::outdated());
    }
}
