// Runs the core tests inside a QCoreApplication, so event processing and Qt's codecs work.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "support/ScriptedColourDialogs.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessageBoxes.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // A box or dialog nobody answers is a fault of the test or of the code, never an OK.
    testsupport::FailOnUnscriptedMessageBoxes();
    testsupport::FailOnUnscriptedFileDialogs();
    testsupport::FailOnUnscriptedColourDialogs();
    return RUN_ALL_TESTS();
}
