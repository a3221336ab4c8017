#include "core/Model.h"

#include "core/DesktopServices.h"
#include "core/Locations.h"
#include "core/SettingKeys.h"
#include "platform/Files.h"
#include "platform/MainThread.h"
#include "platform/Paths.h"

bool headless = false;

Model::Model() : self_(std::make_shared<Model*>(this)), settings_(locations::settingsFile()) {
    gamePath_ = settings_.read(settingKeys::gamePath);
    toolsInstalled_ = commandLineToolsInstalled();
    if (gamePath_.empty() || !pathExists(gamePath_)) {
        publish(gamePath_, findGame().value_or(std::string{}));
    }
    checkGame();
}

Model::~Model() = default;

int Model::observe(std::function<void()> observer) {
    observers_.emplace(nextObserverId_, std::move(observer));
    return nextObserverId_++;
}

void Model::stopObserving(int id) {
    observers_.erase(id);
}

void Model::announce() {
    for (const auto& [id, observer] : observers_) {
        observer();
    }
}

void Model::postTo(WeakRef model, std::function<void(Model&)> job) {
    postToMain([model = std::move(model), job = std::move(job)] {
        if (const auto self = model.lock()) {
            job(**self);
        }
    });
}

void Model::postAfter(std::chrono::milliseconds delay, std::function<void(Model&)> job) {
    postToMainAfter(delay, [model = weakRef(), job = std::move(job)] {
        if (const auto self = model.lock()) {
            job(**self);
        }
    });
}

void Model::setToolsInstalled(bool installed) {
    publish(toolsInstalled_, installed);
}

void Model::reveal(const std::string& path) {
    if (desktop_ != nullptr) {
        desktop_->showInFileViewer(path);
    }
}

std::string Model::stampURL() const {
    return joinPath(locations::supportDir(), "build.stamp");
}

std::string Model::builtExe() const {
    return joinPath(joinPath(locations::srcDir(), builtAppRel), builtExecutableRel);
}

std::string Model::gameLog() const {
    return joinPath(locations::logDir(), "game.log");
}
