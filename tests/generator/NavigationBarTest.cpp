/*
 * Tests for the HTML navigation bar and the page-name helpers. Pages builds the page list, A
 * builds the expected anchors and NoOuterLinks gives options with only the number window. Each
 * expectation is the whole output string, so any change in order, separators, escaping or font
 * markup fails the test. The cases cover the default order, how the number window moves near the
 * ends, the font table, a custom first page name, separator trimming, indexes outside the list,
 * and escaping of page names.
 */
#include "generator/NavigationBar.h"

#include <gtest/gtest.h>

using namespace generator;
using options::TNavigationOptions;

namespace {

// Names are zero-padded to four digits, so Pages(3, "index.html") gives index.html, page0002.html,
// page0003.html; first replaces only the first name.
QStringList Pages(int count, const QString& first = QString())
{
    QStringList pages;
    for (int i = 1; i <= count; ++i)
        pages << QStringLiteral("page%1.html").arg(i, 4, 10, QLatin1Char('0'));
    if (!first.isEmpty())
        pages[0] = first;
    return pages;
}

// The text goes into the anchor unchanged, so callers pass it already encoded, such as "&lt;&lt;".
// For example, A(3, "3") gives <a href="page0003.html">3</a>.
QString A(int page, const char* text)
{
    return QStringLiteral("<a href=\"page%1.html\">").arg(page, 4, 10, QLatin1Char('0'))
        + QString::fromUtf8(text) + QStringLiteral("</a>");
}

// With the four outer links off, only the number window is left. A fontIndex of 2 or -1 leaves the
// current number as bare text, as the font-table test shows.
TNavigationOptions NoOuterLinks(int linkCount, int fontIndex)
{
    TNavigationOptions o;
    o.UseFirstLink = o.UsePreviousLink = o.UseNextLink = o.UseLastLink = false;
    o.LinkCount = linkCount;
    o.CurrentPageFontIndex = fontIndex;
    return o;
}

}  // namespace

// Index 2 is zero-based, so page 3 is current. Previous goes to page 2 and next to page 4. The
// current number is the only item with no link, and it gets the default size +4 font.
TEST(NavigationBar, DefaultsGiveTheFullBarInItsOrder)
{
    const QString sep = QStringLiteral("-|-");
    const QString expected = A(1, "|&lt;") + sep + A(2, "&lt;&lt;") + sep + A(1, "1") + sep
        + A(2, "2") + sep + QStringLiteral("<font size=+4>3</font>") + sep + A(4, "4") + sep
        + A(5, "5") + sep + A(4, "&gt;&gt;") + sep + A(5, "&gt;|");
    EXPECT_EQ(BuildNavigationBar(Pages(5), 2, TNavigationOptions()), expected);
}

// On the first of twenty pages the numbers run 1 to 17, and on the last they run 12 to 20. The
// window moves instead of being cut off at the ends, and the outer links that would point past an
// end are left out.
TEST(NavigationBar, WindowOfNumbersShiftsAtTheEnds)
{
    struct Case {
        const char* name;
        int pages;
        qint64 p;
        TNavigationOptions options;
        QString expected;
    };
    const QString sep = QStringLiteral("-|-");
    QString firstOfTwenty = QStringLiteral("<font size=+4>1</font>") + sep;
    for (int n = 2; n <= 17; ++n)
        firstOfTwenty += A(n, QByteArray::number(n).constData()) + sep;
    firstOfTwenty += A(2, "&gt;&gt;") + sep + A(20, "&gt;|");
    QString lastOfTwenty = A(1, "|&lt;") + sep + A(19, "&lt;&lt;") + sep;
    for (int n = 12; n <= 19; ++n)
        lastOfTwenty += A(n, QByteArray::number(n).constData()) + sep;
    lastOfTwenty += QStringLiteral("<font size=+4>20</font>");

    TNavigationOptions linkCountOne;
    linkCountOne.LinkCount = 1;
    TNavigationOptions ampersand = linkCountOne;
    ampersand.CurrentPageFontIndex = 0;
    ampersand.FirstLinkText = QStringLiteral("A&B");
    TNavigationOptions noSeparator = NoOuterLinks(14, -1);
    noSeparator.LinkSeparator.clear();

    // Here p is a zero-based index into the Pages list. Each case's name is printed when it fails.
    const Case cases[] = {
        {"twenty pages, first", 20, 0, TNavigationOptions(), firstOfTwenty},
        {"twenty pages, last", 20, 19, TNavigationOptions(), lastOfTwenty},
        {"one page", 1, 0, TNavigationOptions(), QStringLiteral("<font size=+4>1</font>")},
        {"link count 1, middle, no outer links", 5, 2, NoOuterLinks(1, 2),
         A(2, "2") + sep + QStringLiteral("3") + sep + A(4, "4")},
        {"link count 1, first page shows the next two", 5, 0, NoOuterLinks(1, 2),
         QStringLiteral("1") + sep + A(2, "2") + sep + A(3, "3")},
        {"link count 1, last page keeps one before", 3, 2, linkCountOne,
         A(1, "|&lt;") + sep + A(2, "&lt;&lt;") + sep + A(2, "2") + sep
             + QStringLiteral("<font size=+4>3</font>")},
        {"empty separator", 3, 0, noSeparator, QStringLiteral("1") + A(2, "2") + A(3, "3")},
        {"encoded link text, small font", 3, 1, ampersand,
         A(1, "A&amp;B") + sep + A(1, "&lt;&lt;") + sep + A(1, "1") + sep
             + QStringLiteral("<font size=-2>2</font>") + sep + A(3, "3") + sep
             + A(3, "&gt;&gt;") + sep + A(3, "&gt;|")},
        // LinkCount is not a count: 2 and 3 both give two neighbours on each side.
        {"link count 2", 10, 5, NoOuterLinks(2, -1),
         A(4, "4") + sep + A(5, "5") + sep + QStringLiteral("6") + sep + A(7, "7") + sep + A(8, "8")},
        {"link count 3", 10, 5, NoOuterLinks(3, -1),
         A(4, "4") + sep + A(5, "5") + sep + QStringLiteral("6") + sep + A(7, "7") + sep + A(8, "8")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildNavigationBar(Pages(c.pages), c.p, c.options), c.expected) << c.name;
}

// Indexes 0 to 6 map to font sizes -2 to +4. Index 2, and any index outside 0 to 6, gives the
// plain number with no font element.
TEST(NavigationBar, FontTableDecidesTheCurrentNumbersElement)
{
    const struct {
        int index;
        const char* expected;
    } cases[] = {
        {0, "<font size=-2>1</font>"}, {1, "<font size=-1>1</font>"}, {2, "1"},
        {3, "<font size=+1>1</font>"}, {4, "<font size=+2>1</font>"}, {5, "<font size=+3>1</font>"},
        {6, "<font size=+4>1</font>"}, {7, "1"}, {-1, "1"},
    };
    for (const auto& c : cases) {
        TNavigationOptions o;
        o.CurrentPageFontIndex = c.index;
        EXPECT_EQ(BuildNavigationBar(Pages(1), 0, o), QString::fromLatin1(c.expected)) << c.index;
    }
}

// On page index 1, the first, previous and "1" links all point to page 0, so all three use the
// custom name index.html.
TEST(NavigationBar, OwnFirstPageNameIsTheTargetOfFirstPreviousAndOne)
{
    TNavigationOptions o;
    o.LinkCount = 1;
    const QString bar = BuildNavigationBar(Pages(3, QStringLiteral("index.html")), 1, o);
    const QString sep = QStringLiteral("-|-");
    const QString index = QStringLiteral("<a href=\"index.html\">");
    EXPECT_EQ(bar, index + QStringLiteral("|&lt;</a>") + sep + index + QStringLiteral("&lt;&lt;</a>")
                       + sep + index + QStringLiteral("1</a>") + sep
                       + QStringLiteral("<font size=+4>2</font>") + sep + A(3, "3") + sep
                       + A(3, "&gt;&gt;") + sep + A(3, "&gt;|"));
}

// The raw bar is A(2)+"3"+"3"+"3": link 2, separator, current 3, separator. Removing one trailing
// separator leaves A(2)+"33", which shows that only one copy is cut.
TEST(NavigationBar, OnlyOneFinalSeparatorIsRemoved)
{
    TNavigationOptions o = NoOuterLinks(1, 2);
    o.LinkSeparator = QStringLiteral("--");
    // Three pages, last: "2--3--" loses one "--"; a separator that ends like the text loses only itself.
    EXPECT_EQ(BuildNavigationBar(Pages(3), 2, o), A(2, "2") + QStringLiteral("--3"));
    o.LinkSeparator = QStringLiteral("3");
    EXPECT_EQ(BuildNavigationBar(Pages(3), 2, o), A(2, "2") + QStringLiteral("33"));
}

// An index of 3 in a three-page list, an index of -1, and an empty list each give an empty bar,
// with no partial markup.
TEST(NavigationBar, IndexOutsideTheListGivesNothing)
{
    EXPECT_EQ(BuildNavigationBar(Pages(3), 3, TNavigationOptions()), QString());
    EXPECT_EQ(BuildNavigationBar(Pages(3), -1, TNavigationOptions()), QString());
    EXPECT_EQ(BuildNavigationBar(QStringList(), 0, TNavigationOptions()), QString());
}

// In the href, the quote and angle brackets become entities. The current page 2, with font index
// 2, stays plain text.
TEST(NavigationBar, PageNamesWithMarkupCannotBreakTheTag)
{
    const QStringList pages = {QStringLiteral("a\"b<c>.html"), QStringLiteral("x&y.html")};
    const QString bar = BuildNavigationBar(pages, 1, NoOuterLinks(1, 2));
    EXPECT_EQ(bar, QStringLiteral("<a href=\"a&quot;b&lt;c&gt;.html\">1</a>-|-2"));
    // "&" in a link is no entity's start; the visible name keeps it.
    EXPECT_EQ(PageNameLink(QStringLiteral("x&y.html"), false, false),
              QStringLiteral("<a href=\"x%26y.html\">x&amp;y</a>"));
    EXPECT_EQ(PageNameLink(QStringLiteral("p:1.html"), false, true),
              QStringLiteral("<a href=\"p%3A1.html\">p:1.html</a>"));
}

// 'A' gives the page at the index, 'N' the next page and 'P' the previous one. An index with no
// such neighbour, or any other letter, gives an empty string.
TEST(NavigationBar, NeighbourPageNames)
{
    const QStringList pages = Pages(3);
    const struct {
        qint64 index;
        char which;
        const char* expected;
    } cases[] = {
        {0, 'A', "page0001.html"}, {2, 'A', "page0003.html"}, {3, 'A', ""}, {-1, 'A', ""},
        {0, 'N', "page0002.html"}, {2, 'N', ""}, {-1, 'N', ""}, {5, 'N', ""},
        {1, 'P', "page0001.html"}, {0, 'P', ""}, {3, 'P', ""}, {1, 'X', ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NeighbourPageName(pages, c.index, QLatin1Char(c.which)), QString::fromLatin1(c.expected))
            << c.which << c.index;
}

// plain drops the anchor and show keeps the extension. Otherwise the text is cut at the last dot,
// so my.page.html becomes my.page. Non-ASCII stays raw in the href but is encoded in the text, so
// Ü becomes &Uuml;. An empty name gives an empty string.
TEST(NavigationBar, PageNameLinks)
{
    const struct {
        const char* name;
        bool plain;
        bool show;
        const char* expected;
    } cases[] = {
        {"page0003.html", true, false, "page0003"},
        {"page0003.html", false, false, "<a href=\"page0003.html\">page0003</a>"},
        {"page0003.html", true, true, "page0003.html"},
        {"page0003.html", false, true, "<a href=\"page0003.html\">page0003.html</a>"},
        {"my.page.html", true, false, "my.page"},
        {"noextension", true, false, "noextension"},
        {"Übersicht.html", false, false, "<a href=\"Übersicht.html\">&Uuml;bersicht</a>"},
        {"", false, true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PageNameLink(QString::fromUtf8(c.name), c.plain, c.show), QString::fromUtf8(c.expected))
            << c.name << c.plain << c.show;
}
