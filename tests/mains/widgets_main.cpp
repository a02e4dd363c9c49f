// Runs the window tests inside a QApplication on the offscreen platform (no display needed),
// with the web engine prepared and the window rule switched on, as the programs do.
#include <QApplication>
#include <gtest/gtest.h>

#include "support/ScriptedColourDialogs.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessageBoxes.h"
#include "windows/StayOnTopRule.h"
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
    // The windows stand beside a window that stays on top as they do in the programs.
    windows::switchOnStayOnTopRule();
    return RUN_ALL_TESTS();
}
