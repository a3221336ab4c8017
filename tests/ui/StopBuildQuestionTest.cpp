#include "ui/window/StopBuildQuestion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

// The real question, answered from the keyboard as a user would: only a deliberate choice of
// "Quit and Stop the Build" quits; Return and Escape keep the window and its build.
TEST(StopBuildQuestion, ReturnAndEscapeKeepTheWindow) {
    const struct {
        const char* name;
        Qt::Key key;
        bool quits;
    } answers[] = {
        {"Return", Qt::Key_Return, false},
        {"Enter", Qt::Key_Enter, false},
        {"Escape", Qt::Key_Escape, false},
    };
    QWidget window;
    window.show();
    for (const auto& answer : answers) {
        bool asked = false;
        QTimer::singleShot(0, [&] {
            auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(question, nullptr) << answer.name;
            asked = true;
            // The key goes where a user's would: to the button that has the focus, if any.
            QWidget* focused = question->focusWidget();
            QTest::keyClick(focused != nullptr ? focused : question, answer.key);
        });
        EXPECT_EQ(askToStopTheBuild(&window), answer.quits) << answer.name;
        EXPECT_TRUE(asked) << answer.name;
    }
}

TEST(StopBuildQuestion, TheQuitButtonQuits) {
    QWidget window;
    window.show();
    QTimer::singleShot(0, [] {
        auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(question, nullptr);
        for (QAbstractButton* button : question->buttons()) {
            if (question->buttonRole(button) == QMessageBox::DestructiveRole) {
                button->click();
            }
        }
    });
    EXPECT_TRUE(askToStopTheBuild(&window));
}
