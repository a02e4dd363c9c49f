#include "platform/NameOrder.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(NameOrder, AsciiLettersCompareWithoutCaseOtherCharactersByTheirCode)
{
    // Each pair: the first name comes before the second.
    struct Case { const char* first; const char* second; };
    const Case cases[] = {
        {"a.jpg", "B.jpg"},
        {"B.jpg", "c.jpg"},
        {"B.jpg", "b.jpg"},  // equal without case: the code units decide, upper case first
        {"a", "a.jpg"},      // a name before every longer name it starts
        {"_x.jpg", "Z.jpg"}, // letters fold to lower case, so "_" comes before every letter
        {"z.jpg", "\u00E4.jpg"},   // an umlaut is not a letter to fold: it comes after ASCII
        {"\u00C4.jpg", "\u00E4.jpg"},
        {"img10.jpg", "img9.jpg"}, // no number sense
    };
    for (const auto& c : cases) {
        const QString first = QString::fromUtf8(c.first);
        const QString second = QString::fromUtf8(c.second);
        EXPECT_LT(CompareNames(first, second), 0) << c.first << " / " << c.second;
        EXPECT_GT(CompareNames(second, first), 0) << c.second << " / " << c.first;
    }
    EXPECT_EQ(CompareNames(QStringLiteral("Same.JPG"), QStringLiteral("Same.JPG")), 0);
}

TEST(NameOrder, ANameGoesAfterEveryNameThatDoesNotComeAfterIt)
{
    const QStringList names{"a.jpg", "B.jpg", "b.jpg", "c.jpg"};
    EXPECT_EQ(NamePosition(names, QStringLiteral("A.jpg")), 0);
    EXPECT_EQ(NamePosition(names, QStringLiteral("b.jpg")), 3);
    EXPECT_EQ(NamePosition(names, QStringLiteral("Bb.jpg")), 3);
    EXPECT_EQ(NamePosition(names, QStringLiteral("d.jpg")), 4);
    EXPECT_EQ(NamePosition({}, QStringLiteral("x")), 0);
    EXPECT_EQ(SortedByName({"c.jpg", "b.jpg", "A.jpg", "", "B.jpg"}),
              (QStringList{"", "A.jpg", "B.jpg", "b.jpg", "c.jpg"}));
}
