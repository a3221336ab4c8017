// The window on a handheld's 1280×800 screen (the test's only screen), in every language: with
// the build log open it keeps its width and height from its content; at its tallest, where the
// column scrolls, every control a controller moves the focus to comes into sight.

#include "DesktopLanguage.h"
#include "WindowFixture.h"

#include "ui/controller/PadNavigation.h"
#include "ui/widgets/ScreenFit.h"
#include "ui/window/BuildSection.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <string>
#include <vector>

namespace {

// English first, then every language the test can draw, so each test runs once per language.
std::vector<std::string> everyLanguage() {
    std::vector<std::string> languages{"en"};
    const auto drawable = drawableLanguages();
    languages.insert(languages.end(), drawable.begin(), drawable.end());
    return languages;
}

} // namespace

class HandheldScreenTest : public WindowFixture {};

TEST_F(HandheldScreenTest, WithTheBuildLogOpenTheWindowKeepsItsSizeInEveryLanguage) {
    for (const std::string& language : everyLanguage()) {
        // Held for one pass of the loop, so the window opened below is in this language.
        const DesktopLanguage desktop(language.c_str(), "C.UTF-8");
        LauncherWindow* window = open();
        ASSERT_EQ(window->screen()->geometry().size(), QSize(1280, 800));
        // A building state with a step, a fraction and a log, with the log opened below, gives the
        // content the window's size must hold.
        ModelTestAccess::setGame(model(), home() + "/game/Contents", GameState::ok);
        ModelTestAccess::setBuild(model(), BuildState::building());
        ModelTestAccess::setStep(model(), "Compiling recompiled functions", 0.42);
        ModelTestAccess::setBuildLog(model(), "STEP Compiling\nPROGRESS 42 100\n");
        window->buildSection()->logDisclosure()->click();
        settle();
        // 580 px wide in every language, with no vertical scroll bar, and a frame no taller than
        // the screen's available height.
        EXPECT_EQ(window->width(), 580) << language;
        EXPECT_FALSE(window->screenFit()->scrollArea()->verticalScrollBar()->isVisible())
            << language;
        EXPECT_LE(window->frameGeometry().height(), window->screen()->availableGeometry().height())
            << language;
    }
}

TEST_F(HandheldScreenTest, AtItsTallestEveryControlAControllerReachesComesIntoSight) {
    for (const std::string& language : everyLanguage()) {
        const DesktopLanguage desktop(language.c_str(), "C.UTF-8");
        setCompilerOnPath(false);
        LauncherWindow* window = open();
        window->activateWindow();
        ModelTestAccess::setGame(model(), home() + "/game/Contents", GameState::ok);
        // A four-line failure with its details and the log both open makes the window as tall as
        // it gets, and the assert below checks that the column then scrolls.
        ModelTestAccess::setBuild(model(), BuildState::failed(Message::verbatim(
                                               "It stopped.\nTwo.\nThree.\nFour, in details.")));
        window->buildSection()->detailsDisclosure()->click();
        window->buildSection()->logDisclosure()->click();
        settle();
        QScrollArea* scroller = window->screenFit()->scrollArea();
        ASSERT_TRUE(scroller->verticalScrollBar()->isVisible()) << language << ": it scrolls";

        window->buildSection()->detailsDisclosure()->setFocus();
        QWidget* first = QApplication::focusWidget();
        ASSERT_NE(first, nullptr) << language;
        int steps = 0;
        // Steps as the pad's next action does until the focus is back on the first control or 100
        // steps pass; each control landed on must lie wholly in the viewport.
        do {
            carryOut(PadAction::next);
            settle();
            QWidget* focused = QApplication::focusWidget();
            const QRect inViewport(focused->mapTo(scroller->viewport(), QPoint(0, 0)),
                                   focused->size());
            EXPECT_TRUE(scroller->viewport()->rect().contains(inViewport))
                << language << ": " << focused->accessibleName().toStdString();
        } while (QApplication::focusWidget() != first && ++steps < 100);
    }
}
