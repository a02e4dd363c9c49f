// The one rule for a name below a directory, and the picture names built on it.
#include "generator/NameChecks.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {
struct NameCase {
    const char* name;
    QString text;
    bool entry;        // isSingleDirectoryEntry
    bool picture;      // isPictureFileName
    bool oneLine;      // isPictureNameOnOneLine
    friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }
};

class NameRule : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameRule, KeepsANameOneEntryOfItsDirectory)
{
    const NameCase& c = GetParam();
    EXPECT_EQ(generator::isSingleDirectoryEntry(c.text), c.entry);
    EXPECT_EQ(generator::isPictureFileName(c.text), c.picture);
    EXPECT_EQ(generator::isPictureNameOnOneLine(c.text), c.oneLine);
}

INSTANTIATE_TEST_SUITE_P(
    Accepted, NameRule,
    ::testing::Values(NameCase{"plain", "a.jpg", true, true, true},
                      NameCase{"backslash", "b\\c.jpg", true, true, true},
                      NameCase{"trailing backslash", "thumbs\\", true, true, true},
                      NameCase{"two dots inside", "..a.jpg", true, true, true},
                      NameCase{"three dots", "...", true, true, true},
                      NameCase{"hidden", ".hidden", true, true, true},
                      NameCase{"colon", "co:lon.jpg", true, true, true},
                      NameCase{"space", "a b", true, true, true},
                      // A name of its own but not one the thumbnailer's list can hold.
                      NameCase{"line feed", "a\nb.jpg", true, true, false},
                      NameCase{"carriage return", "a\rb.jpg", true, true, false},
                      // Empty: no picture, but a directory entry check leaves it to the caller.
                      NameCase{"empty", "", true, false, false}),
    testsupport::CaseName());

INSTANTIATE_TEST_SUITE_P(
    Refused, NameRule,
    ::testing::Values(NameCase{"dot", ".", false, false, false},
                      NameCase{"dot dot", "..", false, false, false},
                      NameCase{"up and out", "../x", false, false, false},
                      NameCase{"subdirectory", "a/b", false, false, false},
                      NameCase{"absolute", "/abs", false, false, false},
                      NameCase{"trailing slash", "a/", false, false, false},
                      NameCase{"NUL", QStringLiteral("a") + QChar(0) + QStringLiteral("b"), false, false, false}),
    testsupport::CaseName());
}  // namespace
