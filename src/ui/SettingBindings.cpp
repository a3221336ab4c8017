/*
 * Each binder connects a control's change signal to a store write followed by `changed`, and
 * returns a refresh that copies the stored value back into the control with its signals blocked,
 * so showing a value never writes it back. The store and the setting are captured by reference and
 * must outlive the control.
 */
#include "ui/SettingBindings.h"

#include "platform/Settings.h"
#include "ui/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// Writes the value the user chose. One the store cannot keep (a settings folder that cannot be
// written) holds for this run only and is not reported: the launcher says nothing of settings it
// cannot store, as of the game path it keeps there.
template <typename Setting, typename Value>
void keepChoice(SettingsStore& store, const Setting& setting, const Value& value) {
    // The write's result is dropped, so the caller's `changed` runs whether or not the value
    // reached the disk.
    static_cast<void>(store.write(setting, value));
}

} // namespace

Refresh bindToggle(QCheckBox* box, SettingsStore& store, const BoolSetting& setting,
                   std::function<void()> changed) {
    QObject::connect(box, &QCheckBox::toggled, box,
                     [&store, &setting, changed = std::move(changed)](bool checked) {
                         keepChoice(store, setting, checked);
                         changed();
                     });
    return [box, &store, &setting] {
        const QSignalBlocker shownOnly(box);
        box->setChecked(store.read(setting));
    };
}

Refresh bindText(QLineEdit* field, SettingsStore& store, const TextSetting& setting,
                 std::function<void()> changed) {
    QObject::connect(field, &QLineEdit::textChanged, field,
                     [&store, &setting, changed = std::move(changed)](const QString& text) {
                         keepChoice(store, setting, toStdString(text));
                         changed();
                     });
    return [field, &store, &setting] {
        const QString stored = toQString(store.read(setting));
        // The text is set only when it differs: while the user types, the stored value already
        // equals the field's text, so the cursor and the edit stay as they are.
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

Refresh bindChoice(QComboBox* menu, SettingsStore& store, const TextSetting& setting,
                   std::function<std::vector<ChoiceOption>()> options,
                   std::function<void()> changed) {
    QObject::connect(menu, &QComboBox::currentIndexChanged, menu,
                     [menu, &store, &setting, changed = std::move(changed)](int index) {
                         // Index -1 means no selection; nothing is written for it, so the stored
                         // value stays.
                         if (index < 0) {
                             return;
                         }
                         keepChoice(store, setting, toStdString(menu->itemData(index).toString()));
                         changed();
                     });
    return [menu, &store, &setting, options = std::move(options)] {
        const QSignalBlocker shownOnly(menu);
        const std::vector<ChoiceOption> current = options();
        // The items are rebuilt only when a title or a value differs from those shown.
        if (optionsShown(menu) != current) {
            menu->clear();
            for (const ChoiceOption& option : current) {
                menu->addItem(option.title, toQString(option.value));
            }
        }
        const std::string stored = store.read(setting);
        // Example: options metal and gl with "gl" stored give index 1; a stored value matching
        // neither gives -1, an empty selection.
        int selected = -1;
        for (std::size_t i = 0; i < current.size(); ++i) {
            if (current[i].value == stored) {
                selected = static_cast<int>(i);
                break;
            }
        }
        menu->setCurrentIndex(selected);
    };
}
