#include "core/Locations.h"
#include "core/Model.h"
#include "core/SettingKeys.h"
#include "game/Digests.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <thread>

std::string Model::expectedHash() {
    const auto text = readUtf8File(joinPath(locations::bundledSrc(), expectedDigestFileRel));
    return expectedDigestFromText(text.value_or(std::string{}));
}

void Model::checkGame() {
    settings_.write(settingKeys::gamePath, gamePath_);
    std::string executable = joinPath(gamePath_, gameExecutableRel);
    if (gamePath_.empty() || !pathExists(executable)) {
        publish(gameState_, GameState::missing);
        updateBuildState();
        return;
    }
    publish(gameState_, GameState::checking);
    std::thread([model = weakRef(), checkedPath = gamePath_, executable = std::move(executable),
                 expected = expectedHash()] {
        postTo(model, [checkedPath, result = sha256OfFile(executable), expected](Model& self) {
            self.finishHashing(checkedPath, result, expected);
        });
    }).detach();
}

void Model::finishHashing(const std::string& checkedPath, const FileDigest& result,
                          const std::string& expected) {
    // A hashing for a game that is no longer the current one would give the new game the old
    // game's verdict; the current game's own check is still on its way.
    if (checkedPath != gamePath_) {
        return;
    }
    if (result.readError) {
        publish(gameReadError_, *result.readError);
        publish(gameState_, GameState::unreadable);
    } else {
        gameHash_ = result.digest;
        publish(gameState_, result.digest == expected ? GameState::ok : GameState::unsupported);
    }
    updateBuildState();
}
