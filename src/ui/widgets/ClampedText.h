#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <map>

class QFont;

// Where text that does not fit is cut: an ellipsis in the middle of a single line keeps its
// beginning and its end; at the end, the last shown line ends in an ellipsis.
enum class TextCut { middle, end };

// `text` wrapped at `width` into at most `maxLines` lines (0: no limit), each line as shown.
// Line feeds in the text start new lines.
QStringList clampedLines(const QString& text, const QFont& font, double width, int maxLines,
                         TextCut cut);

// A read-only text that wraps within the width it is given and shows at most a number of lines,
// cutting the rest with an ellipsis. Its accessible name is the whole text.
class ClampedText : public QWidget {
  public:
    explicit ClampedText(int maxLines, TextCut cut, QWidget* parent = nullptr);

    void setText(const QString& text);
    void setMaxLines(int maxLines);
    const QString& text() const { return text_; }
    QStringList shownLines() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    int heightOfLines(int lines) const;

    int maxLines_;
    TextCut cut_;
    QString text_;
    // Heights already laid out, by width: layouts ask for the same few widths many times. Only
    // for the current text, font and line limit.
    mutable std::map<int, int> heightsForWidths_;
};
