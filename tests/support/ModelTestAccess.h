#pragma once

#include "core/Model.h"

#include <chrono>
#include <optional>
#include <string>

// Puts a model into published states that otherwise take a build at a given step, a running game,
// a slow or failing check or a Steam of a given kind, for the window's tests and pictures, which
// show those states. Every change is announced like the model's own. The model's own tests reach
// their states through its operations.
class ModelTestAccess {
  public:
    static void setGame(Model& model, std::string path, GameState state) {
        model.gameCheck_.publish(model.gameCheck_.path_, std::move(path));
        model.gameCheck_.publish(model.gameCheck_.state_, state);
    }
    // A build set running starts now, as one started by the model does.
    static void setBuild(Model& model, BuildState build) {
        if (build.is(BuildState::Kind::building)) {
            model.buildRun_.startedAt_ = std::chrono::steady_clock::now();
        }
        model.buildRun_.publish(model.buildRun_.state_, std::move(build));
    }
    static void setStep(Model& model, Message step, std::optional<double> progress) {
        model.buildRun_.publish(model.buildRun_.step_, std::move(step));
        model.buildRun_.publish(model.buildRun_.progress_, progress);
    }
    // A step the build script names.
    static void setStep(Model& model, std::string step, std::optional<double> progress) {
        setStep(model, Message::verbatim(std::move(step)), progress);
    }
    static void setBuildLog(Model& model, std::string log) {
        model.buildRun_.publish(model.buildRun_.log_, std::move(log));
    }
    static void setUnreadableGame(Model& model, std::string path, std::string readError) {
        model.gameCheck_.publish(model.gameCheck_.path_, std::move(path));
        model.gameCheck_.publish(model.gameCheck_.readError_, std::move(readError));
        model.gameCheck_.publish(model.gameCheck_.state_, GameState::unreadable);
    }
    static void setBuildRefusal(Model& model, std::optional<Message> refusal) {
        model.buildRun_.publish(model.buildRun_.refusal_, std::move(refusal));
    }
    static void setLogProblem(Model& model, std::optional<Message> problem) {
        model.publish(model.logProblem_, std::move(problem));
    }
    static void setSettingsProblem(Model& model, std::optional<Message> problem) {
        model.publish(model.settingsProblem_, std::move(problem));
    }
    static void setSteamShortcut(Model& model, std::optional<SteamShortcutOutcome> outcome) {
        model.publish(model.steamShortcut_, std::move(outcome));
    }
    static void setRunning(Model& model, bool running, std::optional<Message> lastExit) {
        model.gamePlay_.publish(model.gamePlay_.running_, running);
        model.gamePlay_.publish(model.gamePlay_.lastExit_, std::move(lastExit));
    }
};
