#pragma once

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class SettingsStore;
struct BoolSetting;
struct TextSetting;

// Two-way bindings between controls and declared settings. What the user changes is stored at
// once and reported through `changed`; the returned function shows the stored value in the
// control and never writes the store.

// One option of a choice: its title and the value stored when it is chosen.
struct ChoiceOption {
    QString title;
    std::string value;
    bool operator==(const ChoiceOption&) const = default;
};

using Refresh = std::function<void()>;

Refresh bindToggle(QCheckBox* box, SettingsStore& store, const BoolSetting& setting,
                   std::function<void()> changed);

Refresh bindText(QLineEdit* field, SettingsStore& store, const TextSetting& setting,
                 std::function<void()> changed);

// The options are read at every refresh, so the list may change from one refresh to the next.
// A stored value that matches no option shows no selection and stays stored as it is.
Refresh bindChoice(QComboBox* menu, SettingsStore& store, const TextSetting& setting,
                   std::function<std::vector<ChoiceOption>()> options,
                   std::function<void()> changed);
