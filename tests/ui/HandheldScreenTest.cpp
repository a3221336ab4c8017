// The window on a handheld's 1280x800 screen (the test's only screen), in every language: the
// tallest it gets, with the build log open, still fits the screen, its column scrolling, and every
// control can be reached and is then in sight; at its usual height the window keeps its width.

#include "DesktopLanguage.h"
#include "WindowFixture.h"

#include "ui/BuildSection.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <string>
#include <vector>

namespace {

std::vector<std::string> everyLanguage() {
    std::vector<std::string> languages{"en"};
    for (const std::string& language : translatedLanguages()) {
        languages.push_back(language);
    }
    return languages;
}

// Every shown part of the column lies within its width, and every control or label whose text
// cannot wrap has the room its text asks for.
void expectNothingCutOff(const QWidget* column, const std::string& where) {
    for (const QWidget* widget : column->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(column)) {
            continue;
        }
        const QString name = widget->accessibleName().isEmpty()
                                 ? QString::fromLatin1(widget->metaObject()->className())
                                 : widget->accessibleName();
        const QRect inColumn(widget->mapTo(column, QPoint(0, 0)), widget->size());
        EXPECT_TRUE(column->rect().contains(inColumn)) << where << ": " << name.toStdString();
        const auto* label = qobject_cast<const QLabel*>(widget);
        const bool unwrapped = qobject_cast<const QAbstractButton*>(widget) != nullptr ||
                               qobject_cast<const QComboBox*>(widget) != nullptr ||
                               (label != nullptr && !label->wordWrap());
        if (unwrapped) {
            EXPECT_GE(widget->width(), widget->sizeHint().width())
                << where << ": " << name.toStdString();
        }
    }
}

} // namespace

class HandheldScreenTest : public WindowFixture {
  protected:
    // The window's frame within the screen's free area.
    static void expectOnScreen(const QWidget* window, const std::string& where) {
        const QRect screen = window->screen()->availableGeometry();
        EXPECT_EQ(screen.size(), QSize(1280, 800)) << "the test's screen";
        EXPECT_LE(window->frameGeometry().height(), screen.height()) << where;
        EXPECT_LE(window->frameGeometry().width(), screen.width()) << where;
    }
};

TEST_F(HandheldScreenTest, TheTallestWindowFitsAndEveryControlComesIntoSight) {
    for (const std::string& language : everyLanguage()) {
        const DesktopLanguage desktop(language.c_str(), "C.UTF-8");
        setCompilerOnPath(false);
        ContentView* window = open();
        window->activateWindow();
        ModelTestAccess::setGame(model(), home() + "/game/Contents", GameState::ok);
        ModelTestAccess::setBuild(
            model(),
            BuildState::failed("The compiler stopped.\nTwo.\nThree.\nFour, in the details."));
        window->buildSection()->detailsDisclosure()->click();
        window->buildSection()->logDisclosure()->click();
        settle();
        expectOnScreen(window, language);
        QScrollArea* scroll = window->scrollArea();
        QWidget* column = scroll->widget();
        ASSERT_GT(column->height(), scroll->viewport()->height()) << language << ": it scrolls";
        EXPECT_EQ(column->width(), 580) << language;
        EXPECT_EQ(window->width(), 580 + scroll->verticalScrollBar()->width()) << language;
        expectNothingCutOff(column, language);

        // Each control the focus reaches is scrolled into sight, whole.
        window->buildSection()->detailsDisclosure()->setFocus();
        QWidget* first = QApplication::focusWidget();
        ASSERT_NE(first, nullptr) << language;
        do {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(QApplication::focusWidget(), &tab);
            settle();
            QWidget* focused = QApplication::focusWidget();
            const QRect inViewport(focused->mapTo(scroll->viewport(), QPoint(0, 0)),
                                   focused->size());
            EXPECT_TRUE(scroll->viewport()->rect().contains(inViewport))
                << language << ": " << focused->accessibleName().toStdString();
        } while (QApplication::focusWidget() != first);
    }
}

TEST_F(HandheldScreenTest, WithTheBuildLogOpenTheWindowKeepsItsWidthInEveryLanguage) {
    for (const std::string& language : everyLanguage()) {
        const DesktopLanguage desktop(language.c_str(), "C.UTF-8");
        ContentView* window = open();
        ModelTestAccess::setGame(model(), home() + "/game/Contents", GameState::ok);
        ModelTestAccess::setBuild(model(), BuildState::building());
        ModelTestAccess::setStep(model(), "Compiling recompiled functions", 0.42);
        ModelTestAccess::setBuildLog(model(), std::string(40, 'x') + "\nline\n");
        window->buildSection()->logDisclosure()->click();
        settle();
        expectOnScreen(window, language);
        EXPECT_EQ(window->width(), 580) << language;
        EXPECT_FALSE(window->scrollArea()->verticalScrollBar()->isVisible()) << language;
        expectNothingCutOff(window->scrollArea()->widget(), language);
    }
}
