/*
 * Builds the warning shown while the tools are missing. It has a row with a warning symbol, the
 * wrapped message and the Install and Check Again buttons, and below that a hint and a selectable
 * command that start hidden. Install tries the system's compiler installer and, if it cannot
 * start, shows the hint, with an install command when one is known. Check Again asks the model to
 * check the tools again. The symbol is drawn when the warning is shown, and on palette changes
 * only while it is visible.
 */
#include "ui/window/ToolsWarning.h"

#include "core/Model.h"
#include "pipeline/CompilerInstall.h"
#include "platform/Os.h"
#include "ui/text/Localized.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Symbols.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

ToolsWarning::ToolsWarning(Model& model, QWidget* parent)
    : QGroupBox(parent), install_(makeButton(localized("Install\u2026"), this)),
      checkAgain_(makeButton(localized("Check Again"), this)), hint_(new QLabel(this)),
      command_(new QLabel(this)), symbol_(new QLabel(this)) {
    auto* stack = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    stack->addLayout(row);
    // The symbol comes from the icon theme, whose lookup is slow the first time: only a warning
    // that is shown looks it up.
    style::followPalette(symbol_, [this] {
        if (isVisible()) {
            drawSymbol();
        }
    });
    symbol_->setAccessibleName(symbolMeaning(Symbol::warningTriangleFilled));
    row->addWidget(symbol_);
    // The text takes the row's free space and wraps there when a language needs more room.
    auto* text = new QLabel(localized(os::toolsMissingText), this);
    text->setWordWrap(true);
    row->addWidget(text, 1);
    // The box takes the message as its accessible name, since the group box has no title.
    setAccessibleName(localized(os::toolsMissingText));
    row->addWidget(install_);
    row->addWidget(checkAgain_);

    hint_->setWordWrap(true);
    hint_->hide();
    stack->addWidget(hint_);
    command_->setFont(style::monospacedCaptionFont());
    // The command can be selected with the mouse or the keyboard, so it can be copied into a
    // terminal.
    command_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    command_->hide();
    stack->addWidget(command_);

    connect(install_, &QPushButton::clicked, this, [this] {
        if (!startCompilerInstall()) {
            showInstallHint();
        }
    });
    connect(checkAgain_, &QPushButton::clicked, this, [&model] { model.checkTools(); });
}

void ToolsWarning::showEvent(QShowEvent* event) {
    // Drawing here covers the first showing and any palette change made while the warning was
    // hidden.
    drawSymbol();
    QGroupBox::showEvent(event);
}

void ToolsWarning::drawSymbol() {
    // The symbol is one text line high and is drawn at the widget's device pixel ratio, so it
    // stays sharp on high-density screens.
    const int side = fontMetrics().height();
    symbol_->setPixmap(symbolIcon(Symbol::warningTriangleFilled, style::Tint::orange)
                           .pixmap(QSize(side, side), devicePixelRatioF()));
}

void ToolsWarning::showInstallHint() {
    const QString command = QString::fromStdString(compilerInstallCommand());
    // An empty command means none is known for this system, so the hint names compilers to install
    // by hand and the command line stays hidden.
    if (command.isEmpty()) {
        hint_->setText(localized("The installer could not be started. Install a C compiler, such "
                                 "as gcc or clang, with your system\u2019s package manager."));
    } else {
        hint_->setText(localized("The installer could not be started. To install a C compiler, "
                                 "run this in a terminal:"));
        command_->setText(command);
    }
    hint_->show();
    // A command line shown earlier is hidden again when no command is known now.
    command_->setVisible(!command.isEmpty());
}
