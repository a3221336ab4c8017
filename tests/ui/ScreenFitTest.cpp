// The window on screens of different heights, in every language: as tall as its content where
// the screen has the room, within a 1280×800 screen with the build log, a long failure and its
// details open, its column then scrolling so that every row can be reached.

#include "DesktopLanguage.h"
#include "WindowFixture.h"

#include "core/Messages.h"
#include "launch/PlayMessages.h"
#include "pipeline/BuildMessages.h"
#include "ui/widgets/ScreenFit.h"
#include "ui/window/BottomRow.h"
#include "ui/window/BuildSection.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QWindow>

namespace {

QScreen* screenNamed(const char* name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name)) {
            return screen;
        }
    }
    return nullptr;
}

class ScreenFitTest : public WindowFixture {
  protected:
    // Moves the window onto `screen`, as its user would drag it there.
    void moveTo(QScreen* screen) {
        window_->windowHandle()->setScreen(screen);
        window_->move(screen->geometry().topLeft());
        settle();
    }

    // The tallest the window gets: the tools warning, a failure of many lines whose details are
    // open, a refused build, the build log open, a problem with the game log and settings that
    // could not be saved.
    void showEverything() {
        model().setToolsInstalled(false);
        ModelTestAccess::setGame(model(), installDemoGame(), GameState::ok);
        std::string failure = "Compiling the game failed: game/options.c:12:30: error: expected "
                              "expression before \u2018}\u2019 token.";
        for (int line = 0; line < 12; ++line) {
            failure += "\nThe build log has the compiler's messages.";
        }
        ModelTestAccess::setBuild(model(), BuildState::failed(Message::verbatim(failure)));
        ModelTestAccess::setBuildRefusal(
            model(), messages::buildRunning("/home/me/.local/share/TarnveilRecomp"));
        ModelTestAccess::setLogProblem(model(), messages::gameLogFailed("Permission denied"));
        ModelTestAccess::setSettingsProblem(
            model(), messages::settingsFailed("Permission denied: /home/me/.config"));
        settle();
        window_->buildSection()->logDisclosure()->click();
        window_->buildSection()->detailsDisclosure()->click();
        settle();
    }
};

} // namespace

TEST_F(ScreenFitTest, OnAShortScreenTheWindowStaysWithinItAndItsContentScrolls) {
    QScreen* tall = screenNamed("Studio Display");
    QScreen* laptop = screenNamed("Built-in Display");
    ASSERT_NE(tall, nullptr);
    ASSERT_NE(laptop, nullptr);
    ASSERT_EQ(laptop->geometry().size(), QSize(1280, 800));
    std::vector<std::string> languages = {"en"};
    const auto drawable = drawableLanguages();
    languages.insert(languages.end(), drawable.begin(), drawable.end());
    for (const std::string& language : languages) {
        SCOPED_TRACE(language);
        const DesktopLanguage desktop(language.c_str(), "C.UTF-8");
        open();
        showEverything();
        QScrollArea* scroller = window_->screenFit()->scrollArea();
        QScrollBar* bar = scroller->verticalScrollBar();

        // Where the screen has the room: the content's size, nothing to scroll.
        moveTo(tall);
        const int contentHeight = window_->height();
        EXPECT_EQ(window_->width(), 580);
        EXPECT_FALSE(bar->isVisible());
        EXPECT_GT(contentHeight, laptop->availableGeometry().height());

        // On the laptop: within its free area, frame and all, the column scrolling beside a bar.
        moveTo(laptop);
        EXPECT_EQ(window_->screen(), laptop);
        EXPECT_LE(window_->frameGeometry().height(), laptop->availableGeometry().height());
        EXPECT_LT(window_->height(), contentHeight);
        EXPECT_TRUE(bar->isVisible());
        EXPECT_EQ(window_->width(), 580 + bar->width());
        EXPECT_EQ(window_->minimumSize(), window_->size()) << "no resizing by hand";
        EXPECT_EQ(window_->maximumSize(), window_->size()) << "no resizing by hand";
        // The last row is reached by scrolling.
        QPushButton* play = window_->bottomRow()->playButton();
        scroller->ensureWidgetVisible(play);
        const QPoint playInViewport = play->mapTo(scroller->viewport(), QPoint(0, 0));
        EXPECT_TRUE(scroller->viewport()->rect().contains(QRect(playInViewport, play->size())));

        // Back where there is room, and with fewer rows, the window follows its content again.
        moveTo(tall);
        EXPECT_EQ(window_->height(), contentHeight);
        EXPECT_FALSE(bar->isVisible());
        window_->buildSection()->logDisclosure()->click();
        settle();
        EXPECT_LT(window_->height(), contentHeight);
        window_->close();
        settle();
    }
}
