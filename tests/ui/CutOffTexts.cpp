/*
 * Implements expectNothingCutOff. It walks every child widget shown in the window and records a
 * gtest failure for each widget that lies outside the window. It also fails a widget narrower than
 * its unbreakable text needs, or lower than its wrapped lines need. A clamped text that the
 * caller's predicate names fails if it shows less than all of its text. Each failure names the
 * widget by its accessible name, or by its class name when it has none.
 */
#include "CutOffTexts.h"

#include "ui/widgets/ClampedText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// `text` without spaces and line feeds: what a clamped text shows of it, however it wraps.
QString withoutBreaks(QString text) {
    // Wrapping can turn a space into a line break. Dropping both spaces and line feeds lets the
    // joined shown lines be compared with the full text.
    return text.remove(QLatin1Char(' ')).remove(QLatin1Char('\n'));
}

} // namespace

void expectNothingCutOff(const QWidget* window, const std::string& where,
                         const std::function<bool(const QString&)>& mustShowWhole) {
    const QRect bounds = window->rect();
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        // Widgets hidden within the window are skipped. So are widgets that belong to another
        // top-level window, such as a dialog parented to this one.
        if (!widget->isVisibleTo(window) || widget->window() != window) {
            continue;
        }
        const std::string name = where + ": " +
                                 (widget->accessibleName().isEmpty()
                                      ? QString::fromLatin1(widget->metaObject()->className())
                                      : widget->accessibleName())
                                     .toStdString();
        // The widget's rectangle in window coordinates, whatever its depth of nesting.
        const QRect inWindow(widget->mapTo(window, QPoint(0, 0)), widget->size());
        EXPECT_TRUE(bounds.contains(inWindow)) << name;
        const auto* label = qobject_cast<const QLabel*>(widget);
        // Buttons, combo boxes and non-wrapping labels cannot break their text, so their width
        // must reach the size hint. A wrapping label instead needs the height its text takes at
        // its current width.
        const bool unwrapped = qobject_cast<const QAbstractButton*>(widget) != nullptr ||
                               qobject_cast<const QComboBox*>(widget) != nullptr ||
                               (label != nullptr && !label->wordWrap());
        if (unwrapped) {
            EXPECT_GE(widget->width(), widget->sizeHint().width()) << name;
        } else if (label != nullptr && !label->text().isEmpty()) {
            EXPECT_GE(label->height(), label->heightForWidth(label->width()))
                << name << " is too low for its lines";
        }
        if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            EXPECT_GE(box->width(), box->minimumSizeHint().width())
                << where << ": " << box->title().toStdString();
        }
        const auto* clamped = dynamic_cast<const ClampedText*>(widget);
        // Only texts the predicate accepts are compared. With no predicate, no clamped text is
        // compared.
        if (clamped != nullptr && mustShowWhole && mustShowWhole(clamped->text())) {
            EXPECT_EQ(withoutBreaks(clamped->shownLines().join(QString())),
                      withoutBreaks(clamped->text()))
                << name;
        }
    }
}
