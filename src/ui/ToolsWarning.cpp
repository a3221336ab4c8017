/*
 * Builds the missing-tools warning row: a warning symbol, text that wraps, and two buttons. The
 * buttons act directly on the model.
 */
#include "ui/ToolsWarning.h"

#include "core/Model.h"
#include "ui/Controls.h"
#include "ui/Localized.h"
#include "ui/PlatformTexts.h"
#include "ui/Symbols.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>

ToolsWarning::ToolsWarning(Model& model, QWidget* parent)
    : QGroupBox(parent), install_(makeButton(localized("Install\u2026"), this)),
      checkAgain_(makeButton(localized("Check Again"), this)) {
    auto* row = new QHBoxLayout(this);
    auto* symbol = new QLabel(this);
    // The symbol is redrawn as a square one text line high, at the device pixel ratio so that it
    // stays sharp on scaled screens.
    style::followPalette(symbol, [this, symbol] {
        const int side = fontMetrics().height();
        symbol->setPixmap(symbolIcon(Symbol::warningTriangleFilled, style::Tint::orange)
                              .pixmap(QSize(side, side), devicePixelRatioF()));
    });
    symbol->setAccessibleName(symbolMeaning(Symbol::warningTriangleFilled));
    row->addWidget(symbol);
    // The text takes the row's free space and wraps there when a language needs more room.
    auto* text = new QLabel(localized(platformText::toolsMissing), this);
    text->setWordWrap(true);
    row->addWidget(text, 1);
    // The group box uses the same text as its accessible name, so a screen reader announces the
    // row by its message.
    setAccessibleName(localized(platformText::toolsMissing));
    row->addWidget(install_);
    row->addWidget(checkAgain_);

    connect(install_, &QPushButton::clicked, this, [&model] { model.installCommandLineTools(); });
    // Check Again asks afresh whether the tools are installed and stores the answer; both lambdas
    // hold the model by reference, so the model must outlive this widget.
    connect(checkAgain_, &QPushButton::clicked, this,
            [&model] { model.setToolsInstalled(Model::commandLineToolsInstalled()); });
}
