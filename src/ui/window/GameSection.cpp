/*
 * Builds the "Game" panel and updates it from the model. It shows whether the game was found and
 * is supported, where it is, a Choose button, and "Add to Steam" with its reason note and outcome.
 * The constructor lays out the rows and sends both buttons' clicks to the model. refresh
 * recomputes every widget from the model on each call.
 */
#include "ui/window/GameSection.h"

#include "core/Model.h"
#include "platform/Paths.h"
#include "ui/text/Localized.h"
#include "ui/text/QtText.h"
#include "ui/widgets/ClampedText.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/ReasonNote.h"
#include "ui/widgets/Spinner.h"
#include "ui/widgets/StatusLabel.h"
#include "ui/widgets/Style.h"
#include "ui/window/SteamShortcutText.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <string>

namespace {

// searching only changes the wording while the state is checking. readError is used only for
// unreadable, where it fills the %1 placeholder.
StatusLabel::Look lookOf(GameState state, bool searching, const std::string& readError) {
    switch (state) {
    case GameState::checking:
        return {std::nullopt,
                searching ? localized("Looking for the game in your Steam libraries\u2026")
                          : localized("Checking\u2026"),
                std::nullopt};
    case GameState::missing:
        return {Symbol::questionMarkCircle,
                localized("Not found. Install it with Steam, or choose it."), style::Tint::orange};
    case GameState::unsupported:
        return {Symbol::crossOctagon, localized("This version of the game isn\u2019t supported."),
                style::Tint::red};
    case GameState::unreadable:
        return {Symbol::crossOctagon,
                localized("The game could not be read: %1").arg(toQString(readError)),
                style::Tint::red};
    case GameState::ok:
        return {Symbol::checkmarkCircleFilled, localized("Supported version"), style::Tint::green};
    }
    // Reached only for a state value that none of the cases lists; a default look is returned.
    return {};
}

} // namespace

GameSection::GameSection(Model& model, QWidget* parent)
    : QWidget(parent), model_(model), spinner_(new Spinner(this)), status_(new StatusLabel(this)),
      choose_(makeButton(localized("Choose\u2026"), this)),
      path_(new ClampedText(1, TextCut::middle, this)),
      addToSteam_(makeButton(localized("Add to Steam"), this)),
      addToSteamReason_(new ReasonNote(addToSteam_, this)), steamOutcome_(new StatusLabel(this)) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(6);
    auto* row = new QHBoxLayout;
    spinner_->setAccessibleName(localized("Busy"));
    row->addWidget(spinner_);
    row->addWidget(status_, 1, Qt::AlignVCenter);
    row->addWidget(choose_);
    stack->addLayout(row);
    path_->setFont(style::captionFont());
    style::makeSecondary(path_);
    // Beside where the game is: once it is built, a shortcut in Steam can start it.
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(path_, 1, Qt::AlignVCenter);
    pathRow->addWidget(addToSteam_);
    stack->addLayout(pathRow);
    addToSteamReason_->setAlignment(Qt::AlignRight);
    stack->addWidget(addToSteamReason_);
    steamOutcome_->setFont(style::calloutFont());
    stack->addWidget(steamOutcome_);

    connect(choose_, &QPushButton::clicked, this, [this] { model_.chooseGame(); });
    connect(addToSteam_, &QPushButton::clicked, this, [this] { model_.addToSteam(); });
}

void GameSection::refresh() {
    const GameState state = model_.gameState();
    // The spinner shows only while the state is checking.
    spinner_->setVisible(state == GameState::checking);
    status_->setLook(lookOf(state, model_.gameSearchRunning(), model_.gameReadError()));
    const std::string& gamePath = model_.gamePath();
    // An empty game path hides both the path line and "Add to Steam". Whether the button can be
    // used is then left to canAddToSteam and its reason note.
    path_->setVisible(!gamePath.empty());
    // The line shows the game path with its last component removed by removeLastPathComponent.
    path_->setText(toQString(removeLastPathComponent(gamePath)));
    // Without a game there is nothing to add; with one, a built game can be added.
    addToSteam_->setVisible(!gamePath.empty());
    Message whyNot;
    addToSteamReason_->follow(model_.canAddToSteam(&whyNot), whyNot);
    const auto& outcome = model_.steamShortcut();
    // Only an outcome whose action is add is shown; any other action, or no outcome, hides the
    // label.
    const bool added = outcome && outcome->action == SteamShortcutOutcome::Action::add;
    steamOutcome_->setVisible(added);
    if (added) {
        // The look is set only while the label is shown, so a hidden label keeps its last look
        // until it is shown again.
        steamOutcome_->setLook(steamShortcutLook(*outcome));
    }
}
