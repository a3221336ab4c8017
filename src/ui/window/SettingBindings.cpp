/*
 * Connects Qt controls to settings in two directions: each control's change signal writes through
 * the model at once, and the returned Refresh reads the stored value back into the control. Every
 * Refresh writes with the control's signals blocked, so showing a stored value never stores it
 * again.
 */
#include "ui/window/SettingBindings.h"

#include "core/Model.h"
#include "platform/Settings.h"
#include "ui/text/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

Refresh bindToggle(QCheckBox* box, Model& model, const BoolSetting& setting) {
    QObject::connect(box, &QCheckBox::toggled, box,
                     [&model, &setting](bool checked) { model.changeSetting(setting, checked); });
    return [box, &model, &setting] {
        // Blocking signals keeps setChecked from emitting toggled, which would write the setting
        // back through the model.
        const QSignalBlocker shownOnly(box);
        box->setChecked(model.settings().read(setting));
    };
}

Refresh bindText(QLineEdit* field, Model& model, const TextSetting& setting) {
    QObject::connect(field, &QLineEdit::textChanged, field,
                     [&model, &setting](const QString& text) {
                         model.changeSetting(setting, toStdString(text));
                     });
    return [field, &model, &setting] {
        const QString stored = toQString(model.settings().read(setting));
        // The text is set only when it differs, so a refresh while the user types leaves the
        // cursor where it is.
        if (field->text() != stored) {
            const QSignalBlocker shownOnly(field);
            field->setText(stored);
        }
    };
}

namespace {

std::vector<ChoiceOption> optionsShown(const QComboBox* menu) {
    std::vector<ChoiceOption> shown;
    shown.reserve(static_cast<std::size_t>(menu->count()));
    for (int i = 0; i < menu->count(); ++i) {
        shown.push_back({menu->itemText(i), toStdString(menu->itemData(i).toString())});
    }
    return shown;
}

} // namespace

Refresh bindMenu(QComboBox* menu, std::function<std::vector<ChoiceOption>()> options,
                 std::function<std::optional<std::string>()> stored,
                 std::function<void(const std::string&)> choose) {
    QObject::connect(menu, &QComboBox::currentIndexChanged, menu,
                     [menu, choose = std::move(choose)](int index) {
                         // Index -1 means no selection and stores nothing.
                         if (index >= 0) {
                             choose(toStdString(menu->itemData(index).toString()));
                         }
                     });
    return [menu, options = std::move(options), stored = std::move(stored)] {
        const QSignalBlocker shownOnly(menu);
        const std::vector<ChoiceOption> current = options();
        // The items are rebuilt only when some title or value differs, so an unchanged list keeps
        // its items; a list whose titles changed, for example, is replaced.
        if (optionsShown(menu) != current) {
            menu->clear();
            for (const ChoiceOption& option : current) {
                menu->addItem(option.title, toQString(option.value));
            }
        }
        const std::optional<std::string> value = stored();
        int selected = -1;
        // When there is no stored value, or the stored value matches no option, selected stays at
        // -1: the menu shows no selection and the store is left untouched, because signals are
        // blocked.
        for (std::size_t i = 0; value && i < current.size(); ++i) {
            if (current[i].value == *value) {
                selected = static_cast<int>(i);
                break;
            }
        }
        menu->setCurrentIndex(selected);
    };
}

Refresh bindChoice(QComboBox* menu, Model& model, const TextSetting& setting,
                   std::function<std::vector<ChoiceOption>()> options) {
    return bindMenu(
        menu, std::move(options), [&model, &setting] { return model.settings().read(setting); },
        [&model, &setting](const std::string& value) { model.changeSetting(setting, value); });
}
