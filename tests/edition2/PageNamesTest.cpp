// Every name a run gives a page is the page plan's: the files both programs write, the next,
// last and first links on their pages and the thumbnail strip's links to picture pages. A reader
// that builds a page name by a rule of its own shows here as a link to a page nobody wrote.
#include "support/CaseName.h"
#include "tests/edition2/Run2Fixture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using generator::PageNaming;

struct NamesCase {
    const char* name;
    qint64 startNumber;
    int digits;
    int pictures;
    int slotsPerIndexPage;  // 0: picture pages, with a strip of one more slot than pictures
    bool ownFirstName;
};

void PrintTo(const NamesCase& c, std::ostream* os)
{
    *os << c.name;
}

// Picture file names p01.jpg, p02.jpg, ...
QStringList pictureNames(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
    return names;
}

QStringList hrefs(const QString& line)
{
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    QStringList found;
    for (const auto& match : href.globalMatch(line))
        found << match.captured(1);
    return found;
}

// The neighbour line of page p of `names` as the template below makes it.
QString neighbourLine(const QStringList& names, qint64 p)
{
    const auto tag = [](const QString& name) { return QStringLiteral("<a href=\"%1\">").arg(name); };
    const qint64 last = names.size() - 1;
    return QStringLiteral("N:") + (p < last ? tag(names.at(p + 1)) : QString()) + QStringLiteral("|L:")
        + (p < last ? tag(names.at(last)) : QString()) + QStringLiteral("|F:")
        + (p > 0 ? tag(names.at(0)) : QString());
}

class PageNames : public ::testing::TestWithParam<NamesCase> {
protected:
    void SetUp() override
    {
        const NamesCase& c = GetParam();
        for (const QString& picture : pictureNames(c.pictures))
            testsupport::TestJpeg::make(8, 8).save(f.pics + picture);
        f.host.ticked = pictureNames(c.pictures);
        options.Main.PageNumberLength = c.digits;
        options.Main.usedifferentfirst = c.ownFirstName;
        options.Additional.FirstPageFileName = QStringLiteral("index");

        QStringList lines;
        if (pictureMode())
            lines << QStringLiteral("$PIC$");
        lines << QStringLiteral("N:$SN$|L:$SL$|F:$SF$");
        lines << QStringList(slotCount(), QStringLiteral("$TPIC$")).join(QLatin1Char(' '));
        f.useTemplate(lines);
    }

    bool pictureMode() const { return GetParam().slotsPerIndexPage == 0; }
    int slotCount() const { return pictureMode() ? GetParam().pictures + 1 : GetParam().slotsPerIndexPage; }

    // The plan of a run with these counts and page names.
    QStringList plannedNames(qint32 pictureCommands, qint32 slotCount, bool ownFirstName) const
    {
        generator::CommandCounts counts{};
        counts[generator::PIC] = pictureCommands;
        counts[generator::TPIC] = slotCount;
        PageNaming naming = generator::pageNamingOf(options);
        naming.UseDifferentFirst = ownFirstName;
        return generator::BuildPageList(counts, GetParam().pictures, GetParam().startNumber, naming).PageList;
    }

    // The run wrote exactly these pages.
    void expectWrittenPages(QStringList names) const
    {
        QStringList written = f.writtenPages();
        written.sort();
        names.sort();
        EXPECT_EQ(written, names);
    }

    // Each page's neighbour links (and, on picture pages, its strip) name the plan's pages.
    void expectLinksToThePlan(const QStringList& names, bool stripLinksToPages)
    {
        for (qint64 p = 0; p < names.size(); ++p) {
            const QStringList lines = f.page(names.at(p)).split(QStringLiteral("\r\n"));
            const int first = pictureMode() ? 1 : 0;
            EXPECT_EQ(lines.value(first), neighbourLine(names, p)) << "page " << p;
            if (!stripLinksToPages)
                continue;
            QStringList strip;
            for (qint64 s = 0; s <= names.size(); ++s)
                strip << names.at((p + s) % names.size());
            EXPECT_EQ(hrefs(lines.value(first + 1)), strip) << "page " << p;
        }
    }

    testsupport::Run2Fixture f;
    options::GalleryOptions options;
};

}  // namespace

TEST_P(PageNames, Version3WritesAndLinksThePlansNames)
{
    testsupport::Version3Beside three(f);
    three.host.options = options;
    three.state.StartNumber = GetParam().startNumber;
    three.run.Button3Click();

    const QStringList names = plannedNames(pictureMode() ? 1 : 0, slotCount(), GetParam().ownFirstName);
    ASSERT_FALSE(names.isEmpty());
    expectWrittenPages(names);
    expectLinksToThePlan(names, pictureMode());
}

TEST_P(PageNames, Version2WritesAndLinksThePlansNames)
{
    f.host.options = options;
    f.state.StartNumber = GetParam().startNumber;
    f.run.Button3Click();

    // One page per picture, each of its own number.
    const QStringList names = plannedNames(1, 0, false);
    expectWrittenPages(names);
    expectLinksToThePlan(names, false);
    EXPECT_EQ(f.host.browserPages, QStringList{f.pics + names.value(0)});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PageNames,
    ::testing::Values(NamesCase{"defaults", 1, 4, 3, 0, false},
                      NamesCase{"own first name, numbers outgrow one digit", 8, 1, 5, 0, true},
                      NamesCase{"numbers outgrow two digits", 98, 2, 4, 0, false},
                      NamesCase{"index pages with an own first name", 1, 4, 5, 2, true},
                      NamesCase{"index pages past 9999", 9999, 4, 7, 3, false},
                      NamesCase{"one page of its own name", 5, 7, 1, 0, true}),
    testsupport::CaseName());
