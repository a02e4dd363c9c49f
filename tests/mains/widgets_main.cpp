// Runs the window tests inside a QApplication on the offscreen platform (no display needed),
// with the web engine prepared as the programs prepare it.
#include <QApplication>
#include <gtest/gtest.h>

#include "support/ScriptedColourDialogs.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessageBoxes.h"
#include "windows/WebEngineStart.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    windows::prepareWebEngine();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // A box or dialog nobody answers is a fault of the test or of the code, never an OK.
    testsupport::FailOnUnscriptedMessageBoxes();
    testsupport::FailOnUnscriptedFileDialogs();
    testsupport::FailOnUnscriptedColourDialogs();
    return RUN_ALL_TESTS();
}
