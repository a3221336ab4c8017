#pragma once

#include "ui/widgets/Style.h"
#include "ui/widgets/Symbols.h"

#include <QWidget>

#include <optional>

class ClampedText;
class QLabel;

// A status line: an optional symbol followed by its title, both in the look's colour (a symbol
// always has one; a plain title may use the default text colour), the title wrapped to at most a
// number of lines, and under the title an optional detail in the secondary style. Its accessible
// name is the symbol's meaning and the whole title; its description the detail, else the whole
// title where it is cut to its lines.
class StatusLabel : public QWidget {
  public:
    explicit StatusLabel(QWidget* parent = nullptr);

    struct Look {
        std::optional<Symbol> symbol;
        QString title;
        std::optional<style::Tint> tint; // none: the default text colour
        int maxLines = 0;                // 0: as many as the title needs
        QString detail{};                // empty: none shown
        bool operator==(const Look&) const = default;
    };
    void setLook(const Look& look);

    const Look& look() const { return look_; }
    QLabel* symbolView() const { return symbol_; }
    ClampedText* titleView() const { return title_; }
    ClampedText* detailView() const { return detail_; }

  private:
    // Paints the title and the symbol in the look's colour for the current palette.
    void tint();

    QLabel* symbol_;
    ClampedText* title_;
    ClampedText* detail_;
    Look look_;
    bool shown_ = false;
};
