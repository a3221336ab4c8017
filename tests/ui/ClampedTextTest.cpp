/*
 * Tests clampedLines, which splits a text into the lines it shows at a given width. Hard line
 * breaks are kept, and a limit of zero means no limit. Lines past the limit are dropped, with an
 * ellipsis on the last line kept. With TextCut::middle, a single line keeps both of its ends.
 */
#include "ui/widgets/ClampedText.h"

#include <QApplication>
#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace {

const QString ellipsis = QStringLiteral("\u2026");

} // namespace

TEST(ClampedLines, WrapsCutsAndElides) {
    const QFont font = QApplication::font();
    const QFontMetricsF metrics(font);
    const double wide = 10000;
    const QString longLine = QStringLiteral("word ").repeated(60).trimmed();
    // This width is the advance of three words, so the sixty-word line has to wrap to far more
    // than three lines.
    const double narrow = metrics.horizontalAdvance(QStringLiteral("word word word"));

    EXPECT_EQ(clampedLines(QStringLiteral("one\ntwo"), font, wide, 0, TextCut::end),
              (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
    EXPECT_EQ(clampedLines(QStringLiteral("1\n2\n3"), font, wide, 3, TextCut::end),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    // Five lines meet a limit of three: the fourth and fifth are dropped, and the third line
    // carries the ellipsis.
    EXPECT_EQ(
        clampedLines(QStringLiteral("1\n2\n3\n4\n5"), font, wide, 3, TextCut::end),
        (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3") + ellipsis}));
    // An empty text still yields one empty line, not an empty list.
    EXPECT_EQ(clampedLines(QString(), font, wide, 3, TextCut::end), QStringList{QString()});

    // A long line wraps; past the limit its last shown line ends in an ellipsis within the width.
    const QStringList wrapped = clampedLines(longLine, font, narrow, 3, TextCut::end);
    ASSERT_EQ(wrapped.size(), 3);
    EXPECT_TRUE(wrapped[2].endsWith(ellipsis));
    for (const QString& line : wrapped) {
        EXPECT_LE(metrics.horizontalAdvance(line), narrow);
    }
    // With a limit of 0 nothing is cut, so the same wrapped text comes back as more than three
    // lines.
    EXPECT_GT(clampedLines(longLine, font, narrow, 0, TextCut::end).size(), 3);

    // One line cut in the middle keeps both ends.
    const QString path =
        QStringLiteral("/start/") + QStringLiteral("x").repeated(300) + QStringLiteral("/end.app");
    const QStringList middle = clampedLines(path, font, 300, 1, TextCut::middle);
    ASSERT_EQ(middle.size(), 1);
    EXPECT_TRUE(middle[0].startsWith(QStringLiteral("/start/")));
    EXPECT_TRUE(middle[0].endsWith(QStringLiteral("/end.app")));
    EXPECT_TRUE(middle[0].contains(ellipsis));
    // A path that fits in 300 pixels comes back unchanged and without an ellipsis.
    EXPECT_EQ(clampedLines(QStringLiteral("/short.app"), font, 300, 1, TextCut::middle),
              QStringList{QStringLiteral("/short.app")});
}
