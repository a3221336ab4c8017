/*
 * Plays the game for a Steam start once the model has finished checking and building, then watches
 * for that game's end. Each model announcement is deferred by a zero-length timer into look(),
 * which either follows a game it started or, while a request is pending and the model is settled,
 * starts one.
 */
#include "ui/window/PlayFromSteam.h"

#include "core/Model.h"

#include <QTimer>

PlayFromSteam::PlayFromSteam(Model& model, std::function<void()> endLauncher)
    : model_(model), endLauncher_(std::move(endLauncher)),
      // Observers must not read the model during the announcement: look once the job has ended.
      observer_(model.observe([this] { QTimer::singleShot(0, this, [this] { look(); }); })) {}

PlayFromSteam::~PlayFromSteam() {
    model_.stopObserving(observer_);
}

void PlayFromSteam::request(bool endWithTheGame) {
    requested_ = true;
    endWithTheGame_ = endWithTheGame;
    look();
}

void PlayFromSteam::look() {
    if (playing_) {
        if (!model_.running()) {
            playing_ = false;
            if (endWithTheGame_ && !model_.lastExit()) {
                endLauncher_();
            }
        }
        return;
    }
    if (!requested_ || model_.gameState() == GameState::checking ||
        model_.build().is(BuildState::Kind::building)) {
        return;
    }
    requested_ = false;
    if (model_.running()) {
        return; // the game plays already
    }
    model_.play();
    // playing_ is set only if play() left the game running, so a failed start never ends the
    // launcher.
    playing_ = model_.running();
}
