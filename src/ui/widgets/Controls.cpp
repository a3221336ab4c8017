/*
 * Helpers that set a button's text and accessible name together, plus a push button whose size
 * hint is larger than the standard one.
 */
#include "ui/widgets/Controls.h"

#include <QAbstractButton>
#include <QFontMetrics>

void setTitle(QAbstractButton* button, const QString& title) {
    if (button->text() != title) {
        button->setText(title);
    }
    button->setAccessibleName(title);
}

QPushButton* makeButton(const QString& title, QWidget* parent) {
    auto* button = new QPushButton(parent);
    setTitle(button, title);
    return button;
}

QSize LargeButton::sizeHint() const {
    const QSize regular = QPushButton::sizeHint();
    const int em = fontMetrics().horizontalAdvance(QLatin1Char('M'));
    // Example: with an 'M' 10 pixels wide and a 16-pixel line, a regular 80×30 hint becomes
    // 100×38.
    return {regular.width() + 2 * em, regular.height() + fontMetrics().height() / 2};
}
