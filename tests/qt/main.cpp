// The Qt host's tests share one application object, made before any
// window and gone after the last.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // No display needed: the host's tests draw off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
