/*
 * Checks the paging plan derived from the counts of picture commands in a template: how many pages
 * a picture list needs, how page numbers and names are formatted, the page list with its labels,
 * and how many pictures a page takes.
 */
#include "generator/PagePlan.h"

#include <gtest/gtest.h>

using namespace generator;

TEST(PagePlan, PageCountFollowsTheCommandsOfTheTemplate)
{
    struct Case { qint64 pictures; qint32 t; qint32 p; qint64 pages; };
    // Worked example: 12 pictures with T 4 give 3 pages, and 13 give 4. A P count of 1 makes one
    // page per picture, 12 pages even with T 4. No commands or no pictures give 0.
    const Case cases[] = {
        {12, 4, 0, 3}, {13, 4, 0, 4}, {12, 4, 1, 12}, {5, 0, 0, 0}, {0, 4, 0, 0}, {0, 0, 1, 0},
        {3, 7, 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PageCountFor(c.pictures, c.t, c.p), c.pages)
            << c.pictures << " pictures, T " << c.t << ", P " << c.p;
}

TEST(PagePlan, PageNumbersArePaddedButNeverCut)
{
    struct Case { qint64 number; int length; const char* text; };
    const Case cases[] = {{7, 4, "0007"}, {12345, 4, "12345"}, {1, 1, "1"}, {1, 7, "0000001"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatPageNumber(c.number, c.length), QString::fromLatin1(c.text));
    EXPECT_EQ(NumberedPageName(PageNaming{}, 7), QStringLiteral("page0007"));
}

TEST(PagePlan, PageListNumbersPagesByPositionAlsoWithAFirstPageName)
{
    CommandCounts counts{};
    counts[TPIC] = 4;
    PageNaming naming;
    PagePlan plan = BuildPageList(counts, 12, 1, naming);
    EXPECT_EQ(plan.PageList, (QStringList{"page0001.html", "page0002.html", "page0003.html"}));
    EXPECT_EQ(plan.tpicLabel(), QStringLiteral("Found 4 $TPIC$ in your template"));
    EXPECT_EQ(plan.picLabel(), QStringLiteral("Found 0 $PIC$ in your template"));
    EXPECT_EQ(plan.pagesLabel(), QStringLiteral("Now creating 3 pages"));
    EXPECT_EQ(plan.LastPictureIndex, 11);

    naming.UseDifferentFirst = true;
    // With a different first page, the page at starting number 5 is index.html and the rest keep
    // their position numbers 6 and 7.
    plan = BuildPageList(counts, 12, 5, naming);
    EXPECT_EQ(plan.PageList, (QStringList{"index.html", "page0006.html", "page0007.html"}));
}

TEST(PagePlan, EmptyPictureListPlansNoPage)
{
    CommandCounts counts{};
    counts[PIC] = 1;
    const PagePlan plan = BuildPageList(counts, 0, 1, PageNaming{});
    EXPECT_EQ(plan.PageCount, 0);
    EXPECT_TRUE(plan.PageList.isEmpty());
    EXPECT_EQ(plan.pagesLabel(), QStringLiteral("Now creating 0 pages"));
}

TEST(PagePlan, PicturesPerPageKeepsItsValueWithoutPictureCommands)
{
    PagePlan plan;
    plan.PicturesPerTemplate = 1;
    EXPECT_EQ(PicturesPerPageAfter(plan, 7), 1);
    plan = PagePlan{};
    plan.ThumbnailsPerTemplate = 4;
    EXPECT_EQ(PicturesPerPageAfter(plan, 7), 4);
    EXPECT_EQ(PicturesPerPageAfter(PagePlan{}, 7), 7);
}
