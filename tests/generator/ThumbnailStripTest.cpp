/*
 * Drives ThumbnailStrip::fillPage, which fills the $TPIC$ slots of a loaded template with linked
 * thumbnails and optional lines naming the picture, its size and its file size. The fixture keeps
 * one buffer, engine, strip and page context, and fills each page in a gallery run's order: load,
 * replace $PIC$, fill the strip. The strip remembers where it stopped, so index pages, whose
 * templates here lack $PIC$, go on from the previous page; strip.reset() restarts it. Templates
 * with $PIC$ get strips that begin at the page's own picture, wrap around and link to page files.
 */
#include "generator/ThumbnailStrip.h"
#include "support/TempTree.h"
#include "support/TestJpeg.h"

#include <gtest/gtest.h>

using namespace generator;
using testsupport::TempTree;
using testsupport::TestJpeg;

namespace {

// One slot's value as the strip writes it with the default options.
QString Slot(const QString& href, const QString& thumb, const QString& alt = QStringLiteral("Click me for full view !"),
             int border = 0, int height = 30, int width = 40, const QString& extra = QString())
{
    // The first four values go in with one call. Border, height and width default to 0, 30 and 40,
    // the sizes of the fixture's 40 x 30 thumbnails.
    return QStringLiteral("<a href=\"%1\"%2><img SRC=\"thumbnails/%3\" ALT=\"%4\" NOSAVE BORDER=%5 "
                          "height=%6 width=%7></a>")
        .arg(href, extra, thumb, alt)
        .arg(border)
        .arg(height)
        .arg(width);
}

QString Page(int n)
{
    // Worked: 3 gives "page0003.html", padded with zeros to four digits.
    return QStringLiteral("page%1.html").arg(n, 4, 10, QLatin1Char('0'));
}

// A picture directory with 40 x 30 thumbnails below it, a template, and a run of pages through
// the engine as the gallery run drives it.
class StripFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        page.PictureDir = tree.mkdir(QStringLiteral("pics")) + QLatin1Char('/');
        // The thumbnails directory name given here matches the pics/thumbnails/ directory the
        // tests write into.
        page.Paths = options::ComputeDestinationPaths(page.PictureDir, 1, QStringLiteral("thumbnails"));
        page.FirstPageNumber = 1;
    }

    void pictures(const QStringList& names, bool withThumbnails = true)
    {
        page.PictureList = names;
        // The last index is one less than the count of names.
        page.LastPictureIndex = names.size() - 1;
        // Built once and shared by every test, since all thumbnails are the same 40 x 30 JPEG.
        static const QByteArray thumbnail = TestJpeg::make(40, 30).bytes();
        if (withThumbnails)
            for (const QString& name : names)
                tree.write(QStringLiteral("pics/thumbnails/") + name, thumbnail);
    }

    void templateLines(const QStringList& lines)
    {
        templatePath = tree.writeLines(QStringLiteral("t.html"), lines);
        // A negative result would mean the scan was refused. The strip is reset so the new
        // template starts at the first picture.
        ASSERT_GE(engine.ScanTemplate(templatePath), 0);
        strip.reset();
    }

    // One page: load, the commands before the strip (here only $PIC$ with the given value), the strip.
    QStringList fill(qint64 p, const QString& picValue = QString())
    {
        page.PageIndex = p;
        EXPECT_TRUE(buffer.load(templatePath));
        // A null value skips $PIC$ entirely, while an empty one would replace it with nothing.
        if (!picValue.isNull())
            engine.ReplaceInEditor(QStringLiteral("$PIC$"), picValue);
        strip.fillPage(engine, page);
        return buffer.lines();
    }

    // value(0) gives an empty string when the buffer has no lines.
    QString fillOne(qint64 p = 0) { return fill(p).value(0); }

    TempTree tree;
    TemplateBuffer buffer;
    TemplateEngine engine{buffer};
    ThumbnailStrip strip;
    PageContext page;
    QString templatePath;
};

}  // namespace

TEST_F(StripFixture, IndexModeLinksEachThumbnailToItsPicture)
{
    pictures({QStringLiteral("a.jpg")});
    templateLines({QStringLiteral("$TPIC$")});
    // In index mode the link goes straight to the picture file, and the image source is the
    // thumbnail of the same name.
    EXPECT_EQ(fillOne(), Slot(QStringLiteral("a.jpg"), QStringLiteral("a.jpg")));
}

TEST_F(StripFixture, OptionsShapeTheSlot)
{
    struct Case {
        const char* name;
        std::function<void(PageContext&)> set;
        QString expected;
    };
    const QString a = QStringLiteral("a.jpg");
    // Worked for the first case: the subdirectory goes before the name in the link only, the image
    // still comes from thumbnails/a.jpg, and radioalternative 0 makes the ALT text the file name.
    const Case cases[] = {
        {"level 2, border 3, file name as ALT",
         [](PageContext& c) {
             c.Paths.PictureSubPath = QStringLiteral("2004/");
             c.Options.ThumbnailSwitches.BorderWidth = 3;
             c.Options.HiddenSwitches.radioalternative = 0;
         },
         Slot(QStringLiteral("2004/a.jpg"), a, a, 3)},
        {"level 3", [](PageContext& c) { c.Paths.PictureSubPath = QStringLiteral("Holiday/2004/"); },
         Slot(QStringLiteral("Holiday/2004/a.jpg"), a)},
        {"target", [](PageContext& c) { c.Options.HiddenSwitches.usetargetcommand = true; },
         Slot(a, a, QStringLiteral("Click me for full view !"), 0, 30, 40,
              QStringLiteral(" target=\"_new\""))},
        {"own ALT text is encoded",
         [](PageContext& c) { c.Options.Hidden.TpicAltText = QStringLiteral("Tom & \"Jerry\" <ä>"); },
         Slot(a, a, QStringLiteral("Tom &amp; &quot;Jerry&quot; &lt;&auml;&gt;"))},
    };
    pictures({a});
    templateLines({QStringLiteral("$TPIC$")});
    const PageContext plain = page;
    for (const auto& c : cases) {
        // Every case starts from the same copy of the context and a reset strip, so no setting or
        // strip position leaks into the next case.
        page = plain;
        c.set(page);
        strip.reset();
        EXPECT_EQ(fillOne(), c.expected) << c.name;
    }
}

TEST_F(StripFixture, ThumbnailThatCannotBeReadIsTenByTen)
{
    // a.jpg has no thumbnail at all and b.jpg has one that cannot be decoded; both get a height
    // and width of 10.
    pictures({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}, false);
    tree.write(QStringLiteral("pics/thumbnails/b.jpg"), QByteArray("not a picture"));
    templateLines({QStringLiteral("$TPIC$$TPIC$")});
    EXPECT_EQ(fillOne(), Slot(QStringLiteral("a.jpg"), QStringLiteral("a.jpg"), QStringLiteral("Click me for full view !"), 0, 10, 10)
                             + Slot(QStringLiteral("b.jpg"), QStringLiteral("b.jpg"), QStringLiteral("Click me for full view !"), 0, 10, 10));
}

TEST_F(StripFixture, ShowLinesComeFromTheFullPicture)
{
    // A frame header of 1600 x 1200 in a file of 250000 bytes; a progressive one next to it.
    QByteArray full = QByteArray::fromHex("FFD8FFC0001108" "04B0" "0640" "03");
    // Padding brings the file to 250000 bytes. 250000 / 1024 is about 244.1, which the show line
    // states as 245 kb.
    full.append(QByteArray(250000 - full.size(), '\0'));
    pictures({QStringLiteral("Tom&Jerry.jpg"), QStringLiteral("p.jpg")});
    tree.write(QStringLiteral("pics/Tom&Jerry.jpg"), full);
    // For this progressive picture the expected dimension line is 0x0, and its file size shows as
    // 1 kb.
    tree.write(QStringLiteral("pics/p.jpg"), TestJpeg::make(16, 8, true).bytes());
    page.Options.Hidden.ShowFileName = page.Options.Hidden.ShowDimensions = page.Options.Hidden.ShowFileSize = true;
    page.Options.HiddenSwitches.radioalternative = 0;
    // Two pictures and three slots: the third slot is emptied.
    templateLines({QStringLiteral("$TPIC$"), QStringLiteral("$TPIC$"), QStringLiteral("[$TPIC$]")});
    const QStringList lines = fill(0);
    const QString tom = QStringLiteral("Tom&Jerry.jpg");
    const QString tomInLinks = QStringLiteral("Tom%26Jerry.jpg");
    // The link and the image source encode "&" as %26, while the file-name line uses &amp;.
    EXPECT_EQ(lines.value(0), Slot(tomInLinks, tomInLinks, tom)
                                  + QStringLiteral("<BR>Tom&amp;Jerry.jpg<BR>1600x1200<BR>245 kb"));
    EXPECT_TRUE(lines.value(1).endsWith(QStringLiteral("<BR>p.jpg<BR>0x0<BR>1 kb"))) << lines.value(1).toStdString();
    EXPECT_EQ(lines.value(2), QStringLiteral("[]"));  // an exhausted slot gets no lines
}

TEST_F(StripFixture, ShowLinesStateThePictureUprightAndTheThumbnailAsRead)
{
    // Pictures stored 60 x 30; their thumbnails (made upright by the thumbnailer) 40 x 30.
    const QStringList names = {QStringLiteral("o1.jpg"), QStringLiteral("o6.jpg"), QStringLiteral("o8.jpg")};
    pictures(names);
    tree.write(QStringLiteral("pics/o1.jpg"), TestJpeg::make(60, 30).withOrientation(1).bytes());
    tree.write(QStringLiteral("pics/o6.jpg"), TestJpeg::make(60, 30).withOrientation(6).bytes());
    tree.write(QStringLiteral("pics/o8.jpg"), TestJpeg::make(60, 30).withOrientation(8).bytes());
    page.Options.Hidden.ShowDimensions = true;
    templateLines({QStringLiteral("$TPIC$"), QStringLiteral("$TPIC$"), QStringLiteral("$TPIC$")});
    // Show lines give the picture as it stands upright, so orientations 6 and 8 state 30x60. The
    // image's height and width stay the thumbnail's 40 x 30.
    const QStringList lines = fill(0);
    EXPECT_EQ(lines.value(0), Slot(names[0], names[0]) + QStringLiteral("<BR>60x30"));
    EXPECT_EQ(lines.value(1), Slot(names[1], names[1]) + QStringLiteral("<BR>30x60"));
    EXPECT_EQ(lines.value(2), Slot(names[2], names[2]) + QStringLiteral("<BR>30x60"));
}

TEST_F(StripFixture, IndexPagesContinueWhereThePreviousStoppedAndStayExhausted)
{
    QStringList names;
    for (int i = 1; i <= 10; ++i)
        names << QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
    pictures(names);
    // Four slots per page; "$Tpic$" counts too, since a slot matches in any letter case.
    templateLines({QStringLiteral("A|$TPIC$|$TPIC$|$TPIC$|$Tpic$|B")});
    // Builds the expected line: the slots of the given pictures, then one bare separator for each
    // emptied slot.
    auto row = [&](std::initializer_list<int> shown, int empty) {
        QString line = QStringLiteral("A|");
        for (int i : shown)
            line += Slot(names[i - 1], names[i - 1]) + QLatin1Char('|');
        line += QString(empty, QLatin1Char('|'));
        return line + QStringLiteral("B");
    };
    EXPECT_EQ(fillOne(0), row({1, 2, 3, 4}, 0));
    EXPECT_EQ(fillOne(1), row({5, 6, 7, 8}, 0));
    // Worked: ten pictures in fours leave pictures 9 and 10 for the third page and two empty
    // slots, and nothing at all for the fourth page.
    EXPECT_EQ(fillOne(2), row({9, 10}, 2));
    EXPECT_EQ(fillOne(3), row({}, 4));
}

TEST_F(StripFixture, PictureModeStripStartsAtThePagesPictureAndWraps)
{
    struct Case {
        const char* name;
        int pictureCount;
        int slotCount;
        qint64 first;
        qint64 p;
        QList<QPair<int, int>> expected;  // (picture index, linked page number)
    };
    // The strip starts at picture p and steps with wrap-around, and a picture's page number is
    // FirstPageNumber plus its index. Worked for the first case: p = 3 of five gives pictures 3,
    // 4, 0 and pages 4, 5, 1.
    const Case cases[] = {
        {"fourth of five, three slots", 5, 3, 1, 3, {{3, 4}, {4, 5}, {0, 1}}},
        {"wrap returns to the first number", 3, 2, 7, 2, {{2, 9}, {0, 7}}},
        {"more slots than pictures, first page", 2, 4, 1, 0, {{0, 1}, {1, 2}, {0, 1}, {1, 2}}},
        {"more slots than pictures, second page", 2, 4, 1, 1, {{1, 2}, {0, 1}, {1, 2}, {0, 1}}},
    };
    for (const auto& c : cases) {
        QStringList names;
        for (int i = 0; i < c.pictureCount; ++i)
            names << QString(QLatin1Char(char('a' + i))) + QStringLiteral(".jpg");
        pictures(names);
        page.FirstPageNumber = c.first;
        page.Options.HiddenSwitches.usetargetcommand = true;  // never a target on picture pages
        QStringList lines{QStringLiteral("$PIC$")};
        for (int s = 0; s < c.slotCount; ++s)
            lines << QStringLiteral("$TPIC$");
        templateLines(lines);
        const QStringList filled = fill(c.p);
        // fill is called without a $PIC$ value, so the first line keeps "$PIC$" and only the slot
        // lines are compared.
        ASSERT_EQ(filled.size(), c.slotCount + 1) << c.name;
        for (int s = 0; s < c.slotCount; ++s) {
            const auto [picture, number] = c.expected[s];
            EXPECT_EQ(filled[s + 1], Slot(Page(number), names[picture])) << c.name << " slot " << s;
        }
    }
}

TEST_F(StripFixture, EveryThumbnailOfTheFirstPictureLinksToTheOwnFirstPageName)
{
    pictures({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("a.jpg")});
    page.Naming.UseDifferentFirst = true;
    page.Naming.FirstPageFileName = QStringLiteral("index");
    page.FirstListedPicture = QStringLiteral("a.jpg");
    templateLines({QStringLiteral("$PIC$"), QStringLiteral("$TPIC$ $TPIC$ $TPIC$")});
    const QString a = QStringLiteral("a.jpg");
    // Worked: page 1 starts the strip at b.jpg (page 2), then the second a.jpg, then wraps to the
    // first one. Both a.jpg entries, at indexes 2 and 0, link to index.html instead of a numbered
    // page file.
    EXPECT_EQ(fill(1).value(1), Slot(Page(2), QStringLiteral("b.jpg")) + QLatin1Char(' ')
                                    + Slot(QStringLiteral("index.html"), a) + QLatin1Char(' ')
                                    + Slot(QStringLiteral("index.html"), a));
}

TEST_F(StripFixture, WithoutTemplateSlotsTheStripChangesNothing)
{
    pictures({QStringLiteral("a.jpg")});
    templateLines({QStringLiteral("<p>$PIC$</p>")});
    // Even a slot key that $PIC$ brought in stays as it is.
    const QString pic = QStringLiteral("<img SRC=\"x$tpic$.jpg\">");
    // With no slot, the buffer holds just the template after the $PIC$ replacement.
    EXPECT_EQ(fill(0, pic), QStringList{QStringLiteral("<p>") + pic + QStringLiteral("</p>")});
}

TEST_F(StripFixture, NamesHoldingTheSlotKeyNeverBecomeSlots)
{
    const QString odd = QStringLiteral("a$TPIC$.jpg");
    pictures({odd, QStringLiteral("b.jpg"), QStringLiteral("c.jpg")});
    page.Options.HiddenSwitches.radioalternative = 0;
    page.Options.Hidden.ShowFileName = true;
    templateLines({QStringLiteral("$TPIC$ $TPIC$")});
    // The name holding "$TPIC$" shows up in the link, the image source, the ALT text and its show
    // line. Yet the template's second slot is the next one filled, with b.jpg.
    const QString expected = Slot(odd, odd, odd) + QStringLiteral("<BR>a$TPIC$.jpg ")
        + Slot(QStringLiteral("b.jpg"), QStringLiteral("b.jpg"), QStringLiteral("b.jpg"))
        + QStringLiteral("<BR>b.jpg");
    EXPECT_EQ(fillOne(0), expected);
    // The next index page starts at the third picture: no slot was spent inside a value.
    EXPECT_TRUE(fillOne(1).startsWith(QStringLiteral("<a href=\"c.jpg\">")));
}

TEST_F(StripFixture, PictureModeWithTheSlotKeyInEveryValueEnds)
{
    const QString odd = QStringLiteral("x$tpic$.jpg");
    pictures({odd});
    page.Options.HiddenSwitches.radioalternative = 0;
    templateLines({QStringLiteral("$PIC$"), QStringLiteral("$TPIC$$TPIC$")});
    // One picture and two slots: both slots wrap to the same picture and link page0001.html. The
    // call ends even though every value brings in another "$tpic$".
    const QStringList lines = fill(0, QStringLiteral("<img SRC=\"") + odd + QStringLiteral("\">"));
    EXPECT_EQ(lines.value(0), QStringLiteral("<img SRC=\"x$tpic$.jpg\">"));  // $PIC$'s value untouched
    EXPECT_EQ(lines.value(1), Slot(Page(1), odd, odd) + Slot(Page(1), odd, odd));
}

TEST_F(StripFixture, MarkupInNamesAndTargetStaysInsideTheAttributes)
{
    const QString name = QStringLiteral("a\" onclick=\"x<b>.jpg");
    pictures({name});
    page.Options.HiddenSwitches.radioalternative = 0;
    page.Options.HiddenSwitches.usetargetcommand = true;
    page.Options.Hidden.TpicTarget = QStringLiteral("_x\"y");
    page.Options.Hidden.ShowFileName = true;
    templateLines({QStringLiteral("$TPIC$")});
    // In attribute values and in the show line, the quotes and angle brackets become entities; the
    // link also turns the space into %20.
    const QString safe = QStringLiteral("a&quot; onclick=&quot;x&lt;b&gt;.jpg");
    const QString link = QStringLiteral("a&quot;%20onclick=&quot;x&lt;b&gt;.jpg");
    EXPECT_EQ(fillOne(), Slot(link, link, safe, 0, 30, 40, QStringLiteral(" target=\"_x&quot;y\""))
                             + QStringLiteral("<BR>") + safe);
}

TEST_F(StripFixture, SlotsOnSeveralLinesAreFilledInBufferOrder)
{
    pictures({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
    templateLines({QStringLiteral("$TPIC$"), QStringLiteral("$TPIC$")});
    ASSERT_TRUE(buffer.load(templatePath));
    // Here the page is filled directly, without a $PIC$ step, and the slots on separate lines take
    // the pictures in buffer order.
    strip.fillPage(engine, page);
    EXPECT_EQ(buffer.lines(), (QStringList{Slot(QStringLiteral("a.jpg"), QStringLiteral("a.jpg")),
                                           Slot(QStringLiteral("b.jpg"), QStringLiteral("b.jpg"))}));
}

TEST_F(StripFixture, SlotWhoseDollarAPictureCommandSharesLeavesTheTemplateText)
{
    // "$PIC$" and "$TPIC$" that share a "$": the picture takes it, and the rest of the slot stays
    // as the template wrote it, letter case and all; only the whole slot at the end is filled.
    pictures({QStringLiteral("a.jpg")});
    templateLines({QStringLiteral("$PIC$tpic$ $Tpic$PIC$ $TPIC$")});
    const QString v = QStringLiteral("<img>");
    // Worked: "$Tpic$PIC$" loses its "$PIC$" to the value and reads "$Tpic<img>". The only whole
    // slot left is the final "$TPIC$", linked to page0001.html since the template holds $PIC$.
    EXPECT_EQ(fill(0, v).value(0), QStringLiteral("<img>tpic$ $Tpic<img> ")
                                       + Slot(Page(1), QStringLiteral("a.jpg")));
}
