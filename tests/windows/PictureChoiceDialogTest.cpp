// The picture-choice dialog: moving candidates between its two lists, its counts and buttons,
// and how it ends.
#include "WhenShown.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TempTree.h"
#include "support/TestJpeg.h"
#include "windows/NameSortedList.h"
#include "windows/Tfilelistedit.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using windows::itemTexts;

namespace {
// Each test gets one fresh picture-choice dialog. The helpers fill it, set selections and read
// back selected rows and button states.
class PictureChoice : public ::testing::Test {
protected:
    // FormShow runs only after every candidate has been added. The labels and buttons the tests
    // check reflect the state it sets up.
    void fill(const QStringList& candidates)
    {
        for (const QString& name : candidates)
            dialog.AddCandidate(name);
        dialog.FormShow();
    }
    // The selection is cleared first, so exactly the given rows end up selected.
    void select(QListWidget* list, std::initializer_list<int> rows)
    {
        list->clearSelection();
        for (int row : rows)
            list->item(row)->setSelected(true);
    }
    static QList<int> selectedRows(const QListWidget* list)
    {
        QList<int> rows;
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->isSelected())
                rows << i;
        }
        return rows;
    }
    // ">", ">>", "<", "<<" enabled.
    QList<bool> buttons() const
    {
        // The order matches the comment: include, include all, exclude, exclude all.
        return {dialog.IncludeBtn->isEnabled(), dialog.IncAllBtn->isEnabled(),
                dialog.ExcludeBtn->isEnabled(), dialog.ExAllBtn->isEnabled()};
    }

    windows::Tfilelistedit dialog;
};
}  // namespace

TEST_F(PictureChoice, CandidatesKeepNameOrderWithoutRegardToCase)
{
    // Sorting ignores case, so "B.jpg" falls between "a.jpg" and "c.jpg".
    fill({"c.jpg", "B.jpg", "a.jpg"});
    EXPECT_EQ(itemTexts(dialog.SrcList), (QStringList{"a.jpg", "B.jpg", "c.jpg"}));
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("3 pictures"));
    EXPECT_EQ(dialog.Label2->text(), QStringLiteral("0 pictures"));
    EXPECT_EQ(buttons(), (QList<bool>{true, true, false, false}));
}

TEST_F(PictureChoice, SeveralSelectedCandidatesArriveInReverseOrder)
{
    fill({"A", "B", "C", "D", "E"});
    // Selecting rows 0, 2 and 3 (A, C, D) and including them gives D C A on the right and B E on
    // the left. Row 0, where A stood, becomes selected.
    select(dialog.SrcList, {0, 2, 3});
    dialog.IncludeBtn->click();
    EXPECT_EQ(itemTexts(dialog.DstList), (QStringList{"D", "C", "A"}));
    EXPECT_EQ(itemTexts(dialog.SrcList), (QStringList{"B", "E"}));
    EXPECT_EQ(selectedRows(dialog.SrcList), QList<int>{0});
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("2 pictures"));
    EXPECT_EQ(dialog.Label2->text(), QStringLiteral("3 pictures"));
    EXPECT_EQ(buttons(), (QList<bool>{true, true, true, true}));
}

TEST_F(PictureChoice, AfterAMoveOneEntryWhereTheFirstMovedOneStoodIsSelected)
{
    struct Case {
        const char* name;
        std::initializer_list<int> selected;
        QStringList left;
        int selectedAfter;
    };
    // Case two moves rows 3 and 4, so row 3 no longer exists and the last remaining row, 2, is
    // selected. Case one moves nothing and row 0 is selected.
    const Case cases[] = {
        {"Nothing selected: nothing moves, the first is selected", {}, {"A", "B", "C", "D", "E"}, 0},
        {"The last two: the last that remains is selected", {3, 4}, {"A", "B", "C"}, 2},
        {"One in the middle", {1}, {"A", "C", "D", "E"}, 1},
    };
    for (const Case& c : cases) {
        // Each case uses a new dialog, so moves and selections do not carry over between cases.
        // FormShow is not called here.
        windows::Tfilelistedit fresh;
        for (const char* name : {"A", "B", "C", "D", "E"})
            fresh.AddCandidate(QLatin1String(name));
        fresh.SrcList->clearSelection();
        for (int row : c.selected)
            fresh.SrcList->item(row)->setSelected(true);
        fresh.IncludeBtnClick();
        EXPECT_EQ(itemTexts(fresh.SrcList), c.left) << c.name;
        EXPECT_EQ(selectedRows(fresh.SrcList), QList<int>{c.selectedAfter}) << c.name;
    }
}

TEST_F(PictureChoice, AllToTheRightInNameOrderAndAllBackInNameOrder)
{
    fill({"c.jpg", "B.jpg", "a.jpg"});
    dialog.IncAllBtn->click();
    EXPECT_EQ(itemTexts(dialog.DstList), (QStringList{"a.jpg", "B.jpg", "c.jpg"}));
    EXPECT_EQ(dialog.SrcList->count(), 0);
    EXPECT_EQ(buttons(), (QList<bool>{false, false, true, true}));
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("0 pictures"));

    // Reorder the right list by moving single entries back and forth, then all back.
    select(dialog.DstList, {0});
    dialog.ExcludeBtn->click();  // a.jpg back
    select(dialog.SrcList, {0});
    // The entry just included is appended, so a.jpg ends up after the two entries already on the
    // right.
    dialog.IncludeBtn->click();  // a.jpg now last on the right
    EXPECT_EQ(itemTexts(dialog.DstList), (QStringList{"B.jpg", "c.jpg", "a.jpg"}));
    dialog.ExAllBtn->click();
    // Excluding everything restores name order on the left, whatever order the right list had.
    EXPECT_EQ(itemTexts(dialog.SrcList), (QStringList{"a.jpg", "B.jpg", "c.jpg"}));
    EXPECT_EQ(dialog.DstList->count(), 0);
    EXPECT_EQ(buttons(), (QList<bool>{true, true, false, false}));
}

TEST_F(PictureChoice, AnEntryMovedBackTakesItsPlaceByName)
{
    fill({"a.jpg", "B.jpg", "c.jpg"});
    select(dialog.SrcList, {1});
    dialog.IncludeBtn->click();
    EXPECT_EQ(itemTexts(dialog.SrcList), (QStringList{"a.jpg", "c.jpg"}));
    select(dialog.DstList, {0});
    dialog.ExcludeBtn->click();
    // The entry moved back is inserted at its place by name, not appended.
    EXPECT_EQ(itemTexts(dialog.SrcList), (QStringList{"a.jpg", "B.jpg", "c.jpg"}));
    EXPECT_EQ(dialog.DstList->count(), 0);
    EXPECT_EQ(buttons(), (QList<bool>{true, true, false, false}));
}

TEST_F(PictureChoice, OkEndsWithOneEverythingElseWithTwo)
{
    struct Case {
        const char* name;
        std::function<void(windows::Tfilelistedit&)> end;
        int result;
    };
    // The key goes to the focused widget, or to the dialog itself when nothing has focus.
    const auto key = [](windows::Tfilelistedit& d, int code) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
        QApplication::sendEvent(d.focusWidget() ? d.focusWidget() : &d, &press);
    };
    const Case cases[] = {
        {"OK", [](auto& d) { d.OKBtn->click(); }, 1},
        {"Return is OK, the default button", [&](auto& d) { key(d, Qt::Key_Return); }, 1},
        {"Cancel", [](auto& d) { d.CancelBtn->click(); }, 2},
        {"Escape", [&](auto& d) { key(d, Qt::Key_Escape); }, 2},
        {"Close box", [](auto& d) { d.close(); }, 2},
    };
    for (const Case& c : cases) {
        windows::Tfilelistedit fresh;
        fresh.AddCandidate(QStringLiteral("a.jpg"));
        // WhenShown runs the ending only after the dialog is shown, so exec()'s loop is already
        // running when the dialog is closed. OK must return 1, and every other way of ending must
        // return 2.
        WhenShown end(&fresh, [&] { c.end(fresh); });
        EXPECT_EQ(fresh.exec(), c.result) << c.name;
    }
}

TEST_F(PictureChoice, TheFocusedEntryIsPreviewedAMoveLeavesThePreview)
{
    testsupport::TempTree tree;
    testsupport::ScriptedMessageBoxes boxes;
    for (const char* name : {"a.jpg", "m.jpg"})
        ASSERT_TRUE(testsupport::TestJpeg::make(64, 48).save(tree.path(QLatin1String(name))));
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(tree.path("b.jpg"), "PNG"));
    dialog.PictureDirectory = [&] { return tree.path(); };
    fill({"a.jpg", "b.jpg", "c.jpg", "m.jpg"});
    // Nothing is previewed until a row becomes current.
    EXPECT_TRUE(dialog.Image1->pixmap().isNull());
    dialog.SrcList->setCurrentRow(0);
    ASSERT_FALSE(dialog.Image1->pixmap().isNull());
    // The cache key identifies the shown pixmap, so an unchanged key means the preview was left as
    // it was.
    const qint64 shown = dialog.Image1->pixmap().cacheKey();
    dialog.SrcList->setCurrentRow(1);  // not a JPEG
    dialog.SrcList->setCurrentRow(2);  // missing
    // Neither the PNG data nor the missing file replaces the preview of a.jpg.
    EXPECT_EQ(dialog.Image1->pixmap().cacheKey(), shown);
    // Moving b.jpg and c.jpg away selects m.jpg where they stood: the preview stays.
    select(dialog.SrcList, {1, 2});
    dialog.IncludeBtn->click();
    ASSERT_EQ(dialog.SrcList->currentItem()->text(), QStringLiteral("m.jpg"));
    EXPECT_EQ(dialog.Image1->pixmap().cacheKey(), shown);
    dialog.SrcList->setCurrentRow(0);
    EXPECT_NE(dialog.Image1->pixmap().cacheKey(), shown) << "a click previews again";
    // The unreadable and missing files raise no message box either.
    EXPECT_TRUE(boxes.boxes().isEmpty());
}
