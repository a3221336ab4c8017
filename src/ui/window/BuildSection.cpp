/*
 * Builds the "Build" panel and updates it from the model. The constructor lays out four groups:
 * the status with the Build button, the refusal text with a details disclosure, the progress row,
 * and the build-log disclosure. Build and Stop clicks go to the model, and the log disclosure
 * calls the owner's toggleLog. Each refresh(showLog) reads the model again, and a one-second timer
 * updates the elapsed time while a build runs. The log's open state is not kept here: the owner
 * passes it to every refresh.
 */
#include "ui/window/BuildSection.h"

#include "core/Model.h"
#include "ui/text/ElapsedTime.h"
#include "ui/text/Localized.h"
#include "ui/text/LocalizedMessage.h"
#include "ui/text/QtText.h"
#include "ui/widgets/ClampedText.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/FractionSteps.h"
#include "ui/widgets/ProblemText.h"
#include "ui/widgets/ReasonNote.h"
#include "ui/widgets/StatusLabel.h"
#include "ui/widgets/Style.h"
#include "ui/window/BuildLogView.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <chrono>
#include <optional>
#include <string>

namespace {

// A build's progress is a fraction, and the bar shows it as a whole number of these steps; for
// example, 0.25 becomes 2500 of 10000.
constexpr int progressSteps = 10000;
// A status from the build (a step's title, a failure's message) may be any length: it shows at
// most this many lines, and the whole text goes to screen readers.
constexpr int buildTextLines = 3;

// Gives each build kind its status look. Only the building and failed kinds pass buildTextLines to
// cap their text, and only stopped adds a second message under the state.
StatusLabel::Look lookOf(const BuildState& build, const Message& step) {
    switch (build.kind()) {
    case BuildState::Kind::notBuilt:
        return {std::nullopt, localized("Not built yet. Building takes a few minutes."),
                std::nullopt};
    case BuildState::Kind::outdated:
        return {std::nullopt, localized("Needs rebuilding (the launcher or the game was updated)."),
                style::Tint::orange};
    case BuildState::Kind::building:
        return {std::nullopt, localizedMessage(step) + QStringLiteral("\u2026"), std::nullopt,
                buildTextLines};
    case BuildState::Kind::built:
        return {Symbol::checkmarkCircleFilled, localized("Ready"), style::Tint::green};
    case BuildState::Kind::failed:
        return {Symbol::crossOctagon, localizedMessage(build.message()), style::Tint::red,
                buildTextLines};
    case BuildState::Kind::stopped:
        // Nothing went wrong: the state and, under it, what stopped the build.
        return {std::nullopt, localized("Stopped"), style::Tint::orange, 0,
                localizedMessage(build.message())};
    }
    // Reached only when kind() holds a value that none of the cases lists; the look is then
    // default-constructed.
    return {};
}

} // namespace

// toggleLog is moved into the log disclosure's click handler. The arrow and the log's visibility
// change only when the owner next calls refresh with the new state.
BuildSection::BuildSection(Model& model, std::function<void()> toggleLog, QWidget* parent)
    : QWidget(parent), model_(model), status_(new StatusLabel(this)),
      build_(makeButton(localized("Build"), this)), buildReason_(new ReasonNote(build_, this)),
      refusal_(makeProblemText(buildTextLines, this)), detailsDisclosure_(new QToolButton(this)),
      details_(new QPlainTextEdit(this)), progress_(new QProgressBar(this)),
      elapsed_(new QLabel(this)), stop_(makeButton(localized("Stop"), this)),
      clock_(new QTimer(this)), disclosure_(new QToolButton(this)),
      earlierLogCaption_(new QLabel(this)), log_(new BuildLogView(this)) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);
    auto* row = new QHBoxLayout;
    row->addWidget(status_, 1, Qt::AlignVCenter);
    row->addWidget(build_);
    stack->addLayout(row);
    buildReason_->setAlignment(Qt::AlignRight);
    stack->addWidget(buildReason_);

    stack->addWidget(refusal_);
    detailsDisclosure_->setAutoRaise(true);
    detailsDisclosure_->setArrowType(Qt::RightArrow);
    detailsDisclosure_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setTitle(detailsDisclosure_, localized("Details"));
    stack->addWidget(detailsDisclosure_, 0, Qt::AlignLeft);
    // The whole message, to read and to copy (an install command at its end, say).
    details_->setReadOnly(true);
    details_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    details_->setAccessibleName(localized("Details"));
    details_->setFixedHeight(90);
    // Starts hidden; showDetails decides when it appears.
    details_->hide();
    stack->addWidget(details_);
    connect(detailsDisclosure_, &QToolButton::clicked, this,
            [this] { showDetails(!detailsOpen_); });

    progress_->setTextVisible(false);
    progress_->setAccessibleName(localized("Build progress"));
    style::makeSecondary(elapsed_);
    elapsed_->setAccessibleDescription(localized("Time since the build started"));
    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(progress_, 1);
    progressRow->addWidget(elapsed_);
    progressRow->addWidget(stop_);
    stack->addLayout(progressRow);
    // Fires every 1000 ms, so the elapsed time changes once per second while the clock runs.
    clock_->setInterval(1000);
    connect(clock_, &QTimer::timeout, this, [this] { showElapsedTime(); });

    disclosure_->setAutoRaise(true);
    disclosure_->setArrowType(Qt::RightArrow);
    disclosure_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setTitle(disclosure_, localized("Build log"));
    stack->addWidget(disclosure_, 0, Qt::AlignLeft);
    style::makeSecondary(earlierLogCaption_);
    earlierLogCaption_->hide();
    stack->addWidget(earlierLogCaption_);
    log_->setAccessibleName(localized("Build log"));
    stack->addWidget(log_);

    // Two clicks may come before the window refreshes: the rule is checked again at each.
    connect(build_, &QPushButton::clicked, this, [this] {
        if (model_.canStartBuild()) {
            model_.startBuild();
        }
    });
    connect(stop_, &QPushButton::clicked, this, [this] { model_.stopBuild(); });
    connect(disclosure_, &QToolButton::clicked, this, std::move(toggleLog));
}

void BuildSection::showElapsedTime() {
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::steady_clock::now() - model_.buildStartedAt());
    elapsed_->setText(elapsedText(elapsed));
}

// detailsOpen_ keeps what the user chose even while the disclosure is hidden. When a message
// returns, the details reopen as they were. isVisibleTo(this) checks visibility against this
// panel, so it also works before the window is shown.
void BuildSection::showDetails(bool open) {
    detailsOpen_ = open;
    detailsDisclosure_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    details_->setVisible(open && detailsDisclosure_->isVisibleTo(this));
}

void BuildSection::refresh(bool showLog) {
    const BuildState& build = model_.build();
    status_->setLook(lookOf(build, model_.step()));
    const auto& refusal = model_.buildRefusal();
    showProblem(refusal_, refusal);
    // A refusal's message wins over a failed build's message. When there is neither, the text is
    // empty, which also hides the disclosure.
    const QString whole = refusal                              ? localizedMessage(*refusal)
                          : build.is(BuildState::Kind::failed) ? localizedMessage(build.message())
                                                               : QString();
    // setPlainText resets the cursor and the selection, so the text is replaced only when it
    // changed. This keeps a user's selection across refreshes.
    if (details_->toPlainText() != whole) {
        details_->setPlainText(whole);
    }
    detailsDisclosure_->setVisible(!whole.isEmpty());
    // This must come after the disclosure's visibility is set, because showDetails reads it.
    showDetails(detailsOpen_);
    setTitle(build_, build.is(BuildState::Kind::built) ? localized("Rebuild") : localized("Build"));
    Message whyNot;
    buildReason_->follow(model_.canStartBuild(&whyNot), whyNot);

    const bool building = build.is(BuildState::Kind::building);
    progress_->setVisible(building);
    elapsed_->setVisible(building);
    stop_->setVisible(building);
    // Once a stop is requested the button is disabled, so a second click cannot reach the model
    // while the build winds down.
    stop_->setEnabled(building && !model_.buildStopRequested());
    if (building) {
        showElapsedTime();
        // QTimer::start restarts a running timer, so calling it on every refresh would keep
        // pushing the next tick back.
        if (!clock_->isActive()) {
            clock_->start();
        }
        if (const auto fraction = model_.progress()) {
            progress_->setRange(0, progressSteps);
            progress_->setValue(wholeSteps(*fraction, progressSteps));
        } else {
            // A range of 0 to 0 makes QProgressBar show its busy indicator while the model has no
            // fraction.
            progress_->setRange(0, 0);
        }
    } else {
        clock_->stop();
    }

    disclosure_->setArrowType(showLog ? Qt::DownArrow : Qt::RightArrow);
    log_->setVisible(showLog);
    if (showLog) {
        // The bool parameter hides the member function's name, so the call needs this->.
        this->showLog();
    } else {
        earlierLogCaption_->hide();
    }
}

// Chooses what the log shows: this launcher's build log, or, while that is empty, the model's
// earlier log with a caption saying when it was written.
void BuildSection::showLog() {
    // The file is looked at only while the log is open and no build has run here.
    const std::optional<EarlierBuildLog> none;
    // none gives the conditional an empty alternative of the same type as lastBuildLog's result.
    const std::optional<EarlierBuildLog>& earlier =
        model_.buildLog().empty() ? model_.lastBuildLog() : none;
    QString caption;
    if (earlier) {
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(earlier->writtenAt.time_since_epoch());
        // QDateTime reads the count as seconds since 1970 UTC, and QLocale shows it in the user's
        // short date-and-time format.
        const QDateTime written = QDateTime::fromSecsSinceEpoch(seconds.count());
        caption = localized("The last build\u2019s log, from %1")
                      .arg(QLocale().toString(written, QLocale::ShortFormat));
    }
    earlierLogCaption_->setText(caption);
    earlierLogCaption_->setVisible(earlier.has_value());
    // The caption is also the log's accessible description, and it is empty when there is no
    // earlier log.
    log_->setAccessibleDescription(caption);
    log_->showLog(earlier ? earlier->text : model_.buildLog());
}
