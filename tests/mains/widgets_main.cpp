// Runs the window tests inside a QApplication on the offscreen platform (no display needed),
// with the web engine prepared and the application set up as the programs do: title, font and
// the window rule come from the programs' own set-up, so a test fails when that drops one.
#include <QApplication>
#include <gtest/gtest.h>

#include "support/ScriptedColourDialogs.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessageBoxes.h"
#include "windows/Startup.h"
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
    windows::setUpApplication(app);
    return RUN_ALL_TESTS();
}
