/*
 * A status line made of a symbol label and two ClampedText views laid out in a row. setLook()
 * stores the look and updates the texts, their visibility and the accessible name and description.
 * tint() applies the colours and renders the symbol from the stored look, and followPalette runs
 * it again on every palette change.
 */
#include "ui/widgets/StatusLabel.h"

#include "ui/text/Localized.h"
#include "ui/widgets/ClampedText.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

StatusLabel::StatusLabel(QWidget* parent)
    : QWidget(parent), symbol_(new QLabel(this)), title_(new ClampedText(0, TextCut::end, this)),
      detail_(new ClampedText(0, TextCut::end, this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(symbol_, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(title_);
    detail_->setFont(style::calloutFont());
    style::makeSecondary(detail_);
    detail_->hide();
    texts->addWidget(detail_);
    row->addLayout(texts, 1);
    QSizePolicy policy = sizePolicy();
    // Height-for-width lets the layout give the wrapped title the height it needs at the width it
    // gets.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    style::followPalette(this, [this] { tint(); });
}

void StatusLabel::setLook(const Look& look) {
    // shown_ makes the first call apply even when the look equals a default Look; later calls with
    // an equal look are skipped.
    if (shown_ && look == look_) {
        return;
    }
    shown_ = true;
    look_ = look;
    title_->setMaxLines(look.maxLines);
    title_->setText(look.title);
    detail_->setText(look.detail);
    detail_->setVisible(!look.detail.isEmpty());
    tint();
    if (look.symbol && look.tint) {
        symbol_->setAccessibleName(symbolMeaning(*look.symbol));
        symbol_->setVisible(true);
        //: A symbol's meaning, then the text beside it, read out together.
        setAccessibleName(localized("%1: %2").arg(symbolMeaning(*look.symbol), look.title));
    } else {
        symbol_->setVisible(false);
        setAccessibleName(look.title);
    }
    // A title cut to its lines is read whole.
    setAccessibleDescription(!look.detail.isEmpty() ? look.detail
                             : look.maxLines > 0    ? look.title
                                                    : QString());
}

void StatusLabel::tint() {
    if (look_.tint) {
        style::tintText(title_, *look_.tint);
    } else {
        // An empty palette drops an earlier tint, so the title returns to the inherited text
        // colour.
        title_->setPalette(QPalette());
    }
    if (look_.symbol && look_.tint) {
        // The symbol matches the title's line height and is rendered at the widget's pixel ratio,
        // so it stays sharp on high-density screens.
        const int side = title_->fontMetrics().height();
        symbol_->setPixmap(
            symbolIcon(*look_.symbol, *look_.tint).pixmap(QSize(side, side), devicePixelRatioF()));
    } else {
        symbol_->clear();
    }
}
