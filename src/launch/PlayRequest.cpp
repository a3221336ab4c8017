/*
 * Tracks one requested play. ask arms it; next, polled with the current state, returns wait, play
 * or end-the-launcher; started moves it to playing once the game runs.
 */
#include "launch/PlayRequest.h"

void PlayRequest::ask(bool endWithTheGame) {
    phase_ = Phase::asked;
    endWithTheGame_ = endWithTheGame;
}

PlayRequest::Step PlayRequest::next(const Now& now) {
    switch (phase_) {
    case Phase::idle:
        return Step::wait;
    case Phase::asked:
        if (now.deciding) {
            return Step::wait;
        }
        phase_ = Phase::idle;
        // A game that plays already is the one asked for.
        return now.running ? Step::wait : Step::play;
    case Phase::playing:
        if (now.running) {
            return Step::wait;
        }
        phase_ = Phase::idle;
        // The launcher ends only after a clean end of a game that this request asked for.
        return endWithTheGame_ && now.endedCleanly ? Step::endLauncher : Step::wait;
    }
    return Step::wait;
}

void PlayRequest::started(bool running) {
    if (running) {
        phase_ = Phase::playing;
    }
}
