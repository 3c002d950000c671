#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>

// Text rendering needs a QGuiApplication; the offscreen platform needs no display.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
