/*
 * Checks that FindCommand matches ASCII letters regardless of case and returns the index of the
 * match. Letters outside ASCII are not folded, and an empty needle finds nothing.
 */
#include "generator/CommandSearch.h"
#include "generator/TemplateEngine.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

using namespace generator;

TEST(CommandSearch, FoldsOnlyAsciiLetters)
{
    EXPECT_EQ(FindCommand(QStringLiteral("x $pic$"), QStringLiteral("$PIC$")), 2);
    EXPECT_EQ(FindCommand(QStringLiteral("Ä"), QStringLiteral("ä")), -1);
    EXPECT_EQ(FindCommand(QStringLiteral("$\u017FN$"), QStringLiteral("$SN$")), -1);
    EXPECT_EQ(FindCommand(QStringLiteral("abc"), QString()), -1);
}
