// Runs the window tests inside a QApplication on the offscreen platform (no display needed).
#include <QApplication>
#include <gtest/gtest.h>

#include "support/ScriptedMessageBoxes.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    testsupport::FailOnUnscriptedMessageBoxes();
    return RUN_ALL_TESTS();
}
