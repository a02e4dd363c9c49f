// The picture preview of the main window and the full-picture viewer it opens.
#include "PictureFixture.h"

#include "windows/PictureFit.h"
#include "windows/Tshowfullpicture.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Adds the preview and viewer steps to PictureFixture. Every test here works on the list that
// startIn or startWithThree loaded, and PreviewIndex is the entry the preview and viewer follow.
class Preview : public PictureFixture {
protected:
    // Pictures a.jpg 1600x1200, b.jpg 200x300, c.jpg 300x200.
    void startWithThree()
    {
        picture(QStringLiteral("pics/a.jpg"), 1600, 1200);
        picture(QStringLiteral("pics/b.jpg"), 200, 300);
        picture(QStringLiteral("pics/c.jpg"), 300, 200);
        startIn(QStringLiteral("pics"));
        ASSERT_EQ(form->ListView1->count(), 3);
    }
    // Opening needs a selected row, because ListView1DblClick acts on the selection. The
    // double-click test further down shows that with no selection nothing happens.
    void open(int row)
    {
        select(row);
        form->ListView1DblClick();
    }
    windows::Tshowfullpicture* viewer() const { return windows->showfullpicture.get(); }
    // Runs `action` inside the viewer's modal loop, then closes it with "Back".
    int runViewer(const std::function<void()>& action = {})
    {
        // The zero-delay timer only fires once Button25Click has entered the viewer's modal loop,
        // so `action` sees the viewer open. Triggering back1 then ends the loop. Using the viewer
        // as the timer's context object drops the call if the viewer is destroyed first.
        QTimer::singleShot(0, viewer(), [this, action] {
            if (action)
                action();
            viewer()->back1->trigger();
        });
        // This call returns only after the viewer closes, so result() below reads the code that
        // the close set.
        form->Button25Click();
        return viewer()->result();
    }
};

// One preview case: the row opened and the size the preview label must take after fitting without
// enlarging.
struct PreviewCase {
    const char* name;
    int row;
    QSize shown;
    friend void PrintTo(const PreviewCase& c, std::ostream* os) { *os << c.name; }
};

class PreviewOpen : public Preview, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(PreviewOpen, ShowsThePictureFittedIntoTheBoxWithoutEnlarging)
{
    const PreviewCase& c = GetParam();
    startWithThree();
    open(c.row);
    // The label is sized to the fitted picture, while previewPicture keeps the size read from the
    // file; the last check compares it with the original sizes listed in startWithThree. Label47
    // shows the fitted size as width "x" height.
    EXPECT_EQ(form->PreviewIndex, c.row);
    EXPECT_EQ(form->previewimage->size(), c.shown);
    EXPECT_FALSE(form->previewimage->isHidden());
    EXPECT_EQ(form->Label47->text(),
              QString::number(c.shown.width()) + QLatin1Char('x') + QString::number(c.shown.height()));
    EXPECT_EQ(form->Label45->text(), form->ListView1->item(c.row)->text());
    EXPECT_EQ(form->showpic->pos(), QPoint(136, 23));
    EXPECT_FALSE(form->showpic->isHidden());
    EXPECT_EQ(form->previewPicture().size(),
              (QList<QSize>{{1600, 1200}, {200, 300}, {300, 200}}.at(c.row)));
}

INSTANTIATE_TEST_SUITE_P(Cases, PreviewOpen,
                         ::testing::Values(PreviewCase{"Landscape", 0, {342, 257}},
                                           PreviewCase{"PortraitToEven", 1, {171, 256}},
                                           PreviewCase{"SmallKept", 2, {300, 200}}));

// PreviewIndex is set by hand first, so an unchanged value proves the double-click left it alone.
TEST_F(Preview, ADoubleClickWithoutSelectionDoesNothing)
{
    startWithThree();
    form->ListView1->clearSelection();
    form->PreviewIndex = 2;
    form->ListView1DblClick();
    EXPECT_EQ(form->PreviewIndex, 2);
    EXPECT_TRUE(form->showpic->isHidden());
}

TEST_F(Preview, SteppingWrapsAroundAndTheBoxFollowsTheEntry)
{
    startWithThree();
    form->ListView1->item(2)->setCheckState(Qt::Checked);
    open(0);
    EXPECT_FALSE(form->useitforthegallery->isChecked());
    // Button26 steps back from 0 and wraps to the last entry, 2. Button27 steps forward from 2 and
    // wraps to 0. The gallery box follows the tick of whichever entry is shown.
    form->Button26->click();
    EXPECT_EQ(form->PreviewIndex, 2);
    EXPECT_EQ(form->Label45->text(), QStringLiteral("c.jpg"));
    EXPECT_TRUE(form->useitforthegallery->isChecked());
    form->Button27->click();
    EXPECT_EQ(form->PreviewIndex, 0);
    EXPECT_EQ(form->Label45->text(), QStringLiteral("a.jpg"));
    EXPECT_FALSE(form->useitforthegallery->isChecked());

    // Clicking the box writes the tick back to the shown entry in the list, so the list changes
    // only for row 0.
    form->useitforthegallery->click();
    EXPECT_EQ(ticks(), (QList<bool>{true, false, true}));
    form->useitforthegallery->click();
    EXPECT_EQ(ticks(), (QList<bool>{false, false, true}));
    form->Button24->click();
    EXPECT_TRUE(form->showpic->isHidden());
}

// The ways a picture cannot be shown: not a picture, cut short, or a header claiming a size
// too large to decode.
enum class Damage { Text, Truncated, Huge };

class UnreadablePicture : public Preview, public ::testing::WithParamInterface<Damage> {
protected:
    // The file is damaged after the list was loaded, so the entry is still listed but can no
    // longer be read.
    void damage(const QString& relative)
    {
        switch (GetParam()) {
        case Damage::Text: tree.write(relative, "no longer a picture"); break;
        case Damage::Truncated:
            tree.write(relative, testsupport::TestJpeg::make(64, 48).truncateTo(200).bytes());
            break;
        // The frame header claims 60000 x 60000 while the data is for 8 x 8.
        case Damage::Huge: claimedPicture(relative, 60000, 60000); break;
        }
    }
};

TEST_P(UnreadablePicture, MovesThePreviewIndexAndNamesItWithoutAPictureSilently)
{
    picture(QStringLiteral("pics/a.jpg"), 64, 48);
    picture(QStringLiteral("pics/b.jpg"), 64, 48);
    startIn(QStringLiteral("pics"));
    open(0);
    damage(QStringLiteral("pics/b.jpg"));
    form->ListView1->item(1)->setCheckState(Qt::Checked);
    // Stepping from the readable a.jpg onto the damaged b.jpg must still move the index and update
    // name and tick, hide the picture, and clear the size label.
    form->Button27Click();
    EXPECT_EQ(form->PreviewIndex, 1);
    EXPECT_TRUE(form->previewimage->isHidden());
    EXPECT_TRUE(form->previewPicture().isNull());
    // Name, size and box are those of the entry that failed, never the previous picture's.
    EXPECT_EQ(form->Label45->text(), QStringLiteral("b.jpg"));
    EXPECT_EQ(form->Label47->text(), QString());
    EXPECT_TRUE(form->useitforthegallery->isChecked());
    // No message box is raised for the failed read.
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// The viewer names the entry it could not load and shows no picture, so its box acts on the
// picture named, not on the one shown before.
TEST_P(UnreadablePicture, InTheViewerIsNamedWithoutAPictureAndItsBoxActsOnIt)
{
    picture(QStringLiteral("pics/a.jpg"), 64, 48);
    picture(QStringLiteral("pics/b.jpg"), 64, 48);
    startIn(QStringLiteral("pics"));
    open(0);
    damage(QStringLiteral("pics/b.jpg"));
    bool imageHidden = false;
    // Stepping inside the viewer onto the damaged entry hides its image, and the tick click then
    // lands on b.jpg: only row 1 ends ticked.
    runViewer([&] {
        viewer()->next1->trigger();
        imageHidden = viewer()->Image1->isHidden();
        viewer()->fullpicturechecked->click();
    });
    EXPECT_EQ(form->PreviewIndex, 1);
    EXPECT_EQ(viewer()->shownName(), QStringLiteral("b.jpg"));
    EXPECT_EQ(viewer()->name1->text(), QStringLiteral("b.jpg"));
    EXPECT_EQ(form->Label45->text(), QStringLiteral("b.jpg"));
    EXPECT_TRUE(imageHidden);
    EXPECT_EQ(ticks(), (QList<bool>{false, true}));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadablePicture,
                         ::testing::Values(Damage::Text, Damage::Truncated, Damage::Huge));

TEST_F(Preview, AnIndexThatNamesNoEntryLeavesTheListAndTheBoxAlone)
{
    startWithThree();
    open(2);
    form->useitforthegallery->setChecked(true);
    // Switching to an empty directory leaves PreviewIndex at 2 while the list has no entries. Each
    // step below then wraps against a count of 0.
    form->DirectoryListBox1->setDirectory(tree.mkdir(QStringLiteral("empty")));
    ASSERT_EQ(form->ListView1->count(), 0);
    form->Button26Click();  // 2 -> 1: names no entry
    EXPECT_EQ(form->PreviewIndex, 1);
    form->Button27Click();  // past the end -> 0
    EXPECT_EQ(form->PreviewIndex, 0);
    form->Button26Click();  // below 0 -> the last entry of none
    EXPECT_EQ(form->PreviewIndex, -1);
    EXPECT_TRUE(form->useitforthegallery->isChecked());
    form->useitforthegallery->click();
    EXPECT_EQ(form->ListView1->count(), 0);
    QString shownWhileOpen;
    bool pictureWhileOpen = true;
    // With no entry to show, the viewer shows the error text in place of a name and hides its
    // image, and "Back" still ends it with 1.
    EXPECT_EQ(runViewer([&] {
                  shownWhileOpen = viewer()->shownName();
                  pictureWhileOpen = !viewer()->Image1->isHidden();
              }),
              1);
    EXPECT_EQ(shownWhileOpen, QStringLiteral("*ERROR* Unable to access !"));
    EXPECT_FALSE(pictureWhileOpen);
    EXPECT_EQ(viewer()->shownName(), QStringLiteral("*ERROR* Unable to access !"));
    EXPECT_EQ(viewer()->name1->text(), QStringLiteral("*ERROR* Unable to access !"));
}

// Opening the viewer refits the main window's preview into the viewer's preview box. For 1600 x
// 1200 that gives 338 x 254, matching the ViewerPreview fit case, and the preview keeps that size
// after the viewer closes.
TEST_F(Preview, ShowFullPictureOpensTheViewerOnTheShownPicture)
{
    startWithThree();
    form->ListView1->item(0)->setCheckState(Qt::Checked);
    open(0);
    bool boxTicked = false;
    QSize imageSize;
    QPoint place, centre;
    EXPECT_EQ(runViewer([&] {
                  boxTicked = viewer()->fullpicturechecked->isChecked();
                  imageSize = viewer()->Image1->size();
                  place = viewer()->Image1->pos();
                  centre = windows::CentredIn(imageSize, viewer()->ClientArea->size());
              }),
              1);
    EXPECT_TRUE(boxTicked);
    EXPECT_FALSE(imageSize.isEmpty());
    EXPECT_LE(imageSize.width(), 1600);
    EXPECT_EQ(viewer()->shownName(), QStringLiteral("a.jpg"));
    // The viewer fitted the preview into its own smaller box, and it stays so.
    EXPECT_EQ(form->previewimage->size(), QSize(338, 254));
    EXPECT_EQ(form->Label47->text(), QStringLiteral("338x254"));
    EXPECT_EQ(place, centre);
}

class Viewer : public Preview {};

// The preview's name, picture and box follow every step of the viewer: they always belong to
// the entry the viewer shows.
TEST_F(Viewer, StepsWithWrapAroundAndKeepsThePreviewInStep)
{
    startWithThree();
    form->ListView1->item(2)->setCheckState(Qt::Checked);
    open(0);
    // Each snapshot pairs what the viewer shows with what the main window's preview shows at the
    // same moment, so any step that updates only one side fails.
    struct Seen {
        QString viewerName, previewName;
        QSize previewPicture, viewerPicture;
        bool viewerBox, previewBox;
    };
    QList<Seen> seen;
    const auto look = [&] {
        seen.append({viewer()->shownName(), form->Label45->text(), form->previewPicture().size(),
                      viewer()->Image1->pixmap().size(), viewer()->fullpicturechecked->isChecked(),
                      form->useitforthegallery->isChecked()});
    };
    runViewer([&] {
        viewer()->previouspicture1->trigger();
        look();
        viewer()->previouspicture1->trigger();
        look();
        viewer()->next1->trigger();
        look();
        viewer()->next1->trigger();
        look();
    });
    // Starting at entry 0 with three entries, previous goes 0 to 2 to 1 and next goes 1 to 2 to 0.
    // Only c.jpg is ticked, which gives the pattern true, false, true, false.
    const QStringList names{"c.jpg", "b.jpg", "c.jpg", "a.jpg"};
    const QList<QSize> sizes{{300, 200}, {200, 300}, {300, 200}, {1600, 1200}};
    const QList<bool> ticked{true, false, true, false};
    ASSERT_EQ(seen.size(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].viewerName, names[i]);
        EXPECT_EQ(seen[i].previewName, names[i]);
        EXPECT_EQ(seen[i].previewPicture, sizes[i]);
        EXPECT_EQ(seen[i].viewerPicture, sizes[i]);
        EXPECT_EQ(seen[i].viewerBox, ticked[i]);
        EXPECT_EQ(seen[i].previewBox, ticked[i]);
    }
    EXPECT_EQ(form->PreviewIndex, 0);
    EXPECT_EQ(form->Label45->text(), QStringLiteral("a.jpg"));
}

TEST_F(Viewer, WithOnePictureAStepReadsItFromDiskAgain)
{
    picture(QStringLiteral("pics/only.jpg"), 400, 300);
    startIn(QStringLiteral("pics"));
    open(0);
    QString before, after;
    runViewer([&] {
        before = form->Label47->text();
        // The file is rewritten at a smaller size while the viewer is open. With a single entry a
        // step lands on the same index, and the new size label proves the picture was read from
        // disk again: 100 x 50 is kept, since nothing is enlarged.
        picture(QStringLiteral("pics/only.jpg"), 100, 50);
        viewer()->next1->trigger();
        after = form->Label47->text();
    });
    EXPECT_EQ(before, QStringLiteral("338x254"));
    EXPECT_EQ(after, QStringLiteral("100x50"));
    EXPECT_EQ(form->PreviewIndex, 0);
}

TEST_F(Viewer, AnIndexBeyondTheListShowsTheFirstPicture)
{
    startWithThree();
    open(1);
    // With 3 entries, an index of 5 is past the end, and opening the viewer resets it to 0.
    form->PreviewIndex = 5;
    runViewer();
    EXPECT_EQ(form->PreviewIndex, 0);
    EXPECT_EQ(viewer()->shownName(), QStringLiteral("a.jpg"));
}

TEST_F(Viewer, TheBoxTicksTheShownPictureInTheMainWindow)
{
    startWithThree();
    open(1);
    runViewer([&] {
        viewer()->fullpicturechecked->click();
        // These checks run inside the viewer's modal loop, while the viewer is still open.
        EXPECT_TRUE(form->useitforthegallery->isChecked());
        EXPECT_EQ(ticks(), (QList<bool>{false, true, false}));
        viewer()->fullpicturechecked->click();
    });
    EXPECT_FALSE(form->useitforthegallery->isChecked());
    EXPECT_EQ(ticks(), (QList<bool>{false, false, false}));
}

TEST_F(Viewer, AnEmptyListChangesNothingWhenStepping)
{
    // start() alone loads no directory, so the list is empty and neither step has an entry to move
    // to.
    start();
    form->PreviewIndex = 0;
    runViewer([&] {
        viewer()->previouspicture1->trigger();
        viewer()->next1->trigger();
    });
    EXPECT_EQ(form->PreviewIndex, 0);
    EXPECT_EQ(viewer()->shownName(), QStringLiteral("*ERROR* Unable to access !"));
}

TEST_F(Viewer, EveryCloseEndsWithOneAndEscapeDoesNothing)
{
    startWithThree();
    open(0);
    struct Close {
        const char* name;
        std::function<void()> act;
    };
    const Close closes[] = {
        {"picture", [&] {
             QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                               Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(viewer()->Image1, &press);
         }},
        {"client area", [&] {
             QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 200), QPointF(1, 200),
                               Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(viewer()->ClientArea, &press);
         }},
        {"back", [&] { viewer()->back1->trigger(); }},
        {"close box", [&] { viewer()->close(); }},
    };
    for (const Close& close : closes) {
        bool visibleAfterEscape = false;
        // Escape is sent before each way of closing; the viewer must still be visible after it.
        // `close` is captured by reference, which holds because the timer fires within this same
        // iteration during Button25Click.
        QTimer::singleShot(0, viewer(), [&] {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(viewer(), &escape);
            visibleAfterEscape = viewer()->isVisible();
            close.act();
        });
        // The result is reset before each round, so a 1 afterwards comes from that round's close
        // and not from the one before.
        viewer()->setResult(0);
        form->Button25Click();
        EXPECT_EQ(viewer()->result(), 1) << close.name;
        EXPECT_TRUE(visibleAfterEscape) << close.name;
        EXPECT_FALSE(viewer()->isVisible()) << close.name;
    }
}

TEST_F(Viewer, OpensMaximisedWithinItsSizeLimits)
{
    start();
    EXPECT_EQ(viewer()->windowTitle(), QStringLiteral("Show picture"));
    EXPECT_TRUE(viewer()->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(viewer()->minimumSize(), QSize(400, 400));
    EXPECT_EQ(viewer()->maximumSize(), QSize(1024, 768));
    EXPECT_EQ(viewer()->Panel1->height(), 25);
    QStringList bar;
    for (QAction* item : viewer()->MainMenu1->actions())
        bar << item->text();
    EXPECT_EQ(bar, (QStringList{"Previous picture", "Next Picture", "<", "Back", ">", "Filename:",
                                "name"}));
}
}  // namespace

namespace {
// The viewer without a main window: it shows what it is given and reports what the user does.
TEST(ViewerAlone, ShowsWhatItIsGivenAndReportsStepsAndTicks)
{
    // The viewer is built alone, with no main window, and talks only through its two signals:
    // stepAsked carries the step and tickClicked carries the box's new state.
    windows::Tshowfullpicture viewer;
    QList<int> steps;
    QList<bool> ticks;
    QObject::connect(&viewer, &windows::Tshowfullpicture::stepAsked, [&](int step) { steps << step; });
    QObject::connect(&viewer, &windows::Tshowfullpicture::tickClicked,
                     [&](bool checked) { ticks << checked; });
    viewer.show();
    // Showing asks for step 0, the current entry, at least once. A resize may ask again, so only
    // the values are checked, not the count.
    ASSERT_FALSE(steps.isEmpty());  // showing asks for the entry (a resize may ask again)
    EXPECT_EQ(steps, QList<int>(steps.size(), 0));
    steps.clear();
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::red);
    viewer.showEntry(picture, QStringLiteral("a&b.jpg"), true);
    EXPECT_EQ(viewer.shownName(), QStringLiteral("a&b.jpg"));
    // The label doubles the ampersand so that Qt shows it rather than taking it as a mnemonic.
    // shownName keeps the plain name.
    EXPECT_EQ(viewer.name1->text(), QStringLiteral("a&&b.jpg"));
    EXPECT_TRUE(viewer.fullpicturechecked->isChecked());
    EXPECT_EQ(viewer.Image1->size(), QSize(400, 300));  // never enlarged
    EXPECT_EQ(viewer.Image1->pos(),
              windows::CentredIn(viewer.Image1->size(), viewer.ClientArea->size()));

    viewer.next1->trigger();
    viewer.previouspicture1->trigger();
    viewer.fullpicturechecked->click();
    // Next asks for +1 and previous for -1. The click turns the ticked box off and reports false.
    EXPECT_EQ(steps, (QList<int>{1, -1}));
    EXPECT_EQ(ticks, QList<bool>{false});
    // The box keeps what the user clicked until the owner gives the next entry.
    EXPECT_FALSE(viewer.fullpicturechecked->isChecked());

    // After showNoEntry the image is hidden and the error text takes the place of the name. "Back"
    // still closes the viewer with result 1.
    viewer.showNoEntry();
    EXPECT_TRUE(viewer.Image1->isHidden());
    EXPECT_EQ(viewer.shownName(), QStringLiteral("*ERROR* Unable to access !"));
    viewer.back1->trigger();
    EXPECT_EQ(viewer.result(), 1);
}
}  // namespace
