#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Model;
class QCheckBox;
class QComboBox;
class QLineEdit;
struct BoolSetting;
struct TextSetting;

// Two-way bindings between controls and declared settings. What the user changes is stored at
// once through the model, which announces it to every window; the returned function shows the
// stored value in the control and never writes the store.

// One option of a menu: its title and the text it is stored as.
struct ChoiceOption {
    QString title;
    std::string value;
    bool operator==(const ChoiceOption&) const = default;
};

using Refresh = std::function<void()>;

Refresh bindToggle(QCheckBox* box, Model& model, const BoolSetting& setting);

Refresh bindText(QLineEdit* field, Model& model, const TextSetting& setting);

// A menu of the `options`, read at every refresh, so the list may change from one refresh to the
// next. `stored` is the text of the stored value: one that matches no option, or nothing, shows
// no selection and stays stored as it is. `choose` stores the text of the option the user chose.
Refresh bindMenu(QComboBox* menu, std::function<std::vector<ChoiceOption>()> options,
                 std::function<std::optional<std::string>()> stored,
                 std::function<void(const std::string&)> choose);

// A menu bound to a text setting: each option stores its text.
Refresh bindChoice(QComboBox* menu, Model& model, const TextSetting& setting,
                   std::function<std::vector<ChoiceOption>()> options);
