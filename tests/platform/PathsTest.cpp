// A directory gets exactly one trailing "/", and the empty path is the root.
#include "platform/Paths.h"

#include <gtest/gtest.h>

namespace {
struct SlashCase {
    const char* name;
    const char* directory;
    const char* expected;
    friend void PrintTo(const SlashCase& c, std::ostream* os) { *os << c.name; }
};

class TrailingSlash : public ::testing::TestWithParam<SlashCase> {};

TEST_P(TrailingSlash, EndsTheDirectoryWithExactlyOneSlash)
{
    const SlashCase& c = GetParam();
    EXPECT_EQ(platform::withTrailingSlash(QString::fromUtf8(c.directory)), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrailingSlash,
    ::testing::Values(SlashCase{"without", "/home/pics", "/home/pics/"},
                      SlashCase{"with", "/home/pics/", "/home/pics/"}, SlashCase{"root", "/", "/"},
                      SlashCase{"empty", "", "/"}, SlashCase{"relative", "pics", "pics/"},
                      // A backslash is a character of the name, not a separator.
                      SlashCase{"backslash", "/home/a\\", "/home/a\\/"}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace
