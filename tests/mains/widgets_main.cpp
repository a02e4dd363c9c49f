// Runs the window tests inside a QApplication on the offscreen platform (no display needed),
// with the web engine prepared as the programs prepare it.
#include <QApplication>
#include <gtest/gtest.h>

#include "support/ScriptedMessageBoxes.h"
#include "windows/WebEngineStart.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    windows::prepareWebEngine();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    testsupport::FailOnUnscriptedMessageBoxes();
    return RUN_ALL_TESTS();
}
