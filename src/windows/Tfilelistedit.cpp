/*
 * Lets the user pick pictures from SrcList, where names stay in name order through insertByName,
 * into DstList, where they are appended in the order they arrive. The four arrow buttons move
 * either the selected entries or all of them. After each move, the old position is reselected, and
 * the button states and counts are refreshed. Every internal change happens with the lists'
 * signals blocked, so only user clicks and focus moves call preview, which shows the focused
 * picture from PictureDirectory in Image1. The caller fills SrcList with AddCandidate before
 * showing the dialog, then reads done(1) for OK or done(2) for Cancel.
 */
#include "windows/Tfilelistedit.h"

#include "platform/Paths.h"
#include "windows/NameSortedList.h"
#include "windows/PicturePreview.h"
#include "windows/WindowSetup.h"
#include "windows/controls/TFormAutoSize.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace windows {
namespace {
QString countText(const QListWidget* list)
{
    // There is no singular form, so one entry reads "1 pictures".
    return QString::number(list->count()) + QStringLiteral(" pictures");
}

QListWidget* pictureList(QWidget* parent, const char* name, const QRect& place)
{
    auto* list = named<QListWidget>(parent, name);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setGeometry(place);
    return list;
}

QPushButton* moveButton(QWidget* parent, const char* name, const QString& caption, int top)
{
    auto* button = named<QPushButton>(parent, name, caption);
    // Move buttons never take the default role, so Enter keeps going to OKBtn, which is the
    // default button.
    button->setAutoDefault(false);
    button->setGeometry(152, top, 28, 24);
    return button;
}
}  // namespace

Tfilelistedit::Tfilelistedit(QWidget* parent)
    : controls::TModalDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                         | Qt::WindowMinimizeButtonHint
                                         | Qt::WindowCloseButtonHint)
{
    setUpWindow(this, "filelistedit", QStringLiteral("Add \".jpg\" pictures to the list"), 463, 283);
    setFixedSize(463, 283);

    SrcLabel = named<QLabel>(this, "SrcLabel", QStringLiteral("The rest of your jpg-pictures"));
    SrcLabel->setGeometry(8, 6, 170, 16);
    SrcList = pictureList(this, "SrcList", QRect(8, 24, 138, 198));
    DstLabel = named<QLabel>(this, "DstLabel", QStringLiteral("Pictures to be added"));
    DstLabel->setGeometry(296, 6, 160, 16);
    DstList = pictureList(this, "DstList", QRect(296, 24, 159, 198));

    IncludeBtn = moveButton(this, "IncludeBtn", QStringLiteral(">"), 40);
    IncAllBtn = moveButton(this, "IncAllBtn", QStringLiteral(">>"), 70);
    ExcludeBtn = moveButton(this, "ExcludeBtn", QStringLiteral("<"), 130);
    ExAllBtn = moveButton(this, "ExAllBtn", QStringLiteral("<<"), 160);
    // DstList starts empty. FormShow recomputes all four states from the counts on every showing.
    ExcludeBtn->setEnabled(false);
    ExAllBtn->setEnabled(false);

    Label1 = named<QLabel>(this, "Label1", QStringLiteral("0 pictures"));
    Label1->setGeometry(8, 226, 138, 16);
    Label2 = named<QLabel>(this, "Label2", QStringLiteral("0 pictures"));
    Label2->setGeometry(296, 226, 159, 16);

    Panel1 = named<QFrame>(this, "Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(187, 24, 102, 102);
    Image1 = named<QLabel>(Panel1, "Image1");
    Image1->setGeometry(2, 2, 98, 98);
    Image1->setScaledContents(true);

    OKBtn = named<QPushButton>(this, "OKBtn", QStringLiteral("OK"));
    OKBtn->setGeometry(187, 160, 102, 25);
    OKBtn->setDefault(true);
    CancelBtn = named<QPushButton>(this, "CancelBtn", QStringLiteral("Cancel"));
    CancelBtn->setGeometry(187, 192, 102, 25);
    CancelBtn->setAutoDefault(false);

    Label3 = named<QLabel>(
        this, "Label3",
        QStringLiteral("The new pictures are about to be added at the end of the existing list !"));
    Label3->setGeometry(8, 254, 447, 20);
    Label3->setAlignment(Qt::AlignCenter);

    FormAutoSize1 = new controls::TFormAutoSize(this, 283, false);

    connect(IncludeBtn, &QPushButton::clicked, this, &Tfilelistedit::IncludeBtnClick);
    connect(ExcludeBtn, &QPushButton::clicked, this, &Tfilelistedit::ExcludeBtnClick);
    connect(IncAllBtn, &QPushButton::clicked, this, &Tfilelistedit::IncAllBtnClick);
    connect(ExAllBtn, &QPushButton::clicked, this, &Tfilelistedit::ExcAllBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, &Tfilelistedit::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &Tfilelistedit::CancelBtnClick);
    // A click or a key that moves the focus row previews it; the dialog's own moves are made
    // with the lists' signals blocked, so they never change the preview.
    connect(SrcList, &QListWidget::currentRowChanged, this, &Tfilelistedit::SrcListClick);
    connect(DstList, &QListWidget::currentRowChanged, this, &Tfilelistedit::DstListClick);
    // itemClicked also previews a click on the row that is already current, since
    // currentRowChanged does not fire in that case.
    connect(SrcList, &QListWidget::itemClicked, this, &Tfilelistedit::SrcListClick);
    connect(DstList, &QListWidget::itemClicked, this, &Tfilelistedit::DstListClick);
}

void Tfilelistedit::AddCandidate(const QString& name)
{
    // Blocked so that filling the list never triggers a preview.
    const QSignalBlocker quiet(SrcList);
    insertByName(SrcList, name);
}

void Tfilelistedit::showEvent(QShowEvent* event)
{
    controls::TModalDialog::showEvent(event);
    FormShow();
}

void Tfilelistedit::FormShow()
{
    showCounts();
    UpdateMoveButtons();
}

void Tfilelistedit::showCounts()
{
    Label1->setText(countText(SrcList));
    Label2->setText(countText(DstList));
}

void Tfilelistedit::UpdateMoveButtons()
{
    // Enabling depends on counts only, not on the selection. For example, ">" with nothing
    // selected moves nothing, and SelectAfterMove then selects row 0 (first is -1, clamped to 0).
    IncludeBtn->setEnabled(SrcList->count() > 0);
    IncAllBtn->setEnabled(SrcList->count() > 0);
    ExcludeBtn->setEnabled(DstList->count() > 0);
    ExAllBtn->setEnabled(DstList->count() > 0);
}

int Tfilelistedit::FirstSelectedIndex(const QListWidget* list)
{
    // Returns -1 when nothing is selected or the list is empty.
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->isSelected())
            return i;
    }
    return -1;
}

void Tfilelistedit::addTo(QListWidget* target, const QString& name)
{
    // Entries going back to SrcList are placed in name order, while DstList is appended at its
    // end.
    if (target == SrcList)
        insertByName(target, name);
    else
        target->addItem(name);
}

void Tfilelistedit::MoveSelectedItems(QListWidget* source, QListWidget* target)
{
    const QSignalBlocker quietSource(source);
    const QSignalBlocker quietTarget(target);
    // Walking backwards keeps the unvisited indices valid as takeItem removes rows. Because of
    // this, the selected entries reach DstList in reverse list order: selecting a, b and c appends
    // c, b, a.
    for (int i = source->count() - 1; i >= 0; --i) {
        if (!source->item(i)->isSelected())
            continue;
        addTo(target, source->item(i)->text());
        // takeItem hands over ownership, so the item is deleted after its text has been copied.
        delete source->takeItem(i);
    }
}

void Tfilelistedit::SelectAfterMove(QListWidget* list, int index)
{
    list->setFocus();
    const QSignalBlocker quiet(list);
    list->clearSelection();
    if (list->count() > 0) {
        // The selection lands near the old first selected position. Example: if row 4 of 6 was the
        // first selected and three rows left, 3 remain and row 2 is chosen. An empty list gets no
        // selection.
        const int row = std::clamp(index, 0, list->count() - 1);
        list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    }
    UpdateMoveButtons();
    showCounts();
}

void Tfilelistedit::IncludeBtnClick()
{
    const int first = FirstSelectedIndex(SrcList);
    MoveSelectedItems(SrcList, DstList);
    SelectAfterMove(SrcList, first);
    showCounts();
}

void Tfilelistedit::ExcludeBtnClick()
{
    const int first = FirstSelectedIndex(DstList);
    MoveSelectedItems(DstList, SrcList);
    SelectAfterMove(DstList, first);
    showCounts();
}

void Tfilelistedit::IncAllBtnClick()
{
    {
        const QSignalBlocker quietSource(SrcList);
        const QSignalBlocker quietTarget(DstList);
        // Appends every candidate to the end of DstList in SrcList's name order.
        DstList->addItems(itemTexts(SrcList));
        SrcList->clear();
    }
    SelectAfterMove(SrcList, 0);
    showCounts();
}

void Tfilelistedit::ExcAllBtnClick()
{
    {
        const QSignalBlocker quietSource(DstList);
        const QSignalBlocker quietTarget(SrcList);
        // Each name is placed back into SrcList at its name position, whatever DstList's order
        // was.
        for (const QString& name : itemTexts(DstList))
            insertByName(SrcList, name);
        DstList->clear();
    }
    SelectAfterMove(DstList, 0);
    showCounts();
}

void Tfilelistedit::preview(const QListWidget* list)
{
    // Uses the focus row, not the selection. Nothing is shown when there is no current item or
    // PictureDirectory has not been set.
    const QListWidgetItem* focused = list->currentItem();
    if (!focused || !PictureDirectory)
        return;
    ShowPreview(Image1, platform::withTrailingSlash(PictureDirectory()) + focused->text());
}

void Tfilelistedit::SrcListClick()
{
    preview(SrcList);
}

void Tfilelistedit::DstListClick()
{
    preview(DstList);
}

void Tfilelistedit::OKBtnClick()
{
    // Result 1 means the DstList entries are accepted.
    done(1);
}

void Tfilelistedit::CancelBtnClick()
{
    // Result 2 means Cancel.
    done(2);
}

}  // namespace windows
