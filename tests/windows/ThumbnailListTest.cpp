// The thumbnail list: loading, cells, the 500 limit, unreadable pictures, the cancel protocol
// with loads inside loads, ticking and removing entries.
#include "PictureFixture.h"

#include "support/CaseName.h"
#include "windows/controls/TRadioGroup.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// Tests the thumbnail list by building a directory tree of test pictures, starting the form,
// pointing its directory list at one directory and then checking the list items, the cells in
// ImageList1, the counters, the labels and any message boxes. Tests that must act in the middle of
// a load use a zero-interval QTimer: its timeout runs only when the load lets pending events
// through, so the lambda sees the form mid-load and can change the directory, choose an entry,
// call the loader again or press refresh. Two parameterised suites cover how a picture is fitted
// into its cell and at which points a load lets events through.
class ThumbnailList : public PictureFixture {};

// One picture size and base-size choice, paired with the rectangle (x, y, width, height) the
// picture should fill inside the 30 x 30 cell. Landscape 300 x 200 scales to 30 x 20 and is
// centred with (30 - 20) / 2 = 5 rows above it, giving {0, 5, 30, 20}. HalfToEven 640 x 480 gives
// a height of 22.5, which becomes 22 with 4 rows above it. SmallEnlarged shows that a small
// picture is enlarged to fill the cell. FullScale and QuarterScale show that the base size does
// not change the cell.
struct CellCase {
    const char* name;
    QSize picture;
    int baseSize;  // item of basesize: 0 100 %, 1 50 %, 2 25 %
    QRect drawn;
    // Makes gtest print only the case name when a parameter is reported.
    friend void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }
};

class ThumbnailCellOfAPicture : public ThumbnailList, public ::testing::WithParamInterface<CellCase> {};

TEST_P(ThumbnailCellOfAPicture, IsFittedIntoTheCellAndBlackAroundIt)
{
    const CellCase& c = GetParam();
    picture(QStringLiteral("one/p.jpg"), c.picture.width(), c.picture.height());
    start();
    form->basesize->setItemIndex(c.baseSize);
    form->DirectoryListBox1->setDirectory(tree.path(QStringLiteral("one")));
    ASSERT_EQ(form->ListView1->count(), 1);
    ASSERT_EQ(form->ImageList1.size(), 1);
    // The expected value repeats the drawn width and height in both pairs of the struct.
    EXPECT_EQ(form->VisiblePictureSize,
              (generator::VisiblePictureSize{c.drawn.width(), c.drawn.height(), c.drawn.width(),
                                             c.drawn.height()}));
    const QImage cell = form->ImageList1.front().toImage();
    ASSERT_EQ(cell.size(), QSize(30, 30));
    // Every pixel outside the drawn rectangle must be pure black, so the border left by centring
    // is filled and not left over from another picture.
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            if (!c.drawn.contains(x, y)) {
                ASSERT_EQ(qGray(cell.pixel(x, y)), 0) << x << "," << y;
            }
        }
    }
    // The gradient picture is never black at its centre.
    EXPECT_GT(qGray(cell.pixel(c.drawn.center())), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThumbnailCellOfAPicture,
    ::testing::Values(CellCase{"Landscape", {300, 200}, 1, {0, 5, 30, 20}},
                      CellCase{"Portrait", {200, 300}, 1, {5, 0, 20, 30}},
                      CellCase{"HalfToEven", {640, 480}, 1, {0, 4, 30, 22}},
                      CellCase{"SmallEnlarged", {10, 10}, 1, {0, 0, 30, 30}},
                      CellCase{"FullScale", {300, 200}, 0, {0, 5, 30, 20}},
                      CellCase{"QuarterScale", {640, 480}, 2, {0, 4, 30, 22}}));

TEST_F(ThumbnailList, AnEmptyDirectoryGivesNoItems)
{
    startIn(QStringLiteral("empty"));
    EXPECT_EQ(form->ListView1->count(), 0);
    EXPECT_EQ(form->Label50->text(), QStringLiteral("0 jpg pictures found"));
    EXPECT_FALSE(form->ThumbnailLoading);
}

TEST_F(ThumbnailList, ItemsAreTheFileNamesInListOrderAndUnchecked)
{
    // The expected order a.jpg, b.JPG, C.jpg shows that names are sorted without regard to case
    // and that .JPG counts as a jpg. skip.jpeg is not listed, so a .jpeg file is not taken.
    for (const char* name : {"b.JPG", "a.jpg", "C.jpg"})
        picture(QStringLiteral("pics/") + QLatin1String(name), 40, 30);
    picture(QStringLiteral("pics/skip.jpeg"), 40, 30);
    startIn(QStringLiteral("pics"));
    EXPECT_EQ(captions(), (QStringList{"a.jpg", "b.JPG", "C.jpg"}));
    EXPECT_EQ(captions(), form->FileListBox1->Items());
    EXPECT_EQ(ticks(), (QList<bool>{false, false, false}));
    EXPECT_EQ(form->Label50->text(), QStringLiteral("3 jpg pictures found"));
    EXPECT_EQ(form->ThumbnailCount, 3);
    for (int i = 0; i < 3; ++i) {
        // Each item's UserRole value is its index into ImageList1, which equals its row right
        // after a load.
        EXPECT_EQ(form->ListView1->item(i)->data(Qt::UserRole).toInt(), i);
        EXPECT_TRUE(form->ListView1->item(i)->flags() & Qt::ItemIsUserCheckable);
        EXPECT_FALSE(form->ListView1->item(i)->flags() & Qt::ItemIsEditable);
    }
}

// A text file, a truncated JPEG, a header claiming 60000 x 60000 and an empty file are each
// dropped. The loader shows no box for any of them and carries on to f.jpg.
TEST_F(ThumbnailList, UnreadableDamagedAndHugePicturesAreSkippedWithoutAMessage)
{
    picture(QStringLiteral("pics/a.jpg"), 40, 30);
    tree.write(QStringLiteral("pics/b.jpg"), "this is text, not a picture");
    tree.write(QStringLiteral("pics/c.jpg"), testsupport::TestJpeg::make(64, 48).truncateTo(300).bytes());
    claimedPicture(QStringLiteral("pics/d.jpg"), 60000, 60000);
    tree.write(QStringLiteral("pics/e.jpg"), QByteArray());
    picture(QStringLiteral("pics/f.jpg"), 40, 30);
    startIn(QStringLiteral("pics"));
    EXPECT_EQ(captions(), (QStringList{"a.jpg", "f.jpg"}));
    EXPECT_EQ(form->Label50->text(), QStringLiteral("2 jpg pictures found"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(ThumbnailList, MoreThan500FilesGiveOneBoxAndThe500FirstReadablePictures)
{
    // Writes 600 readable files, p000 to p599, then overwrites three of them with text. The first
    // 503 files, p000 to p502, less the three unreadable ones, come to exactly 500, so the last
    // item must be p502.jpg.
    const QByteArray tiny = testsupport::TestJpeg::make(8, 8).bytes();
    for (int i = 0; i < 600; ++i)
        tree.write(QStringLiteral("many/p%1.jpg").arg(i, 3, 10, QLatin1Char('0')), tiny);
    for (int bad : {10, 100, 200})
        tree.write(QStringLiteral("many/p%1.jpg").arg(bad, 3, 10, QLatin1Char('0')), "text");
    startIn(QStringLiteral("many"));
    // startIn clears the boxes after its own load, so the warning is checked on the reload below.
    ASSERT_EQ(boxes.boxes().size(), 0);  // boxes.clear() in startIn: look at the reload below
    form->Button29Click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().front().caption, QStringLiteral("ERROR"));
    EXPECT_EQ(boxes.boxes().front().flags, platform::MB_OK);
    EXPECT_EQ(boxes.boxes().front().text,
              QStringLiteral("Found more than 500 pictures !\rOnly 500 pictures were going to be "
                             "taken for the gallery !"));
    ASSERT_EQ(form->ListView1->count(), 500);
    EXPECT_EQ(form->ListView1->item(499)->text(), QStringLiteral("p502.jpg"));
    EXPECT_FALSE(captions().contains(QStringLiteral("p100.jpg")));
    EXPECT_EQ(form->Label50->text(), QStringLiteral("500 jpg pictures found"));
}

TEST_F(ThumbnailList, CheckAllAndUncheckAll)
{
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        picture(QStringLiteral("pics/") + QLatin1String(name), 20, 20);
    startIn(QStringLiteral("pics"));
    // A selected item shows that checking all also clears the selection.
    select(1);
    form->ToolButton4->click();
    EXPECT_EQ(ticks(), (QList<bool>{true, true, true}));
    EXPECT_TRUE(form->ListView1->selectedItems().isEmpty());
    form->ToolButton5->click();
    EXPECT_EQ(ticks(), (QList<bool>{false, false, false}));

    form->ToolButton4->click();
    form->Button29Click();  // a reload loses every tick
    EXPECT_EQ(ticks(), (QList<bool>{false, false, false}));

    // Check all and uncheck all on an empty list must leave it empty and not fail.
    form->DirectoryListBox1->setDirectory(tree.mkdir(QStringLiteral("empty")));
    form->ToolButton4Click();
    form->ToolButton5Click();
    EXPECT_EQ(form->ListView1->count(), 0);
}

TEST_F(ThumbnailList, DeleteEntryRemovesTheSelectedItemAndKeepsItsCell)
{
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        picture(QStringLiteral("pics/") + QLatin1String(name), 20, 20);
    startIn(QStringLiteral("pics"));
    // With nothing selected, deleting does nothing and Label1 keeps its text.
    form->ListView1->clearSelection();
    form->Deleteentry1->trigger();
    EXPECT_EQ(form->ListView1->count(), 3);
    EXPECT_EQ(form->Label1->text(), QStringLiteral("of"));

    // Deleting only removes the list item. Label1 shows the new count of 2, while Label50,
    // ImageList1 and ThumbnailCount still count 3. c.jpg keeps UserRole 2, so it still points at
    // its own cell, and the file stays on disk.
    select(1);
    form->Deleteentry1->trigger();
    EXPECT_EQ(captions(), (QStringList{"a.jpg", "c.jpg"}));
    EXPECT_EQ(form->Label1->text(), QStringLiteral("2"));
    EXPECT_EQ(form->Label50->text(), QStringLiteral("3 jpg pictures found"));
    EXPECT_EQ(form->ImageList1.size(), 3);
    EXPECT_EQ(form->ThumbnailCount, 3);
    EXPECT_EQ(form->ListView1->item(1)->data(Qt::UserRole).toInt(), 2);
    EXPECT_TRUE(tree.exists(QStringLiteral("pics/b.jpg")));
}

TEST_F(ThumbnailList, ADirectoryChangeInsideALoadEndsWithTheNewDirectoryOnly)
{
    for (int i = 0; i < 9; ++i)
        picture(QStringLiteral("first/f%1.jpg").arg(i), 20, 20);
    for (const char* name : {"x.jpg", "y.jpg", "z.jpg"})
        picture(QStringLiteral("second/") + QLatin1String(name), 20, 20);
    start();
    // The first pump of the load in "first" switches the directory to "second", which starts a
    // nested load. The outer load must then stop and leave only the second directory's results.
    int pumps = 0;
    QTimer change;
    change.setInterval(0);
    QObject::connect(&change, &QTimer::timeout, [&] {
        if (++pumps == 1)
            form->DirectoryListBox1->setDirectory(tree.path(QStringLiteral("second")));
    });
    change.start();
    form->DirectoryListBox1->setDirectory(tree.path(QStringLiteral("first")));
    change.stop();
    EXPECT_EQ(captions(), (QStringList{"x.jpg", "y.jpg", "z.jpg"}));
    EXPECT_EQ(form->ImageList1.size(), 3);
    EXPECT_EQ(form->ThumbnailCount, 3);  // the interrupted load does not count on
    EXPECT_EQ(form->Label50->text(), QStringLiteral("3 jpg pictures found"));
    EXPECT_FALSE(form->ThumbnailLoading);
    EXPECT_EQ(form->PictureDirectory, tree.path(QStringLiteral("second")));
}

TEST_F(ThumbnailList, ChoosingAnHtmlEntryInsideALoadStopsItWithTheThumbnailsSoFar)
{
    for (int i = 0; i < 6; ++i)
        picture(QStringLiteral("pics/p%1.jpg").arg(i), 20, 20);
    tree.write(QStringLiteral("pics/a.html"), "x");
    start();
    bool chosen = false;
    QTimer choose;
    choose.setInterval(0);
    QObject::connect(&choose, &QTimer::timeout, [&] {
        // Waits until a load is running and the html list has an entry before choosing it, and
        // does so only once.
        if (!chosen && form->ThumbnailLoading && form->FileListBox2->count() > 0) {
            chosen = true;
            form->FileListBox2->setCurrentRow(0);
        }
    });
    choose.start();
    form->DirectoryListBox1->setDirectory(tree.path(QStringLiteral("pics")));
    choose.stop();
    ASSERT_TRUE(chosen);
    // The first pump comes after the first thumbnail.
    EXPECT_EQ(captions(), QStringList{"p0.jpg"});
    EXPECT_EQ(form->ThumbnailCount, 1);
    EXPECT_EQ(form->Label50->text(), QStringLiteral("1 jpg pictures found"));
    EXPECT_FALSE(form->ThumbnailLoading);
}

TEST_F(ThumbnailList, ASecondLoaderCallInsideALoadStopsItWithTheThumbnailsSoFar)
{
    for (int i = 0; i < 6; ++i)
        picture(QStringLiteral("pics/p%1.jpg").arg(i), 20, 20);
    start();
    int calls = 0;
    QTimer again;
    again.setInterval(0);
    QObject::connect(&again, &QTimer::timeout, [&] {
        // Calls the loader a second time from inside the running load, and only once.
        if (calls == 0 && form->ThumbnailLoading) {
            ++calls;
            form->showthumbnailsClick();
        }
    });
    again.start();
    form->DirectoryListBox1->setDirectory(tree.path(QStringLiteral("pics")));
    again.stop();
    ASSERT_EQ(calls, 1);
    // The first pump comes after the first thumbnail; the second call only stops the load.
    EXPECT_EQ(captions(), QStringList{"p0.jpg"});
    EXPECT_EQ(form->ImageList1.size(), 1);
    EXPECT_EQ(form->ThumbnailCount, 1);
    EXPECT_FALSE(form->ThumbnailLoading);
}

struct PumpCase {
    const char* name;
    // Mixed "rddrrd" traced against the expected {1, 1, 3, 3}. Made thumbnails and failures are
    // counted apart, and each odd-numbered one lets events through. The first r gives a pump at 1
    // item. The first d gives a pump at 1. The second d and the second r give none. The third r
    // gives a pump at 3. The third d gives a pump at 3.
    const char* pictures;  // in list order: 'r' a readable picture, 'd' a damaged one
    QList<int> itemsAtPumps;  // the number of thumbnails in the list at each pump of the load
};

// Each case writes the pictures in list order and records the item count at each pump while the
// load runs.
class ThumbnailListPumps : public ThumbnailList, public ::testing::WithParamInterface<PumpCase> {};

// Pending events run after every second thumbnail made and after every second picture that
// gives none: a run of damaged files (each small, stating 16384 x 16384) keeps the window going.
TEST_P(ThumbnailListPumps, AfterEverySecondThumbnailAndEverySecondFailure)
{
    const PumpCase& c = GetParam();
    for (int i = 0; c.pictures[i]; ++i) {
        const QString name = QStringLiteral("pics/p%1.jpg").arg(i);
        if (c.pictures[i] == 'r')
            picture(name, 20, 20);
        else
            claimedPicture(name, 16384, 16384);
    }
    start();
    QList<int> itemsAtPumps;
    QTimer pump;
    pump.setInterval(0);
    QObject::connect(&pump, &QTimer::timeout, [&] {
        if (form->ThumbnailLoading)
            itemsAtPumps << form->ListView1->count();
    });
    pump.start();
    form->DirectoryListBox1->setDirectory(tree.path(QStringLiteral("pics")));
    pump.stop();
    EXPECT_EQ(itemsAtPumps, c.itemsAtPumps);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThumbnailListPumps,
    ::testing::Values(PumpCase{"OnlyReadable", "rrrr", {1, 3}},
                      PumpCase{"OnlyDamaged", "ddddd", {0, 0, 0}},
                      PumpCase{"Mixed", "rddrrd", {1, 1, 3, 3}}),
    testsupport::CaseName());

TEST_F(ThumbnailList, RefreshDoesNothingDuringALoadAndAfterwardsRebuildsAtTheNewBaseSize)
{
    for (int i = 0; i < 5; ++i)
        picture(QStringLiteral("pics/p%1.jpg").arg(i), 640, 480);
    start();
    int refreshes = 0;
    QTimer refresh;
    refresh.setInterval(0);
    QObject::connect(&refresh, &QTimer::timeout, [&] {
        // Presses refresh once during the load. The count of 5 and the 320 x 240 Image1 afterwards
        // show that this press had no effect.
        if (form->ThumbnailLoading && refreshes == 0) {
            ++refreshes;
            form->Button29->click();
        }
    });
    refresh.start();
    form->DirectoryListBox1->setDirectory(tree.path(QStringLiteral("pics")));
    refresh.stop();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(form->ListView1->count(), 5);
    EXPECT_EQ(form->Image1->size(), QSize(320, 240));  // the design base size, 50 %

    // After the load, the refresh rebuilds at 25 % (160 x 120). The count staying at 5 shows that
    // it does not pick up p9.jpg.
    picture(QStringLiteral("pics/p9.jpg"), 640, 480);  // not listed yet
    form->basesize->setItemIndex(2);
    form->Button29->click();
    EXPECT_EQ(form->ListView1->count(), 5);
    EXPECT_EQ(form->Image1->size(), QSize(160, 120));
}

TEST_F(ThumbnailList, TheStartLoadsTheCurrentDirectory)
{
    picture(QStringLiteral("here/a.jpg"), 20, 20);
    // start() loads the working directory, which is restored right away so that later tests do not
    // run inside the tree.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(tree.path(QStringLiteral("here")));
    start();
    QDir::setCurrent(previous);
    EXPECT_EQ(captions(), QStringList{"a.jpg"});
    EXPECT_EQ(form->Label50->text(), QStringLiteral("1 jpg pictures found"));
}
}  // namespace
