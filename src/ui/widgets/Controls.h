#pragma once

#include <QPushButton>

class QAbstractButton;
class QString;

// Sets a button's title and its accessible name together.
void setTitle(QAbstractButton* button, const QString& title);

// A push button with the given title (and accessible name).
QPushButton* makeButton(const QString& title, QWidget* parent);

// A push button of the large control size: taller, with more room beside its title.
class LargeButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
};
