// The sorting-list window: moves, delete, autosort, the page-label column, saving and loading
// sorting lists, adding pictures through the picture-choice dialog, and how it is left.
#include "ProgramFixture.h"
#include "WhenShown.h"
#include "support/LastItem.h"
#include "support/ScriptedFileDialogs.h"
#include "support/TestJpeg.h"
#include "windows/MainWindowGalleryHost.h"
#include "windows/ProgramOptions.h"
#include "windows/NameSortedList.h"
#include "windows/Tfilelistedit.h"
#include "windows/Tfilelistwindow.h"
#include "windows/controls/DirectoryLists.h"
#include "windows/controls/TrectLabel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

using windows::itemTexts;
using windows::Tfilelistwindow;

namespace {
// These tests drive the sorting-list window through its buttons, handlers and public fields. The
// fixture connects the window to program options and a gallery host, and points the picture and
// sorting-list directories at a fresh folder. It also replaces BuildPageList with a counter, so
// every rebuild of the page plan can be counted. open() hands a list over and then runs the show
// handler, and click() makes a real click. Scripted file dialogs and the fixture's message boxes
// give queued answers and record what was asked, so saving, loading and leaving run without a
// user.
class SortingListWindow : public ProgramFixture {
protected:
    void SetUp() override
    {
        start();
        // The host is given the options, so the options are made first and, in TearDown, released
        // last.
        options = std::make_unique<windows::ProgramOptions>(*windows);
        host = std::make_unique<windows::MainWindowGalleryHost>(*windows, *options);
        w = windows->filelistwindow.get();
        pics = tree.mkdir(QStringLiteral("pictures"));
        form->PictureDirectory = pics;
        // The trailing slash matters: the save test expects the file dialog's directory to be
        // exactly pics plus "/".
        w->SortingListDir = pics + QLatin1Char('/');
        // With one picture per page every row is its own page, which the page-label test counts
        // on.
        w->PicturesPerPage = 1;
        // No real plan is built; tests compare this count with how often the number of entries
        // changed, for example one per delete, load or add and none for a move.
        w->BuildPageList = [this] { ++plans; };
    }
    void TearDown() override
    {
        // Cleared first so the window keeps no callback into the fixture while the host and
        // fixture are torn down.
        w->BuildPageList = {};
        host.reset();
        ProgramFixture::TearDown();
        options.reset();
    }

    // The list as the run hands it over, then the window's show handler.
    void open(const QStringList& pictures)
    {
        w->SetPictureList(pictures);
        w->FormShow();
    }
    // A mouse click on the entry at `row`: it becomes the current row, and the click is seen
    // also when it already was.
    void click(int row)
    {
        // setCurrentRow alone never emits itemClicked, which Qt raises only for mouse clicks, so
        // the signal is emitted by hand to reach the click handler.
        w->Dateiliste->setCurrentRow(row);
        emit w->Dateiliste->itemClicked(w->Dateiliste->item(row));
    }
    int current() const { return w->Dateiliste->currentRow(); }
    QStringList entries() const { return itemTexts(w->Dateiliste); }
    bool deleteEnabled() const
    {
        // Every check of the delete state also checks that the toolbar button and the menu action
        // agree.
        EXPECT_EQ(w->deleteitembutton->isEnabled(), w->Deleteselecteditem1->isEnabled());
        return w->deleteitembutton->isEnabled();
    }
    QStringList column() const { return itemTexts(w->ListBox1); }
    // Fills the main window's ListView1, which is where the picture-choice dialog finds its
    // candidates in the edit tests.
    void thumbnails(const QStringList& captions)
    {
        for (const QString& caption : captions)
            form->ListView1->addItem(caption);
    }

    // Answers are used up in order; once none are left the dialog counts as cancelled, as the
    // third save in the save test shows.
    testsupport::ScriptedFileDialogs dialogs;
    std::unique_ptr<windows::ProgramOptions> options;
    std::unique_ptr<windows::MainWindowGalleryHost> host;
    Tfilelistwindow* w = nullptr;
    QString pics;
    int plans = 0;
};

const QStringList kABCDE{"A", "B", "C", "D", "E"};
}  // namespace

TEST_F(SortingListWindow, ShowingSelectsTheFirstEntryButLeavesDeletingOff)
{
    open(kABCDE);
    EXPECT_EQ(current(), 0);
    EXPECT_TRUE(w->Dateiliste->item(0)->isSelected());
    EXPECT_FALSE(deleteEnabled());
    EXPECT_EQ(w->Label2->text(), QStringLiteral("5 pictures"));
    click(2);
    EXPECT_TRUE(deleteEnabled());
    EXPECT_EQ(w->ListBox1->currentRow(), 2);  // the page label beside it is marked
    // The next run shows the window again with the first entry selected: the label marked
    // beside the entry clicked before would now stand beside another picture.
    open(kABCDE);
    EXPECT_EQ(current(), 0);
    EXPECT_TRUE(w->ListBox1->selectedItems().isEmpty());
}

struct MoveCase {
    const char* name;
    QStringList list;
    int clicked;  // -1: no entry selected
    // A pointer to member, so one table can drive each of the four move buttons: BitBtn1 up,
    // BitBtn2 down, BitBtn3 last and BitBtn4 first.
    QToolButton* Tfilelistwindow::*button;
    QStringList after;
    // -1 means no entry may be selected after the move.
    int rowAfter;
    bool deleteAfter;
    // Gives gtest the case name in failure output, instead of a byte dump.
    friend void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }
};

class SortingListMoves : public SortingListWindow, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(SortingListMoves, MovesPlaceTheEntryAndKeepTheSelectionAsTheButtonSays)
{
    const MoveCase& c = GetParam();
    open(c.list);
    if (c.clicked >= 0) {
        click(c.clicked);
    } else {
        // Current row and selection are both cleared, and the handler is then called directly, so
        // it runs with nothing selected and turns deleting off.
        w->Dateiliste->setCurrentRow(-1);
        w->Dateiliste->clearSelection();
        w->DateilisteClick();
    }
    (w->*c.button)->click();
    EXPECT_EQ(entries(), c.after);
    EXPECT_EQ(w->Dateiliste->selectedItems().size(), c.rowAfter >= 0 ? 1 : 0);
    if (c.rowAfter >= 0) {
        EXPECT_EQ(current(), c.rowAfter);
    }
    EXPECT_EQ(deleteEnabled(), c.deleteAfter);
    // A move keeps the number of entries, so it must never rebuild the page plan.
    EXPECT_EQ(plans, 0) << "a move never changes the number of entries";
    // The guard is set only while a move works and must be released afterwards, or the next move
    // would be ignored.
    EXPECT_FALSE(w->MoveGuard);
}

// The lambda names each instance after its case, for example Cases/SortingListMoves.UpFromRow2.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortingListMoves,
    ::testing::Values(
        // First and last keep the row, which then holds the neighbour, and click it.
        MoveCase{"FirstFromRow3", kABCDE, 3, &Tfilelistwindow::BitBtn4, {"D", "A", "B", "C", "E"}, 3, true},
        MoveCase{"LastFromRow1", kABCDE, 1, &Tfilelistwindow::BitBtn3, {"A", "C", "D", "E", "B"}, 1, true},
        MoveCase{"UpFromRow2", kABCDE, 2, &Tfilelistwindow::BitBtn1, {"A", "C", "B", "D", "E"}, 1, true},
        MoveCase{"DownFromRow2", kABCDE, 2, &Tfilelistwindow::BitBtn2, {"A", "B", "D", "C", "E"}, 3, true},
        MoveCase{"UpOnTheFirst", kABCDE, 0, &Tfilelistwindow::BitBtn1, kABCDE, 0, true},
        MoveCase{"FirstOnTheFirst", kABCDE, 0, &Tfilelistwindow::BitBtn4, kABCDE, 0, true},
        MoveCase{"DownOnTheLast", kABCDE, 4, &Tfilelistwindow::BitBtn2, kABCDE, 4, true},
        MoveCase{"LastOnTheLast", kABCDE, 4, &Tfilelistwindow::BitBtn3, kABCDE, 4, true},
        MoveCase{"DownWithNothingSelected", kABCDE, -1, &Tfilelistwindow::BitBtn2, kABCDE, -1, false},
        MoveCase{"FirstWithNothingSelected", kABCDE, -1, &Tfilelistwindow::BitBtn4, kABCDE, -1, false},
        MoveCase{"LastWithASingleEntry", {"A"}, 0, &Tfilelistwindow::BitBtn3, {"A"}, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SortingListWindow, TheClickedPictureIsPreviewedAndOneThatCannotBeLoadedIsIgnored)
{
    // A 300 by 200 picture: its preview is still a 105 by 105 pixmap.
    ASSERT_TRUE(testsupport::TestJpeg::make(300, 200).save(pics + QStringLiteral("/wide.jpg")));
    // A PNG under a JPEG name: only the program's JPEG decoder may read previews.
    ASSERT_TRUE(QImage(40, 40, QImage::Format_RGB32).save(pics + QStringLiteral("/fake.jpg"), "PNG"));
    // Each of the three rows after the first fails in its own way: wrong format, no file, or an
    // empty name.
    open({"wide.jpg", "fake.jpg", "missing.jpg", ""});
    ASSERT_FALSE(w->Image1->pixmap().isNull()) << "showing the window previews the first entry";
    EXPECT_EQ(w->Image1->pixmap().size(), QSize(105, 105));
    // The cache key identifies the pixmap, so an unchanged key shows that the preview was not
    // replaced.
    const qint64 shown = w->Image1->pixmap().cacheKey();
    for (int row : {1, 2, 3}) {
        click(row);
        EXPECT_EQ(w->Image1->pixmap().cacheKey(), shown) << "row " << row;
    }
    // A picture that cannot be previewed is skipped without any message.
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(SortingListWindow, AMoveStartedWhileAnotherWorksDoesNothing)
{
    open(kABCDE);
    click(2);
    // Set by hand to stand for a move that is still running; every move button must then return at
    // once and leave the guard set.
    w->MoveGuard = true;
    for (QToolButton* b : {w->BitBtn1, w->BitBtn2, w->BitBtn3, w->BitBtn4})
        b->click();
    EXPECT_EQ(entries(), kABCDE);
    EXPECT_TRUE(w->MoveGuard);
}

TEST_F(SortingListWindow, DeletingRemovesTheSelectedEntryAndLeavesNothingSelected)
{
    open(kABCDE);
    // The first entry is selected, but only a click turns deleting on, so this does nothing.
    w->deleteitembutton->click();  // shown, first selected, but deleting is off until a click
    EXPECT_EQ(entries(), kABCDE);
    click(1);
    w->deleteitembutton->click();
    EXPECT_EQ(entries(), (QStringList{"A", "C", "D", "E"}));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("4 pictures"));
    EXPECT_TRUE(w->Dateiliste->selectedItems().isEmpty());
    EXPECT_FALSE(deleteEnabled());
    // Each delete changes the count, so each one rebuilds the plan once.
    EXPECT_EQ(plans, 1);

    click(3);
    ASSERT_TRUE(w->Deleteselecteditem1->isEnabled());
    w->Deleteselecteditem1->trigger();
    EXPECT_EQ(entries(), (QStringList{"A", "C", "D"}));
    EXPECT_EQ(plans, 2);

    // Calls the handler directly, going around the disabled button.
    w->deleteitembuttonClick();  // nothing selected: nothing happens
    EXPECT_EQ(entries(), (QStringList{"A", "C", "D"}));
    EXPECT_EQ(plans, 2);
}

TEST_F(SortingListWindow, AutosortSortsOnceKeepsMovesAndPlacesAdditionsByName)
{
    open({"b.jpg", "A.jpg", "c.jpg"});
    // Turning autosort on sorts by name once, ignoring letter case: "A.jpg" comes before "b.jpg".
    w->CheckBox1->click();
    EXPECT_EQ(entries(), (QStringList{"A.jpg", "b.jpg", "c.jpg"}));
    click(2);
    w->BitBtn4->click();  // a move stays where the user put it, sorted or not
    EXPECT_EQ(entries(), (QStringList{"c.jpg", "A.jpg", "b.jpg"}));
    // While autosort is on, a new list is sorted as it comes in.
    w->SetPictureList({"d.jpg", "B.jpg", "a.jpg"});
    EXPECT_EQ(entries(), (QStringList{"a.jpg", "B.jpg", "d.jpg"}));
    // Turning autosort off keeps the present order.
    w->CheckBox1->click();
    EXPECT_EQ(entries(), (QStringList{"a.jpg", "B.jpg", "d.jpg"}));
    // With autosort off, a new list keeps the order it came in.
    w->SetPictureList({"d.jpg", "B.jpg"});
    EXPECT_EQ(entries(), (QStringList{"d.jpg", "B.jpg"}));
}

TEST_F(SortingListWindow, PageLabelsFollowTheTopVisibleRow)
{
    QStringList twenty;
    for (int i = 0; i < 20; ++i)
        twenty << QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
    w->PicturesPerPage = 1;
    w->SetPictureList(twenty);
    // Shown so the list gets a size, which indexAt and the scroll position need.
    w->show();
    // The timer handler is called directly, so the test does not wait for the timer.
    w->Timer1Timer();
    EXPECT_EQ(column().mid(0, 4), (QStringList{"P001", "#P002", "  #P003", "P004"}));
    w->Dateiliste->verticalScrollBar()->setValue(3);
    ASSERT_EQ(w->Dateiliste->indexAt(QPoint(2, 2)).row(), 3) << "the scroll position is the top row";
    w->Timer1Timer();
    EXPECT_EQ(column().mid(0, 4), (QStringList{"P004", "#P005", "  #P006", "P007"}));
    // The column has 16 rows: starting at row 3, they run from row 3 to row 18, that is P004 to
    // P019.
    EXPECT_EQ(column().size(), 16);
    EXPECT_EQ(testsupport::lastOf(column()), QStringLiteral("P019"));

    // Zero pictures per page and an empty list together give every label a single space.
    w->PicturesPerPage = 0;  // never a division by zero
    w->SetPictureList({});
    w->Timer1Timer();
    EXPECT_EQ(column(), QStringList(16, QStringLiteral(" ")));
    w->hide();
}

TEST_F(SortingListWindow, SavedListHoldsTheEntriesAndIsOfferedForLoading)
{
    open({"b.jpg", "a.jpg"});
    // Two answers for the first two saves; the third save finds none left and counts as cancelled.
    dialogs.answer({pics + QStringLiteral("/x.vulist"), pics + QStringLiteral("/x.vulist")});
    w->Button3->click();
    ASSERT_TRUE(tree.exists(QStringLiteral("pictures/x.vulist")));
    // One line per entry, in list order, each ending in CRLF.
    EXPECT_EQ(tree.read(QStringLiteral("pictures/x.vulist")), QByteArray("b.jpg\r\na.jpg\r\n"));
    ASSERT_EQ(dialogs.dialogs().size(), 1);
    const platform::FileDialogRequest& asked = dialogs.dialogs().front();
    EXPECT_EQ(asked.mode, platform::FileDialogMode::Save);
    EXPECT_EQ(asked.title, QStringLiteral("Save actual sorting order in picture directory"));
    EXPECT_EQ(asked.defaultSuffix, QStringLiteral("vulist"));
    EXPECT_TRUE(asked.filter.contains(QStringLiteral("*.vulist")));
    EXPECT_EQ(asked.directory, pics + QLatin1Char('/'));
    EXPECT_EQ(w->lastsortinglist->text(), QStringLiteral("x.vulist"));
    // The main window's list of sorting lists is read again and now shows the new file.
    EXPECT_EQ(itemTexts(form->FileListBox3), QStringList{"x.vulist"});
    // Loaded again, the list comes back as it was saved.
    w->SetPictureList({"z.jpg"});
    w->ListBox2->setCurrentRow(0);
    // A double click on the saved list loads it in place of the present entries.
    w->ListBox2DblClick();
    EXPECT_EQ(entries(), (QStringList{"b.jpg", "a.jpg"}));

    w->SetPictureList({});
    w->Button3->click();  // the same name again: listed twice; an empty list is an empty file
    EXPECT_EQ(itemTexts(w->ListBox2), (QStringList{"x.vulist", "x.vulist"}));
    ASSERT_TRUE(tree.exists(QStringLiteral("pictures/x.vulist")));
    EXPECT_EQ(tree.read(QStringLiteral("pictures/x.vulist")), QByteArray());

    w->Button3->click();  // cancelled: nothing happens
    EXPECT_EQ(w->ListBox2->count(), 2);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(SortingListWindow, SavingAListDuringARunKeepsTheMainWindowsPageCount)
{
    // The run's page total must survive the main window's rereading of its sorting lists.
    form->Label4->setText(QStringLiteral("7"));  // the page total the run's plan shows
    open({"b.jpg", "a.jpg"});
    dialogs.answer({pics + QStringLiteral("/x.vulist")});
    w->Button3->click();
    ASSERT_EQ(itemTexts(form->FileListBox3), QStringList{"x.vulist"});  // re-read after the save
    EXPECT_EQ(form->Label4->text(), QStringLiteral("7"));
    // The indicator on the main window becomes visible once a sorting list exists.
    EXPECT_FALSE(form->sortinglistindicator->isHidden());
}

TEST_F(SortingListWindow, AListThatCannotBeSavedIsReportedAndNotOffered)
{
    open({"a.jpg"});
    // The "gone" folder is never created, so the save must fail.
    const QString path = pics + QStringLiteral("/gone/x.vulist");
    dialogs.answer({path});
    w->Button3->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().front().caption, QStringLiteral("ERROR"));
    EXPECT_TRUE(boxes.boxes().front().text.contains(path));
    // A failed save sets no last-list button and offers nothing for loading.
    EXPECT_TRUE(w->lastsortinglist->text().isEmpty());
    EXPECT_EQ(w->ListBox2->count(), 0);
}

TEST_F(SortingListWindow, ALoadedListReplacesTheEntriesEmptyLinesIncluded)
{
    tree.write(QStringLiteral("pictures/c&a.vulist"), "c.jpg\r\n\r\na.jpg\r\n");
    tree.write(QStringLiteral("pictures/w.vulist"), "K\xE4se.jpg\r\n../x.jpg\r\nsub/y.jpg\r\nok.jpg\r\n");
    open(kABCDE);
    w->SetSortingListChoices({"c&a.vulist", "w.vulist"});
    w->ListBox2->setCurrentRow(0);
    w->ListBox2DblClick();
    // An empty line becomes an empty entry instead of being dropped.
    EXPECT_EQ(entries(), (QStringList{"c.jpg", "", "a.jpg"}));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("3 pictures"));
    EXPECT_EQ(w->LastSortingList, QStringLiteral("c&a.vulist"));
    EXPECT_EQ(w->lastsortinglist->text(), QStringLiteral("c&&a.vulist"));  // "&" shown, not a shortcut
    EXPECT_EQ(current(), 0);
    EXPECT_FALSE(deleteEnabled());
    // A load replaces the entries and so rebuilds the plan once.
    EXPECT_EQ(plans, 1);

    // A Windows-1252 list; entries that lead out of the picture directory are left out.
    w->ListBox2->setCurrentRow(1);
    w->ListBox2DblClick();
    // The "../" entry and the "sub/" entry are both dropped, leaving only plain names.
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("K\u00E4se.jpg"), "ok.jpg"}));

    // The last list again, by its button.
    w->lastsortinglist->click();
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("K\u00E4se.jpg"), "ok.jpg"}));
    EXPECT_EQ(w->LastSortingList, QStringLiteral("w.vulist"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(SortingListWindow, AListThatCannotBeLoadedKeepsTheUsersOrder)
{
    struct Case { const char* name; std::function<void(Tfilelistwindow*)> load; };
    const Case cases[] = {
        {"Double click on a list deleted from the disk",
         [](Tfilelistwindow* w) {
             w->ListBox2->setCurrentRow(0);
             w->ListBox2DblClick();
         }},
        {"The last list's button", [](Tfilelistwindow* w) { w->lastsortinglist->click(); }},
    };
    for (const Case& c : cases) {
        // One fixture serves both cases, so the recorded boxes and the plan count are reset for
        // each.
        boxes.clear();
        plans = 0;
        open({"C", "A", "B"});
        // The list is offered for loading, but no file of that name was ever written.
        w->SetSortingListChoices({"gone.vulist"});
        w->LastSortingList = QStringLiteral("gone.vulist");
        c.load(w);
        EXPECT_EQ(entries(), (QStringList{"C", "A", "B"})) << c.name;
        EXPECT_EQ(w->Label2->text(), QStringLiteral("3 pictures")) << c.name;
        // A failed load changes nothing, so no plan is rebuilt.
        EXPECT_EQ(plans, 0) << c.name;
        ASSERT_EQ(boxes.boxes().size(), 1) << c.name;
        EXPECT_EQ(boxes.boxes().front().text,
                  QStringLiteral("*ERROR* Unable to load sorting list\rmaybe you've selected a new picture directory !"));
        EXPECT_EQ(boxes.boxes().front().caption, QStringLiteral("ERROR"));
    }
}

TEST_F(SortingListWindow, EditFileListOffersTheUnlistedThumbnailsAndAppendsTheChosen)
{
    thumbnails({"A", "b", "C", "D", "a"});
    // Of the five thumbnails, only "A", "C" and "D" are missing from the list and are offered.
    open({"a", "b"});  // "A" is not "a": the comparison counts letter case
    windows::Tfilelistedit* dialog = windows->filelistedit.get();
    QStringList offered;
    WhenShown choose(dialog, [&] {
        offered = itemTexts(dialog->SrcList);
        for (int row : {0, 1, 2})
            dialog->SrcList->item(row)->setSelected(true);
        dialog->IncludeBtn->click();
        dialog->OKBtn->click();
    });
    w->Button4->click();
    EXPECT_EQ(offered, (QStringList{"A", "C", "D"}));
    // The chosen names are appended in reverse of their offered order: A, C, D become D, C, A.
    EXPECT_EQ(entries(), (QStringList{"a", "b", "D", "C", "A"}));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("5 pictures"));
    EXPECT_EQ(plans, 1);
}

TEST_F(SortingListWindow, EditFileListCancelledOrWithNothingToAddKeepsTheList)
{
    thumbnails({"x.jpg", "y.jpg"});
    open({"b.jpg"});
    windows::Tfilelistedit* dialog = windows->filelistedit.get();
    WhenShown cancel(dialog, [&] {
        dialog->IncAllBtn->click();
        dialog->CancelBtn->click();
    });
    w->Button4->click();
    EXPECT_EQ(entries(), QStringList{"b.jpg"});
    // A cancelled dialog leaves the entries as they were, yet the plan is still rebuilt once.
    EXPECT_EQ(plans, 1);

    // Autosort on: the chosen go to their places by name.
    w->CheckBox1->click();
    // Replaces the dialog action while keeping the count of times it was shown.
    cancel.setAction([&] {
        dialog->IncAllBtn->click();
        dialog->OKBtn->click();
    });
    w->Button4->click();
    // With autosort on, the added names take their places by name after "b.jpg".
    EXPECT_EQ(entries(), (QStringList{"b.jpg", "x.jpg", "y.jpg"}));

    w->SetPictureList({"y.jpg", "x.jpg"});
    plans = 0;
    w->Button4->click();
    // Two shows so far; a third would mean the dialog opened with nothing to add.
    EXPECT_EQ(cancel.shown(), 2) << "the dialog is not shown when there is nothing to add";
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().front().text,
              QStringLiteral("There's nothing to edit !\rAll files that are found in the actual directory, "
                             "are already in your list !"));
    EXPECT_EQ(boxes.boxes().front().caption, QStringLiteral("info"));
    EXPECT_EQ(entries(), (QStringList{"x.jpg", "y.jpg"}));
}

TEST_F(SortingListWindow, LeavingGivesOneForProceedAndTwoForACancelAnsweredNo)
{
    struct Case {
        const char* name;
        QStringList list;
        // Answers are taken in order, one for each message box the case raises.
        std::initializer_list<int> answers;
        std::function<void(Tfilelistwindow*)> act;
        int result;
        QStringList captions;
        bool timerAfter;
    };
    const Case cases[] = {
        {"Proceed", {"a.jpg"}, {}, [](auto* w) { w->Button1->click(); }, 1, {}, true},
        {"Cancel answered No", {"a.jpg"}, {platform::IDNO},
         [](auto* w) { w->Button2->click(); }, 2, {"info"}, false},
        // Proceed on an empty list and Cancel answered Yes leave the window open.
        {"Proceed on an empty list, then Cancel", {}, {platform::IDOK, platform::IDNO},
         [](auto* w) {
             w->Button1->click();
             // Proceeding on an empty list only shows an error and the window stays open, so
             // Cancel then ends it.
             if (w->isVisible())
                 w->Button2->click();
         }, 2, {"ERROR", "info"}, false},
        {"Cancel answered Yes, then Proceed", {"a.jpg"}, {platform::IDYES},
         [](auto* w) {
             w->Button2->click();
             // Cancel answered Yes leaves the window open with its timer running, and the case
             // then proceeds.
             if (w->isVisible() && w->Timer1->isActive())
                 w->Button1->click();
         }, 1, {"info"}, true},
        // Esc and a close request the window manager sends anyway (its own close box, Alt+F4)
        // take the way of "Cancel gallery creation", question included.
        {"Escape answered No", {"a.jpg"}, {platform::IDNO},
         [](auto* w) {
             QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(w, &press);
         }, 2, {"info"}, false},
        {"Close request answered No", {"a.jpg"}, {platform::IDNO},
         [](auto* w) { w->close(); }, 2, {"info"}, false},
        {"Close request answered Yes, then Proceed", {"a.jpg"}, {platform::IDYES},
         [](auto* w) {
             // A close answered Yes is refused, so close() returns false and the window stays.
             const bool closed = w->close();
             if (!closed && w->isVisible() && w->Timer1->isActive())
                 w->Button1->click();
         }, 1, {"info"}, true},
        // Return never clicks a button of this window: the test ends it with a result of its own.
        {"Return", {"a.jpg"}, {},
         [](auto* w) {
             w->Dateiliste->setFocus();
             QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
             QApplication::sendEvent(w->Dateiliste, &press);
             // Return does not end the dialog, so the test ends it with 7 to tell that result
             // apart from 1 and 2.
             if (w->isVisible())
                 w->done(7);
         }, 7, {}, true},
    };
    for (const Case& c : cases) {
        boxes.clear();
        boxes.answer(c.answers);
        open(c.list);
        // Started before each run, so each case can show whether leaving stops the timer; only
        // proceeding and the test's own end keep it running.
        w->Timer1->start();
        // exec() blocks, so the action runs from WhenShown once the window is on screen.
        WhenShown act(w, [&] { c.act(w); });
        EXPECT_EQ(w->exec(), c.result) << c.name;
        EXPECT_EQ(boxes.captions(), c.captions) << c.name;
        EXPECT_EQ(w->Timer1->isActive(), c.timerAfter) << c.name;
    }
}

TEST_F(SortingListWindow, TheLeavingMessagesAreTheWindowsOwn)
{
    boxes.answer({platform::IDOK, platform::IDNO});
    open({});
    // The handler is called on an empty list, with no exec, only to raise the first message, which
    // the queued IDOK answers.
    w->Button1Click();
    open({"a.jpg"});
    WhenShown act(w, [&] { w->Button2->click(); });
    w->exec();
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.boxes().at(0).text,
              QStringLiteral("No files found in list !\r\rSelect a sorting list or click on \"Cancel "
                             "gallery creation\"\rand mark your \".jpg\"-pictures"));
    EXPECT_EQ(boxes.boxes().at(1).text,
              QStringLiteral("If you don't want to save your ordered picture list then\rclick on \"NO\". "
                             "If you like to save the list before abborting\rthe gallery creation then "
                             "click on \"YES\""));
    // The question offers exactly the Yes and No buttons.
    EXPECT_EQ(boxes.boxes().at(1).flags & platform::kButtonMask, unsigned(platform::MB_YESNO));
}
