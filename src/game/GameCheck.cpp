#include "core/Locations.h"
#include "core/Model.h"
#include "core/SettingKeys.h"
#include "game/DigestCache.h"
#include "game/Digests.h"
#include "platform/FileIdentity.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <thread>

std::string Model::expectedHash() {
    const auto text = readUtf8File(joinPath(locations::bundledSrc(), expectedDigestFileRel));
    return expectedDigestFromText(text.value_or(std::string{}));
}

void Model::checkGame() {
    changeSetting(settingKeys::gamePath, gamePath_);
    std::string executable = joinPath(gamePath_, gameExecutableRel);
    const std::optional<FileIdentity> identity =
        gamePath_.empty() ? std::nullopt : fileIdentityAt(executable);
    if (!identity) {
        publish(gameState_, GameState::missing);
        updateBuildState();
        return;
    }
    // An executable hashed before and unchanged since is not read again: the check is over
    // before the caller goes on.
    if (const auto digest = cachedDigest(locations::digestCacheFile(), *identity)) {
        finishHashing(gamePath_, FileDigest{.digest = *digest, .readError = {}, .identity = {}},
                      expectedHash());
        return;
    }
    publish(gameState_, GameState::checking);
    std::thread([model = weakRef(), checkedPath = gamePath_, executable = std::move(executable),
                 expected = expectedHash(), cacheFile = locations::digestCacheFile()] {
        FileDigest result = sha256OfFile(executable);
        if (result.identity) {
            keepDigest(cacheFile,
                       CachedDigest{.digest = result.digest, .identity = *result.identity});
        }
        postTo(model, [checkedPath, result = std::move(result), expected](Model& self) {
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
        // Nothing is known of this copy: no build made for another may count as its own.
        gameHash_.clear();
        publish(gameReadError_, *result.readError);
        publish(gameState_, GameState::unreadable);
    } else {
        gameHash_ = result.digest;
        publish(gameState_, result.digest == expected ? GameState::ok : GameState::unsupported);
    }
    updateBuildState();
}
