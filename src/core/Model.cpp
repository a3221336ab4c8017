#include "core/Model.h"

#include "core/DesktopServices.h"
#include "core/Locations.h"
#include "core/Messages.h"
#include "core/SettingKeys.h"
#include "platform/ComposedText.h"
#include "platform/Files.h"
#include "platform/MainThread.h"
#include "platform/Paths.h"

#include <cerrno>
#include <thread>
#include <unistd.h>

bool headless = false;

Model::Model() : self_(std::make_shared<Model*>(this)), settings_(locations::settingsFile()) {
    gamePath_ = settings_.read(settingKeys::gamePath);
    refreshVersion();
    // A saved path that is gone may be on a drive that is not plugged in: only a game the scan
    // actually finds replaces it, so that the game is there again once the drive is back.
    if (gamePath_.empty() || !pathExists(gamePath_)) {
        if (auto found = findGame()) {
            publish(gamePath_, std::move(*found));
        }
    }
    checkGame();
}

Model::~Model() {
    // The check is short; it must not hand its result on while the application goes.
    if (toolsCheck_.joinable()) {
        toolsCheck_.join();
    }
}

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

void Model::checkTools() {
    if (toolsCheckRunning_) {
        return;
    }
    if (toolsCheck_.joinable()) {
        toolsCheck_.join(); // the last check has handed its result on; its thread ends
    }
    publish(toolsCheckRunning_, true);
    toolsCheck_ = std::thread([model = weakRef()] {
        postTo(model, [installed = commandLineToolsInstalled()](Model& self) {
            self.publish(self.toolsCheckRunning_, false);
            self.setToolsInstalled(installed);
        });
    });
}

void Model::noteSettingsWrite(const FileError& error) {
    if (!error) {
        settingsProblem_.reset();
        return;
    }
    const std::string problem = composeText(messages::settingsFailed, {*error});
    if (settingsProblem_ != problem) {
        const std::string line = problem + "\n";
        writeAll(STDERR_FILENO, line.data(), line.size());
        settingsProblem_ = problem;
    }
}

int Model::openFreshLog(const std::string& path, const char* failure) {
    FileError error = createFolders(locations::logDir());
    int fd = -1;
    if (!error) {
        fd = createFreshFile(path);
        if (fd < 0) {
            error = fileErrorText(errno, path);
        }
    }
    if (!error) {
        if (logProblem_) {
            publish(logProblem_, std::nullopt);
        }
        return fd;
    }
    const std::string problem = composeText(failure, {*error});
    if (logProblem_ != problem) {
        const std::string line = problem + "\n";
        writeAll(STDERR_FILENO, line.data(), line.size());
        publish(logProblem_, problem);
    }
    return -1;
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
