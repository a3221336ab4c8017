#include <QApplication>

#include <gtest/gtest.h>

// Window tests run on a QApplication; the test's environment picks Qt's offscreen platform.
// Listing the tests needs no display, so it happens without one.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
