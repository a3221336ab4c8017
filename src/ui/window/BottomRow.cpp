/*
 * Builds the window's bottom row from the model: a game-log button, a line with the game's last
 * exit or a log problem, and the Play button, with a row of reason notes under the two buttons.
 * The constructor lays out the widgets and sends clicks to the model. refresh reads everything
 * again from the model on each call.
 */
#include "ui/window/BottomRow.h"

#include "core/Model.h"
#include "ui/text/Localized.h"
#include "ui/text/QtText.h"
#include "ui/widgets/ClampedText.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/ProblemText.h"
#include "ui/widgets/ReasonNote.h"
#include "ui/widgets/Style.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <string>

// Members are built in their declared order, so both buttons exist before the reason notes that
// are given them.
BottomRow::BottomRow(Model& model, QWidget* parent)
    : QWidget(parent), model_(model), gameLog_(makeButton(localized("Game Log"), this)),
      lastExit_(makeProblemText(0, this)), play_(new LargeButton(this)),
      gameLogReason_(new ReasonNote(gameLog_, this)), playReason_(new ReasonNote(play_, this)) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    stack->addLayout(row);
    row->addWidget(gameLog_);
    lastExit_->setFont(style::calloutFont());
    row->addWidget(lastExit_, 0, Qt::AlignVCenter);
    row->addStretch(1);
    setTitle(play_, localized("Play"));
    play_->setDefault(true);
    row->addWidget(play_);
    auto* reasons = new QHBoxLayout;
    stack->addLayout(reasons);
    // Both notes get stretch 1, so they split the row's width equally and each stays under its own
    // button.
    reasons->addWidget(gameLogReason_, 1);
    playReason_->setAlignment(Qt::AlignRight);
    reasons->addWidget(playReason_, 1);

    connect(gameLog_, &QPushButton::clicked, this, [this] { model_.reveal(model_.gameLog()); });
    connect(play_, &QPushButton::clicked, this, [this] { model_.play(); });
}

QPushButton* BottomRow::playButton() const {
    return play_;
}

void BottomRow::refresh() {
    Message whyNot;
    gameLogReason_->follow(model_.canShowGameLog(&whyNot), whyNot);
    // The game's last exit, else a log that could not be written.
    const auto& message = model_.lastExit() ? model_.lastExit() : model_.logProblem();
    showProblem(lastExit_, message);
    const bool running = model_.running();
    // The title switches between "Running…" and "Play" on each refresh, following
    // model_.running().
    setTitle(play_, running ? localized("Running\u2026") : localized("Play"));
    playReason_->follow(model_.canPlay(&whyNot), whyNot);
}
