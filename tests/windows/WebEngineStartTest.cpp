// The web engine's start: the switches the program gives it beside the user's own, and its
// start-up report kept off the console.
#include "support/CaseName.h"
#include "windows/WebEngineStart.h"

#include <QLoggingCategory>
#include <gtest/gtest.h>

namespace {

// One row: the switches the user set, whether the program runs as root, and the exact switch
// string expected back.
struct FlagsCase {
    const char* name;
    const char* userFlags;
    bool asRoot;
    const char* flags;
};

// Prints only the row's name, so a failing case is reported by its name rather than by its bytes.
void PrintTo(const FlagsCase& c, std::ostream* os) { *os << c.name; }

class WebEngineFlags : public ::testing::TestWithParam<FlagsCase> {};

TEST_P(WebEngineFlags, TheEngineLogsOnlyFatalMessagesUnlessTheUserChoseALevel)
{
    const FlagsCase& c = GetParam();
    // The rows expect the user's switches trimmed and first, "--log-level=3" added unless the user
    // gave a level, and "--no-sandbox" added for root unless already present; "
    // --enable-logging=stderr " for a non-root user gives "--enable-logging=stderr --log-level=3".
    EXPECT_EQ(windows::webEngineFlags(c.userFlags, c.asRoot), QByteArray(c.flags));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebEngineFlags,
    ::testing::Values(
        FlagsCase{"a user", "", false, "--log-level=3"},
        FlagsCase{"root, whose engine runs without its sandbox", "", true, "--log-level=3 --no-sandbox"},
        FlagsCase{"the user's own level", "--log-level=0", true, "--log-level=0 --no-sandbox"},
        FlagsCase{"the user's other switches come first", " --enable-logging=stderr ", false,
                  "--enable-logging=stderr --log-level=3"},
        FlagsCase{"a user who turned the sandbox off", "--no-sandbox", false,
                  "--no-sandbox --log-level=3"}),
    testsupport::CaseName());

TEST(WebEngineStart, TheEnginesReportOfItsOpenGLContextStaysOffTheConsole)
{
    // The tests' main prepares the engine as the programs do.
    if (qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
        GTEST_SKIP() << "the user's logging rules decide";
    // Only the context category's info messages are silenced; its warnings still pass, and the
    // default category's info stays on.
    EXPECT_FALSE(QLoggingCategory("qt.webenginecontext").isInfoEnabled());
    EXPECT_TRUE(QLoggingCategory("qt.webenginecontext").isWarningEnabled());
    EXPECT_TRUE(QLoggingCategory("default").isInfoEnabled()) << "the program's own messages stay";
}

}  // namespace
