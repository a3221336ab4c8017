/*
 * Shows the game's title and the launcher's version line, which refresh rebuilds from the model.
 */
#include "ui/window/Header.h"

#include "core/Model.h"
#include "platform/Os.h"
#include "ui/text/Localized.h"
#include "ui/text/QtText.h"
#include "ui/widgets/Style.h"

#include <QLabel>
#include <QVBoxLayout>

Header::Header(const Model& model, QWidget* parent)
    : QWidget(parent), model_(model), title_(new QLabel(localized("Tarnveil Remastered"), this)),
      version_(new QLabel(this)) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(2);
    title_->setFont(style::titleFont());
    // The version is the shipped tree's text, shown as it is: never read as markup.
    version_->setTextFormat(Qt::PlainText);
    style::makeSecondary(version_);
    stack->addWidget(title_, 0, Qt::AlignLeft);
    stack->addWidget(version_, 0, Qt::AlignLeft);
}

void Header::refresh() {
    // The platform's lead text comes before the model's version string.
    const QString line = localized(os::versionLeadText) + toQString(model_.version());
    // The text is set only when it differs, so repeated refreshes leave an unchanged label alone.
    if (version_->text() != line) {
        version_->setText(line);
    }
}
