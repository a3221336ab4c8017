/*
 * Builds the Settings form: three menus, three check boxes, an extra-environment text field, a
 * footnote and a problem line, each control bound to one setting key. The constructor collects one
 * Refresh per control in bindings_. refresh() runs them all, enables the upscaling row only for
 * the Metal renderer and shows the model's settings problem. The display menu's screens are read
 * again at each refresh, so screens that are attached or removed appear in the list.
 */
#include "ui/window/SettingsSection.h"

#include "core/Model.h"
#include "core/SettingKeys.h"
#include "ui/text/Localized.h"
#include "ui/text/QtText.h"
#include "ui/widgets/ClampedText.h"
#include "ui/widgets/ProblemText.h"
#include "ui/widgets/Style.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace {

// A menu's titles in the order they are shown, each paired with the choice it stands for.
template <typename Choice> using ChoiceTitles = std::vector<std::pair<QString, Choice>>;

ChoiceTitles<Renderer> rendererTitles() {
    return {{localized("Metal (recommended)"), Renderer::metal},
            {localized("OpenGL"), Renderer::gl}};
}

ChoiceTitles<Upscaler> upscalingTitles() {
    return {{localized("MetalFX"), Upscaler::metalfx}, {localized("Bilinear"), Upscaler::bilinear}};
}

// A menu bound to a choice: each option is stored under its name in the choice's table.
template <typename Choice, std::size_t Count>
Refresh bindChoice(QComboBox* menu, Model& model, const ChoiceSetting<Choice, Count>& setting,
                   ChoiceTitles<Choice> (*titles)()) {
    // titles() is called again at each refresh. Each option stores the choice's name from the
    // setting's table, not its title, so a changed title changes no stored value.
    const auto options = [&setting, titles] {
        std::vector<ChoiceOption> named;
        for (const auto& [title, choice] : titles()) {
            named.push_back({title, setting.nameOf(choice)});
        }
        return named;
    };
    // A stored value that reads as no choice gives no text, which leaves the menu with no
    // selection.
    const auto stored = [&model, &setting]() -> std::optional<std::string> {
        const std::optional<Choice> choice = model.settings().read(setting);
        return choice ? std::optional<std::string>(setting.nameOf(*choice)) : std::nullopt;
    };
    const auto choose = [&model, &setting](const std::string& name) {
        // A name that the setting does not know is dropped instead of stored.
        if (const std::optional<Choice> choice = setting.named(name)) {
            model.changeSetting(setting, *choice);
        }
    };
    return bindMenu(menu, options, stored, choose);
}

// The accessible name lets assistive tools announce the menu; its visible title is a separate form
// label.
QComboBox* makeMenu(const QString& title, QWidget* parent) {
    auto* menu = new QComboBox(parent);
    menu->setAccessibleName(title);
    return menu;
}

QCheckBox* makeToggle(const QString& title, QWidget* parent) {
    auto* box = new QCheckBox(title, parent);
    box->setAccessibleName(title);
    return box;
}

// A screen's human-readable name: the monitor's model where the platform knows it, else the
// platform's name for the output.
QString screenName(const QScreen* screen) {
    return screen->model().isEmpty() ? screen->name() : screen->model();
}

} // namespace

std::vector<ChoiceOption> displayOptions() {
    // The main display comes first, and the screens follow in the order Qt lists them.
    std::vector<ChoiceOption> options{{localized("Main display"), ""}};
    for (const QScreen* screen : QGuiApplication::screens()) {
        // A screen the platform gives no name (a virtual one) cannot be named in the setting.
        const QString name = screenName(screen);
        if (!name.isEmpty()) {
            // A screen is stored by its shown name. Two screens with the same model name give two
            // options with the same text, and refresh then selects the first of them.
            options.push_back({name, toStdString(name)});
        }
    }
    return options;
}

SettingsSection::SettingsSection(Model& model, QWidget* parent)
    : QWidget(parent), model_(model), renderer_(makeMenu(localized("Renderer"), this)),
      display_(makeMenu(localized("Display"), this)),
      upscaling_(makeMenu(localized("Upscaling"), this)),
      fillScreen_(makeToggle(localized("Fill screens narrower than 16:9 (no letterbox)"), this)),
      noVsync_(makeToggle(localized("Turn off vertical sync"), this)),
      testProfile_(makeToggle(localized("Test profile (separate saves)"), this)),
      extraEnvironment_(new QLineEdit(this)),
      footnote_(new QLabel(
          localized("Resolution, anti-aliasing and other game options are in the game\u2019s "
                    "own Settings menu."),
          this)),
      problem_(makeProblemText(0, this)) {
    form_ = new QFormLayout(this);
    form_->setContentsMargins(0, 0, 0, 0);
    // Menus keep the width of their options; the text field takes the rest of the row.
    form_->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    form_->addRow(localized("Renderer"), renderer_);
    form_->addRow(localized("Display"), display_);
    form_->addRow(localized("Upscaling"), upscaling_);
    // Check boxes take a whole row, and their own text serves as their title.
    form_->addRow(fillScreen_);
    form_->addRow(noVsync_);
    form_->addRow(testProfile_);
    extraEnvironment_->setPlaceholderText(localized("NAME=value \u2026"));
    extraEnvironment_->setAccessibleName(localized("Extra environment"));
    form_->addRow(localized("Extra environment"), extraEnvironment_);
    footnote_->setFont(style::captionFont());
    footnote_->setWordWrap(true);
    style::makeSecondary(footnote_);
    form_->addRow(footnote_);
    problem_->setFont(style::calloutFont());
    form_->addRow(problem_);

    // This order only sets the order in which refresh() runs the bindings; each binding touches
    // only its own control.
    bindings_ = {
        bindChoice(renderer_, model_, settingKeys::renderer, rendererTitles),
        bindChoice(display_, model_, settingKeys::screen, displayOptions),
        bindChoice(upscaling_, model_, settingKeys::upscaler, upscalingTitles),
        bindToggle(fillScreen_, model_, settingKeys::fillScreen),
        bindToggle(noVsync_, model_, settingKeys::noVsync),
        bindToggle(testProfile_, model_, settingKeys::testProfile),
        bindText(extraEnvironment_, model_, settingKeys::extraEnv),
    };
}

void SettingsSection::refresh() {
    // Each binding writes its control with signals blocked, so this loop changes no setting.
    for (const Refresh& binding : bindings_) {
        binding();
    }
    // The menu and its title are enabled and disabled together.
    const bool upscalingEnabled = model_.settings().read(settingKeys::renderer) == Renderer::metal;
    upscaling_->setEnabled(upscalingEnabled);
    // labelForField returns null for a field without a label, which is why the result is checked.
    if (QWidget* title = form_->labelForField(upscaling_)) {
        title->setEnabled(upscalingEnabled);
    }
    showProblem(problem_, model_.settingsProblem());
}
