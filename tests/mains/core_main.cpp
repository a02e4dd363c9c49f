// Runs the core tests inside a QCoreApplication, so event processing and Qt's codecs work.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "support/ScriptedMessageBoxes.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    testsupport::FailOnUnscriptedMessageBoxes();
    return RUN_ALL_TESTS();
}
