/*
 * Builds the settings form: three menus, three toggles and a field for extra environment, each
 * bound to a stored setting through the binders, with a footnote below. refresh() runs every
 * binding, which reads the store and, for the menus, their current options. It then enables the
 * upscaling menu only while the stored renderer is "metal".
 */
#include "ui/SettingsSection.h"

#include "core/Model.h"
#include "core/SettingKeys.h"
#include "ui/QtText.h"
#include "ui/Style.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

namespace {

// The second member of each option is what the store keeps; the first is only shown.
std::vector<ChoiceOption> rendererOptions() {
    return {{QStringLiteral("Metal (recommended)"), "metal"}, {QStringLiteral("OpenGL"), "gl"}};
}

std::vector<ChoiceOption> upscalingOptions() {
    return {{QStringLiteral("MetalFX"), "metalfx"}, {QStringLiteral("Bilinear"), "bilinear"}};
}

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

// The first option stores an empty value. Example: a screen with an empty model and the platform
// name HDMI-1 adds an option titled and stored as HDMI-1. bindChoice calls this at every refresh,
// so screens added or removed show up then.
std::vector<ChoiceOption> displayOptions() {
    std::vector<ChoiceOption> options{{QStringLiteral("Main display"), ""}};
    for (const QScreen* screen : QGuiApplication::screens()) {
        // A screen the platform gives no name (a virtual one) cannot be named in the setting.
        const QString name = screenName(screen);
        if (!name.isEmpty()) {
            options.push_back({name, toStdString(name)});
        }
    }
    return options;
}

SettingsSection::SettingsSection(Model& model, const std::function<void()>& changed,
                                 QWidget* parent)
    : QWidget(parent), model_(model), renderer_(makeMenu(QStringLiteral("Renderer"), this)),
      display_(makeMenu(QStringLiteral("Display"), this)),
      upscaling_(makeMenu(QStringLiteral("Upscaling"), this)),
      fillScreen_(
          makeToggle(QStringLiteral("Fill screens narrower than 16:9 (no letterbox)"), this)),
      noVsync_(makeToggle(QStringLiteral("Turn off vertical sync"), this)),
      testProfile_(makeToggle(QStringLiteral("Test profile (separate saves)"), this)),
      extraEnvironment_(new QLineEdit(this)),
      footnote_(new QLabel(
          QStringLiteral("Resolution, anti-aliasing and other game options are in the game\u2019s "
                         "own Settings menu."),
          this)) {
    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    // Fields keep their size hint instead of stretching across the fixed-width column.
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->addRow(QStringLiteral("Renderer"), renderer_);
    form->addRow(QStringLiteral("Display"), display_);
    form->addRow(QStringLiteral("Upscaling"), upscaling_);
    form->addRow(fillScreen_);
    form->addRow(noVsync_);
    form->addRow(testProfile_);
    extraEnvironment_->setPlaceholderText(QStringLiteral("NAME=value \u2026"));
    extraEnvironment_->setAccessibleName(QStringLiteral("Extra environment"));
    form->addRow(QStringLiteral("Extra environment"), extraEnvironment_);
    footnote_->setFont(style::captionFont());
    footnote_->setWordWrap(true);
    style::makeSecondary(footnote_);
    form->addRow(footnote_);

    SettingsStore& store = model_.settings();
    // Every binding reports to the same `changed` callback, the one the window was given for
    // settings changes.
    bindings_ = {
        bindChoice(renderer_, store, settingKeys::renderer, rendererOptions, changed),
        bindChoice(display_, store, settingKeys::screen, displayOptions, changed),
        bindChoice(upscaling_, store, settingKeys::upscaler, upscalingOptions, changed),
        bindToggle(fillScreen_, store, settingKeys::fillScreen, changed),
        bindToggle(noVsync_, store, settingKeys::noVsync, changed),
        bindToggle(testProfile_, store, settingKeys::testProfile, changed),
        bindText(extraEnvironment_, store, settingKeys::extraEnv, changed),
    };
}

void SettingsSection::refresh() {
    for (const Refresh& binding : bindings_) {
        binding();
    }
    // Runs after the bindings and reads the store rather than the menu, so a stored renderer that
    // matches no option also disables upscaling.
    upscaling_->setEnabled(model_.settings().read(settingKeys::renderer) == "metal");
}
