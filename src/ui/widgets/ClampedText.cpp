/*
 * clampedLines works out the lines that are shown. ClampedText uses it for painting at its current
 * width, and for heightForWidth, whose answers it keeps per width. A limit of one line elides the
 * text on a single line; any other limit wraps it with QTextLayout and puts an ellipsis on the
 * last kept line. Changes to the text, the limit or the font clear the kept heights.
 */
#include "ui/widgets/ClampedText.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace {

const QString ellipsis = QStringLiteral("\u2026");

// Here the separators that stand for line feeds become blanks, so that the text fits on one line.
QString withoutLineBreaks(QString text) {
    text.replace(QChar::LineSeparator, QLatin1Char(' '));
    return text;
}

} // namespace

QStringList clampedLines(const QString& text, const QFont& font, double width, int maxLines,
                         TextCut cut) {
    const QFontMetricsF metrics(font);
    if (maxLines == 1) {
        // Line feeds and separators both become blanks, and `cut` picks which side is elided.
        const QString line =
            withoutLineBreaks(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        return {metrics.elidedText(line, cut == TextCut::middle ? Qt::ElideMiddle : Qt::ElideRight,
                                   width)};
    }
    QString laidOut = text;
    // QTextLayout breaks a line only at QChar::LineSeparator, not at a line feed.
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laidOut);
    layout.setFont(font);
    QTextOption option;
    // A word wider than the width is broken inside rather than running past the edge.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);

    struct Line {
        int start;
        int length;
    };
    std::vector<Line> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.push_back({line.textStart(), line.textLength()});
    }
    layout.endLayout();

    QStringList shown;
    // A limit of 0 or less keeps every line. Five laid-out lines with a limit of 3 give count 3
    // and cutOff true.
    const bool cutOff = maxLines > 0 && static_cast<int>(lines.size()) > maxLines;
    const int count = cutOff ? maxLines : static_cast<int>(lines.size());
    for (int i = 0; i < count; ++i) {
        QString line = laidOut.mid(lines[i].start, lines[i].length);
        // A line ended by a line feed keeps its separator, which is dropped here.
        if (line.endsWith(QChar::LineSeparator)) {
            line.chop(1);
        } else {
            // A wrapped line keeps the blanks it was broken at; they take no room.
            while (line.endsWith(QLatin1Char(' '))) {
                line.chop(1);
            }
        }
        shown << line;
    }
    if (cutOff) {
        // The last shown line ends in an ellipsis: right after its own text when that fits,
        // else as late as the width allows.
        const QString marked = shown.back() + ellipsis;
        // The fallback elides all the text from the last shown line's start on, so that the
        // ellipsis lands as far right as the width allows.
        shown.back() =
            metrics.horizontalAdvance(marked) <= width
                ? marked
                : metrics.elidedText(withoutLineBreaks(laidOut.mid(lines[count - 1].start)),
                                     Qt::ElideRight, width);
    }
    return shown;
}

ClampedText::ClampedText(int maxLines, TextCut cut, QWidget* parent)
    : QWidget(parent), maxLines_(maxLines), cut_(cut) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ClampedText::setText(const QString& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    heightsForWidths_.clear();
    // Screen readers get the whole text even when the shown lines are cut.
    setAccessibleName(text);
    updateGeometry();
    update();
}

void ClampedText::setMaxLines(int maxLines) {
    if (maxLines == maxLines_) {
        return;
    }
    maxLines_ = maxLines;
    heightsForWidths_.clear();
    updateGeometry();
    update();
}

QStringList ClampedText::shownLines() const {
    return clampedLines(text_, font(), width(), maxLines_, cut_);
}

int ClampedText::heightOfLines(int lines) const {
    const QFontMetricsF metrics(font());
    // The first line takes the font's height and each further line a line spacing: height 16 with
    // spacing 19 over 3 lines gives ceil(16 + 2 * 19) = 54.
    return static_cast<int>(std::ceil(metrics.height() + (lines - 1) * metrics.lineSpacing()));
}

QSize ClampedText::sizeHint() const {
    const QFontMetricsF metrics(font());
    double widest = 0;
    // The preferred width is that of the widest paragraph left unwrapped, and the height is then
    // the height at that width.
    for (const QString& line : text_.split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    const int width = static_cast<int>(std::ceil(widest));
    return {width, heightForWidth(width)};
}

QSize ClampedText::minimumSizeHint() const {
    // Room for three ellipses across and for one line down.
    return {static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(ellipsis))) * 3,
            heightOfLines(1)};
}

int ClampedText::heightForWidth(int width) const {
    const auto known = heightsForWidths_.find(width);
    if (known != heightsForWidths_.end()) {
        return known->second;
    }
    // A width of 0 is laid out at 1, and the height is never less than one line's.
    const QStringList lines = clampedLines(text_, font(), std::max(width, 1), maxLines_, cut_);
    const int height = heightOfLines(std::max<int>(1, static_cast<int>(lines.size())));
    heightsForWidths_.emplace(width, height);
    return height;
}

void ClampedText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const QFontMetricsF metrics(font());
    double baseline = metrics.ascent();
    for (const QString& line : shownLines()) {
        painter.drawText(QPointF(0, baseline), line);
        baseline += metrics.lineSpacing();
    }
}

void ClampedText::changeEvent(QEvent* event) {
    // A new font changes every measured height, so the kept heights are dropped and the layout is
    // asked to query again.
    if (event->type() == QEvent::FontChange) {
        heightsForWidths_.clear();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}
