/*
 * Shows a status as a title clamped to a number of lines, with an optional tinted symbol before
 * it; show() applies a Look only when it differs from the one shown, and sets the accessible name
 * to the symbol's meaning and the title.
 */
#include "ui/StatusLabel.h"

#include "ui/ClampedText.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>

StatusLabel::StatusLabel(QWidget* parent)
    : QWidget(parent), symbol_(new QLabel(this)), title_(new ClampedText(0, TextCut::end, this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(symbol_, 0, Qt::AlignTop);
    row->addWidget(title_, 1);
    QSizePolicy policy = sizePolicy();
    // Height for width lets the wrapped title's height follow the width it is given.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void StatusLabel::show(const Look& look) {
    // shown_ makes the first call apply even when the Look equals the default look_.
    if (shown_ && look == look_) {
        return;
    }
    shown_ = true;
    look_ = look;
    title_->setMaxLines(look.maxLines);
    title_->setText(look.title);
    if (look.tint) {
        style::tintText(title_, *look.tint);
    } else {
        title_->setPalette(QPalette());
    }
    if (look.symbol && look.tint) {
        // The symbol is as tall as one line of the title, drawn at the screen's pixel ratio.
        const int side = title_->fontMetrics().height();
        symbol_->setPixmap(
            symbolIcon(*look.symbol, *look.tint).pixmap(QSize(side, side), devicePixelRatioF()));
        symbol_->setAccessibleName(symbolMeaning(*look.symbol));
        symbol_->setVisible(true);
        setAccessibleName(symbolMeaning(*look.symbol) + QStringLiteral(": ") + look.title);
    } else {
        symbol_->clear();
        symbol_->setVisible(false);
        setAccessibleName(look.title);
    }
}
