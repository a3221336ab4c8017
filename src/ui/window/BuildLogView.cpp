#include "ui/window/BuildLogView.h"

#include "ui/text/Localized.h"
#include "ui/text/QtText.h"
#include "ui/widgets/Style.h"
#include "ui/window/LogUpdate.h"

#include <QScrollBar>
#include <QTextCursor>

namespace {

// Qt's scroll bars clamp on their own; these keep the values the user left them at. A log
// scrolled to its end follows what is added: it stays at the end.
class KeepScrollPosition {
  public:
    explicit KeepScrollPosition(QPlainTextEdit* view)
        : view_(view), vertical_(view->verticalScrollBar()->value()),
          horizontal_(view->horizontalScrollBar()->value()),
          atEnd_(vertical_ == view->verticalScrollBar()->maximum()) {}
    ~KeepScrollPosition() {
        QScrollBar* vertical = view_->verticalScrollBar();
        vertical->setValue(atEnd_ ? vertical->maximum() : vertical_);
        view_->horizontalScrollBar()->setValue(horizontal_);
    }
    KeepScrollPosition(const KeepScrollPosition&) = delete;
    KeepScrollPosition& operator=(const KeepScrollPosition&) = delete;

  private:
    QPlainTextEdit* view_;
    int vertical_;
    int horizontal_;
    bool atEnd_;
};

// How many positions a text takes in the document that shows it: a carriage return with the line
// feed after it becomes one line break there.
int documentLength(const QString& text) {
    return static_cast<int>(text.size() - text.count(QStringLiteral("\r\n")));
}

} // namespace

BuildLogView::BuildLogView(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFont(style::monospacedCaptionFont());
    setFixedHeight(140);
    setAccessibleName(localized("Build log"));
    setUndoRedoEnabled(false);
}

void BuildLogView::showLog(const std::string& log) {
    if (log.empty()) {
        if (!placeholder_) {
            setPlainText(localized("(empty)"));
            placeholder_ = true;
            shown_.clear();
        }
        return;
    }
    const LogUpdate update =
        placeholder_ ? LogUpdate{LogUpdate::Kind::replace} : logUpdate(shown_, log);
    if (update.kind == LogUpdate::Kind::unchanged) {
        return;
    }
    const KeepScrollPosition keep(this);
    if (update.kind == LogUpdate::Kind::replace) {
        setPlainText(toQString(log));
        placeholder_ = false;
        shown_ = log;
        return;
    }
    QTextCursor cursor(document());
    if (update.dropBytes > 0) {
        const QString dropped = toQString(std::string_view(shown_).substr(0, update.dropBytes));
        cursor.setPosition(documentLength(dropped), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        shown_.erase(0, update.dropBytes);
    }
    cursor.movePosition(QTextCursor::End);
    const std::string_view added = std::string_view(log).substr(update.appendFrom);
    cursor.insertText(toQString(added));
    shown_.append(added);
}
