#include "game/GameCheck.h"

#include "game/DigestCache.h"
#include "game/Digests.h"
#include "game/GameMessages.h"
#include "game/GamePaths.h"
#include "game/LibraryList.h"
#include "game/LibraryScan.h"
#include "platform/FileIdentity.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <thread>

namespace {

// The games folder of the first Steam root that has one.
std::optional<std::string> steamGamesFolder(const std::vector<std::string>& roots) {
    for (const std::string& root : roots) {
        std::string common = joinPath(root, "steamapps/common");
        if (pathExists(common)) {
            return common;
        }
    }
    return std::nullopt;
}

} // namespace

GameCheck::GameCheck(GamePlaces places, Events events)
    : places_(std::move(places)), events_(std::move(events)) {}

void GameCheck::setPath(std::string path) {
    publish(path_, std::move(path));
}

std::string GameCheck::expectedDigest() const {
    const auto text = readUtf8File(places_.expectedDigestFile);
    return expectedDigestFromText(text.value_or(std::string{}));
}

void GameCheck::check() {
    // Nothing is known of the copy until its check has its verdict: no build made for another
    // copy counts as its own meanwhile, nor when it is missing.
    digest_.clear();
    std::string executable = joinPath(path_, gameExecutableRel);
    const std::optional<FileIdentity> identity =
        path_.empty() ? std::nullopt : fileIdentityAt(executable);
    if (!identity) {
        publish(state_, GameState::missing);
        events_.checked();
        return;
    }
    // An executable hashed before and unchanged since is not read again: the check is over
    // before the caller goes on. Only where the file system keeps change times itself does an
    // unchanged identity tell an unchanged executable: elsewhere it is read at every check, and
    // its digest is neither looked up nor kept.
    const bool keptDigests = keepsChangeTimesAt(executable);
    if (const auto digest =
            keptDigests ? cachedDigest(places_.digestCache, *identity) : std::nullopt) {
        finishHashing(path_, FileDigest{.digest = *digest, .readError = {}, .identity = {}},
                      expectedDigest());
        return;
    }
    publish(state_, GameState::checking);
    std::thread([check = self_.ref(), checkedPath = path_, executable = std::move(executable),
                 expected = expectedDigest(), cacheFile = places_.digestCache, keptDigests] {
        FileDigest result = sha256OfFile(executable);
        // A digest the cache cannot keep is only computed again at the next check: the check
        // itself stands, and nothing is said.
        if (result.identity && keptDigests) {
            static_cast<void>(keepDigest(
                cacheFile, CachedDigest{.digest = result.digest, .identity = *result.identity}));
        }
        WeakSelf<GameCheck>::post(
            check, [checkedPath, result = std::move(result), expected](GameCheck& self) {
                self.finishHashing(checkedPath, result, expected);
            });
    }).detach();
}

void GameCheck::finishHashing(const std::string& checkedPath, const FileDigest& result,
                              const std::string& expected) {
    // A hashing for a game that is no longer the current one would give the new game the old
    // game's verdict; the current game's own check is still on its way.
    if (checkedPath != path_) {
        return;
    }
    if (result.readError) {
        // Nothing is known of this copy: no build made for another may count as its own.
        digest_.clear();
        publish(readError_, result.readError->message);
        publish(state_, GameState::unreadable);
    } else {
        // An executable that could not be opened has no digest: it is never the supported one,
        // also when the expected digest could not be read either.
        digest_ = result.digest;
        const bool supported = !result.digest.empty() && result.digest == expected;
        publish(state_, supported ? GameState::ok : GameState::unsupported);
    }
    events_.checked();
}

bool GameCheck::choose(const FolderChooser& chooseFolder) {
    std::string start;
    if (!path_.empty()) {
        start = removeLastPathComponent(path_);
    } else {
        start = steamGamesFolder(places_.steamRoots).value_or(places_.homeFolder);
    }
    const auto chosen = chooseFolder(messages::chooseTheGame(), start);
    if (!chosen) {
        return false;
    }
    publish(path_, joinPath(*chosen, "Contents"));
    return true;
}

LibraryScan GameCheck::find(const std::vector<std::string>& roots) {
    const auto listOf = [](const std::string& root) {
        return readUtf8File(joinPath(root, libraryListRel));
    };
    // Libraries are told apart by their resolved paths as they answer: resolving is a lookup on
    // their drives too, which may not answer.
    const auto asNamed = [](const std::string& folder) { return folder; };
    return scanLibraries(candidateLibraries(roots, listOf, asNamed));
}
