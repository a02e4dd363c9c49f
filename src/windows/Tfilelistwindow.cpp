/*
 * Builds the sorting-list window's controls at fixed pixel places, connects them to handlers, and
 * keeps the picture list (Dateiliste) with a column of page labels (ListBox1) beside its visible
 * rows. The run fills the window with SetPictureList, ShowPagePlan and SetSortingListChoices, and
 * reads the result back with PictureList. Each change to the number of entries calls the
 * BuildPageList callback and showCount. Every selection change the window makes itself blocks
 * Dateiliste's signals, so DateilisteClick runs only for the user's clicks and keys. MoveGuard
 * lets only one move run at a time, and sorting lists are read from and written to SortingListDir.
 */
#include "windows/Tfilelistwindow.h"

#include "generator/PagePlan.h"
#include "generator/SortingList.h"
#include "platform/AskingWindow.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "windows/NameSortedList.h"
#include "windows/PicturePreview.h"
#include "windows/Tfilelistedit.h"
#include "windows/WindowSetup.h"
#include "windows/controls/ColorRef.h"
#include "windows/controls/TFormAutoSize.h"
#include "windows/controls/TMyLed.h"
#include "windows/controls/TrectLabel.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>

namespace windows {
namespace {
using platform::MessageBox;

// Timer1Timer fills only this many page labels, and the list height below is derived from it.
constexpr int kRows = 16;       // visible rows of the picture list and the page-label column
// With kRows, this gives listHeight = 16 * 16 + 4 = 260 pixels for the picture list, the
// page-label column and the vertical caption.
constexpr int kRowHeight = 16;  // pixels per row

const QString kCaptionError = QStringLiteral("ERROR");
const QString kCaptionInfo = QStringLiteral("info");
const QString kCannotLoad =
    QStringLiteral("*ERROR* Unable to load sorting list\rmaybe you've selected a new picture directory !");
const QString kNothingToEdit = QStringLiteral(
    "There's nothing to edit !\rAll files that are found in the actual directory, are already in "
    "your list !");
const QString kNoFilesInList = QStringLiteral(
    "No files found in list !\r\rSelect a sorting list or click on \"Cancel gallery creation\"\r"
    "and mark your \".jpg\"-pictures");
const QString kReallyCancel = QStringLiteral(
    "If you don't want to save your ordered picture list then\rclick on \"NO\". If you like to save "
    "the list before abborting\rthe gallery creation then click on \"YES\"");

// The message for a failed save, with the path set between blank lines.
QString cannotSave(const QString& path)
{
    return QStringLiteral("*ERROR* Unable to save sorting list !\r\r") + path
        + QStringLiteral("\r\rThe list was not saved.");
}

// Every row exactly kRowHeight pixels high, so 16 rows fill the list and the scroll position
// (one step per row) is the index of the top visible row.
class FixedRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Keeps the style's width and forces only the height, so every row is exactly kRowHeight
    // pixels.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
    }
};

// ScrollPerItem makes the scroll bar count rows, which DateilisteClick and Timer1Timer rely on.
// SingleSelection means selectedIndex never has to choose between rows.
QListWidget* rowList(QWidget* parent, const char* name, const QRect& place)
{
    auto* list = named<QListWidget>(parent, name);
    list->setItemDelegate(new FixedRowDelegate(list));
    list->setUniformItemSizes(true);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setGeometry(place);
    return list;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& place)
{
    auto* l = named<QLabel>(parent, name, text);
    l->setGeometry(place);
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QRect& place)
{
    auto* b = named<QPushButton>(parent, name, caption);
    b->setAutoDefault(false);  // Return must never click a button of this window
    b->setGeometry(place);
    return b;
}

// Every move button sits at x 257, between the picture list and the preview; buildPictureColumn
// later makes "first" and "last" taller.
QToolButton* moveButton(QWidget* parent, const char* name, Qt::ArrowType arrow, const QString& hint,
                        int top)
{
    auto* b = named<QToolButton>(parent, name);
    b->setArrowType(arrow);
    b->setToolTip(hint);
    b->setGeometry(257, top, 28, 28);
    return b;
}

// A navy/blue framed caption on silver at 8 points, used for the vertical caption, the lamp
// headers and the lamp row names.
controls::TrectLabel* framedLabel(QWidget* parent, const char* name, const QString& caption,
                                  const QRect& place)
{
    auto* l = named<controls::TrectLabel>(parent, name);
    l->setCaption(caption);
    l->setRectColor(controls::clNavy);
    l->setRectColorBold(controls::clBlue);
    l->setColor(controls::clSilver);
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(place);
    QFont f = l->font();
    f.setPointSize(8);
    l->setFont(f);
    return l;
}

// Each lamp starts switched off; nothing in this file turns one on.
controls::TMyLed* lamp(QWidget* parent, const char* name, int left, int top)
{
    auto* led = named<controls::TMyLed>(parent, name);
    led->setGeometry(left, top, 44, 16);
    led->setBorderWidth(1);
    led->setFrameStyle(QFrame::NoFrame);
    led->setPanelColor(controls::clBlack);
    led->setOnOff(false);
    return led;
}
}  // namespace

// Controls are built before connectHandlers, which needs their pointers; Timer1 is created before
// it for the same reason. FormCreate needs rectLabel10. The timer is only set to 100 ms here and
// is not started.
Tfilelistwindow::Tfilelistwindow(QWidget* parent)
    : controls::TModalDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setUpWindow(this, "filelistwindow",
                QStringLiteral("Picture list and extended informations about your selected template"),
                770, 474);
    setFixedSize(770, 474);
    buildPictureColumn();
    buildListsAndInfo();
    buildLamps();
    buildBottom();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    FormAutoSize1 = new controls::TFormAutoSize(this, 474, false);
    connectHandlers();
    FormCreate();
}

void Tfilelistwindow::buildPictureColumn()
{
    Label1 = label(this, "Label1", QStringLiteral("Now you're able to change the position of the pictures !"),
                   QRect(8, 4, 420, 18));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);

    // 16 * 16 + 4 = 260 pixels, shared by the caption, the page-label column and the picture list,
    // so their rows line up.
    const int listHeight = kRows * kRowHeight + 4;
    rectLabel10 = framedLabel(this, "rectLabel10", QString(), QRect(8, 26, 15, listHeight));
    rectLabel10->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    ListBox1 = rowList(this, "ListBox1", QRect(25, 26, 54, listHeight));
    // The label column only mirrors the visible rows of Dateiliste, so it has no scroll bar and
    // never takes focus.
    ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setFocusPolicy(Qt::NoFocus);
    // The labels 1 to 16 stand until the first Timer1Timer tick overwrites them.
    for (int r = 1; r <= kRows; ++r)
        ListBox1->addItem(QString::number(r));
    Dateiliste = rowList(this, "Dateiliste", QRect(81, 26, 172, listHeight));
    // The menu opens through the customContextMenuRequested handler in connectHandlers.
    Dateiliste->setContextMenuPolicy(Qt::CustomContextMenu);
    deleteitem = new QMenu(this);
    deleteitem->setObjectName(QStringLiteral("deleteitem"));
    Deleteselecteditem1 = deleteitem->addAction(QStringLiteral("Delete selected item"));
    Deleteselecteditem1->setObjectName(QStringLiteral("Deleteselecteditem1"));
    // It stays disabled until DateilisteClick finds a selection.
    Deleteselecteditem1->setEnabled(false);

    BitBtn4 = moveButton(this, "BitBtn4", Qt::UpArrow, QStringLiteral("Marked item to first position"), 26);
    BitBtn1 = moveButton(this, "BitBtn1", Qt::UpArrow, QStringLiteral("Marked item to previous position"), 70);
    BitBtn2 = moveButton(this, "BitBtn2", Qt::DownArrow, QStringLiteral("Marked item to next position"), 100);
    BitBtn3 = moveButton(this, "BitBtn3", Qt::DownArrow, QStringLiteral("Marked item to last position"), 144);
    BitBtn4->setText(QStringLiteral("first"));
    BitBtn3->setText(QStringLiteral("last"));
    for (QToolButton* b : {BitBtn4, BitBtn3})
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The taller buttons fit the text under the arrow. Top to bottom: first 26–66, up 70–98, down
    // 100–128, last 130–170.
    BitBtn4->setGeometry(257, 26, 28, 40);
    BitBtn3->setGeometry(257, 130, 28, 40);

    auto* frame = named<QFrame>(this, "Panel1");
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setGeometry(291, 26, 109, 109);
    // The preview fills the sunken frame inside a 2-pixel border and scales each picture to 105 ×
    // 105.
    Image1 = named<QLabel>(frame, "Image1");
    Image1->setGeometry(2, 2, 105, 105);
    Image1->setScaledContents(true);

    deleteitembutton = button(this, "deleteitembutton", QStringLiteral("Delete sel. item"),
                              QRect(291, 142, 109, 25));
    deleteitembutton->setEnabled(false);
    Button4 = button(this, "Button4", QStringLiteral("Edit file list"), QRect(291, 172, 109, 25));
    CheckBox1 = named<QCheckBox>(this, "CheckBox1", QStringLiteral("Autosort pictures"));
    CheckBox1->setGeometry(291, 204, 120, 20);
    // Placed just below the list, at 26 + 260 + 2 = 288.
    Label2 = label(this, "Label2", QStringLiteral("0 pictures"), QRect(81, 26 + listHeight + 2, 172, 16));
}

void Tfilelistwindow::buildListsAndInfo()
{
    Label3 = label(this, "Label3", QStringLiteral("Html creation list"), QRect(408, 8, 130, 16));
    pagelist = named<QListWidget>(this, "pagelist");
    pagelist->setGeometry(408, 26, 130, 130);
    Label6 = label(this, "Label6", QStringLiteral("Found sorting lists"), QRect(408, 162, 130, 16));
    ListBox2 = named<QListWidget>(this, "ListBox2");
    ListBox2->setGeometry(408, 180, 130, 106);
    ListBox2->setCursor(Qt::PointingHandCursor);
    ListBox2->setToolTip(QStringLiteral("Double click for selecting a sorting list file"));

    // The "000" texts stand only until ShowPagePlan sets the plan's labels.
    Label4 = label(this, "Label4", QStringLiteral("Found 000 $TPIC$ in your template"), QRect(546, 8, 216, 16));
    Label12 = label(this, "Label12", QStringLiteral("Found 000 $PIC$ in your template"), QRect(546, 24, 216, 16));
    Label5 = label(this, "Label5", QStringLiteral("Now creating 000 pages"), QRect(546, 40, 216, 16));
    Memo1 = named<QPlainTextEdit>(this, "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setPlainText(QStringLiteral(
        "If no $PIC$ command is found,\nthen every $TPIC$ get's a link to it's \nfullsized picture.\n"
        "If $PIC$ and $TPIC$ were found,\nthen every $TPIC$ command get's a link\n"
        "to the page with the fullsized image and\nthe thumbnails are rotating in the pages."));
    QFont small = Memo1->font();
    small.setPointSize(7);
    Memo1->setFont(small);
    Memo1->setGeometry(546, 58, 216, 104);
}

void Tfilelistwindow::buildLamps()
{
    rectLabel1 = framedLabel(this, "rectLabel1", QStringLiteral("Status hidden commands"),
                             QRect(546, 168, 216, 18));
    rectLabel2 = framedLabel(this, "rectLabel2", QStringLiteral("Found"), QRect(670, 188, 44, 16));
    rectLabel3 = framedLabel(this, "rectLabel3", QStringLiteral("Use"), QRect(718, 188, 44, 16));
    // Row i is at 206 + i * 18 (206, 224, 242, 260, 278). The "Found" lamps fill the first four
    // rows; the "Use" lamps fill all five.
    const char* rows[] = {"<!--comment-->", "<!--metaauthor-->", "<!--metakeywords-->", "<!--title-->",
                          "target for $tpic$"};
    for (int i = 0; i < 5; ++i) {
        auto* row = framedLabel(this, qPrintable(QStringLiteral("rowLabel%1").arg(i + 1)),
                                QString::fromLatin1(rows[i]), QRect(546, 206 + i * 18, 120, 16));
        row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QFont f = row->font();
        f.setPointSize(7);
        row->setFont(f);
    }
    MyLed1 = lamp(this, "MyLed1", 670, 206);
    MyLed2 = lamp(this, "MyLed2", 670, 224);
    MyLed3 = lamp(this, "MyLed3", 670, 242);
    MyLed4 = lamp(this, "MyLed4", 670, 260);
    MyLed6 = lamp(this, "MyLed6", 718, 206);
    MyLed7 = lamp(this, "MyLed7", 718, 224);
    MyLed8 = lamp(this, "MyLed8", 718, 242);
    MyLed9 = lamp(this, "MyLed9", 718, 260);
    MyLed10 = lamp(this, "MyLed10", 718, 278);
}

void Tfilelistwindow::buildBottom()
{
    Label7 = label(this, "Label7", QStringLiteral("A sorting list have to be saved in the picture directory !"),
                   QRect(8, 318, 392, 18));
    Button3 = button(this, "Button3", QStringLiteral("Save actual sorting order"), QRect(8, 340, 190, 27));
    Label8 = label(this, "Label8", QStringLiteral("Last:"), QRect(206, 345, 30, 18));
    // The caption stays empty until showLastSortingList gives it a name.
    lastsortinglist = button(this, "lastsortinglist", QString(), QRect(238, 340, 162, 27));
    Button2 = button(this, "Button2", QStringLiteral("Cancel gallery creation"), QRect(8, 376, 190, 27));
    Button1 = button(this, "Button1", QStringLiteral("Proceed (start gallery creation)"),
                     QRect(408, 318, 354, 85));
    QFont big = Button1->font();
    big.setPointSize(12);
    big.setBold(true);
    Button1->setFont(big);
    Label9 = label(this, "Label9",
                   QStringLiteral("If you like to use a sorting list, then doubleclick on a shown name; "
                                  "also you're able to click on the last used sorting list !"),
                   QRect(8, 420, 756, 40));
    Label9->setWordWrap(true);
    Label9->setAlignment(Qt::AlignCenter);
}

void Tfilelistwindow::connectHandlers()
{
    // A click on an entry, or a key that moves the selection; the window's own changes of the
    // selection are made with the list's signals blocked.
    connect(Dateiliste, &QListWidget::itemClicked, this, &Tfilelistwindow::DateilisteClick);
    // A click that also changes the current row can run DateilisteClick twice. Each run works only
    // from the current selection, so the second run gives the same result.
    connect(Dateiliste, &QListWidget::currentRowChanged, this, &Tfilelistwindow::DateilisteClick);
    // The requested point is in viewport coordinates and is mapped to the screen for the popup.
    connect(Dateiliste, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        deleteitem->popup(Dateiliste->viewport()->mapToGlobal(at));
    });
    connect(BitBtn1, &QToolButton::clicked, this, &Tfilelistwindow::BitBtn1Click);
    connect(BitBtn2, &QToolButton::clicked, this, &Tfilelistwindow::BitBtn2Click);
    connect(BitBtn4, &QToolButton::clicked, this, &Tfilelistwindow::BitBtn4Click);
    connect(BitBtn3, &QToolButton::clicked, this, &Tfilelistwindow::BitBtn3Click);
    connect(deleteitembutton, &QPushButton::clicked, this, &Tfilelistwindow::deleteitembuttonClick);
    connect(Deleteselecteditem1, &QAction::triggered, this, &Tfilelistwindow::Deleteselecteditem1Click);
    // clicked fires only on a user click, so checking the box from code never sorts the list.
    connect(CheckBox1, &QCheckBox::clicked, this, &Tfilelistwindow::CheckBox1Click);
    connect(Timer1, &QTimer::timeout, this, &Tfilelistwindow::Timer1Timer);
    connect(Button3, &QPushButton::clicked, this, &Tfilelistwindow::Button3Click);
    connect(ListBox2, &QListWidget::itemDoubleClicked, this, &Tfilelistwindow::ListBox2DblClick);
    connect(lastsortinglist, &QPushButton::clicked, this, &Tfilelistwindow::lastsortinglistClick);
    connect(Button4, &QPushButton::clicked, this, &Tfilelistwindow::Button4Click);
    connect(Button1, &QPushButton::clicked, this, &Tfilelistwindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tfilelistwindow::Button2Click);
}

// Puts a line break after each character, the space included, so the caption reads downwards in
// the narrow rectLabel10.
void Tfilelistwindow::FormCreate()
{
    // "Picture location", one character per line, read downwards.
    const QString words = QStringLiteral("Picture location");
    QString vertical;
    for (const QChar c : words)
        vertical += QString(c) + QLatin1Char('\n');
    rectLabel10->setBlankAdd(false);
    rectLabel10->setCaption(vertical);
}

// --- What the run does with the window.

void Tfilelistwindow::SetPictureList(const QStringList& pictures)
{
    // Signals are blocked so that clearing and filling the list never runs DateilisteClick.
    // BuildPageList is not run here; loadSortingList runs it after this call.
    const QSignalBlocker quiet(Dateiliste);
    Dateiliste->clear();
    for (const QString& name : pictures)
        addEntry(name);
}

QStringList Tfilelistwindow::PictureList() const
{
    return itemTexts(Dateiliste);
}

void Tfilelistwindow::ShowPagePlan(const generator::PagePlan& plan)
{
    Label4->setText(plan.tpicLabel());
    Label12->setText(plan.picLabel());
    Label5->setText(plan.pagesLabel());
    pagelist->clear();
    pagelist->addItems(plan.PageList);
}

void Tfilelistwindow::SetSortingListChoices(const QStringList& names)
{
    ListBox2->clear();
    ListBox2->addItems(names);
}

// --- Helpers.

int Tfilelistwindow::selectedIndex() const
{
    // A current item can exist with nothing selected, for example after clearSelection. Both cases
    // give -1.
    const QListWidgetItem* current = Dateiliste->currentItem();
    return current && current->isSelected() ? Dateiliste->row(current) : -1;
}

// A row out of range, such as 0 on an empty list, clears both the current item and the selection,
// so selectedIndex then returns -1.
void Tfilelistwindow::selectRow(int row)
{
    const QSignalBlocker quiet(Dateiliste);
    if (row < 0 || row >= Dateiliste->count()) {
        Dateiliste->setCurrentRow(-1);
        Dateiliste->clearSelection();
        return;
    }
    Dateiliste->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void Tfilelistwindow::setDeleteControlsEnabled(bool enabled)
{
    deleteitembutton->setEnabled(enabled);
    Deleteselecteditem1->setEnabled(enabled);
}

// While "Autosort" is on, each entry goes to its place by name; otherwise it goes to the end.
void Tfilelistwindow::addEntry(const QString& name)
{
    const QSignalBlocker quiet(Dateiliste);
    if (CheckBox1->isChecked())
        insertByName(Dateiliste, name);
    else
        Dateiliste->addItem(name);
}

// With no selection Image1 keeps its last picture. SortingPreviewDir ends with "/", so the name is
// simply appended.
void Tfilelistwindow::previewSelected()
{
    const int row = selectedIndex();
    if (row >= 0)
        ShowPreview(Image1, SortingPreviewDir + Dateiliste->item(row)->text());
}

void Tfilelistwindow::showCount()
{
    Label2->setText(QString::number(Dateiliste->count()) + QStringLiteral(" pictures"));
}

// Does nothing while the callback is unset.
void Tfilelistwindow::runBuildPageList()
{
    if (BuildPageList)
        BuildPageList();
}

// --- Showing and selecting.

void Tfilelistwindow::showEvent(QShowEvent* event)
{
    // The base class handles the event first; then the window's own state is reset.
    controls::TModalDialog::showEvent(event);
    FormShow();
}

// Runs on each show and after each sorting-list load: it selects the first entry, unmarks the page
// labels, refreshes the preview and the count, and clears MoveGuard.
void Tfilelistwindow::FormShow()
{
    // An unset callback gives an empty directory, which withTrailingSlash then normalises.
    SortingPreviewDir = platform::withTrailingSlash(PictureDirectory ? PictureDirectory() : QString());
    selectRow(0);
    // A page label marked beside the entry clicked in an earlier run or list would now stand
    // beside another picture: no label is marked until the next click.
    {
        const QSignalBlocker quiet(ListBox1);
        ListBox1->setCurrentRow(-1);
        ListBox1->clearSelection();
    }
    // The first entry is selected, yet only a click (or a move to the first or last place)
    // enables deleting it.
    if (Dateiliste->count() > 0)
        setDeleteControlsEnabled(false);
    previewSelected();
    MoveGuard = false;
    showCount();
}

// Enables deleting and previews the selected entry, then marks its page label if the entry is
// among the visible rows.
void Tfilelistwindow::DateilisteClick()
{
    const int row = selectedIndex();
    if (row < 0) {
        setDeleteControlsEnabled(false);
        return;
    }
    setDeleteControlsEnabled(true);
    previewSelected();
    // The scroll value is the top visible row. Example: row 20 with row 12 at the top gives label
    // 8. A row above the top, or 16 or more below it, marks no label.
    const int beside = row - Dateiliste->verticalScrollBar()->value();
    const QSignalBlocker quiet(ListBox1);
    if (beside >= 0 && beside < ListBox1->count()) {
        ListBox1->setCurrentRow(beside, QItemSelectionModel::ClearAndSelect);
    } else {
        ListBox1->setCurrentRow(-1);
        ListBox1->clearSelection();
    }
}

// --- Moves. None changes the number of entries.

void Tfilelistwindow::moveSelected(ListMove move)
{
    if (MoveGuard)
        return;  // another move is still working
    MoveGuard = true;
    // moveEntry gives the row the selected entry should take; for a negative result nothing is
    // reselected. selectRow is signal-blocked, so an Up or Down move does not run DateilisteClick.
    const int selected = moveEntry(Dateiliste, selectedIndex(), move);
    if (selected >= 0) {
        selectRow(selected);
        // After a move to an end the row holds the entry that stood next to the moved one.
        if (move == ListMove::First || move == ListMove::Last)
            DateilisteClick();
    }
    MoveGuard = false;
}

void Tfilelistwindow::BitBtn1Click()
{
    moveSelected(ListMove::Up);
}

void Tfilelistwindow::BitBtn2Click()
{
    moveSelected(ListMove::Down);
}

void Tfilelistwindow::BitBtn4Click()
{
    moveSelected(ListMove::First);
}

void Tfilelistwindow::BitBtn3Click()
{
    moveSelected(ListMove::Last);
}

// --- Deleting and sorting.

void Tfilelistwindow::deleteSelected()
{
    // Does nothing without a selection. Afterwards nothing is selected and deleting is disabled
    // until the next click.
    const int row = selectedIndex();
    if (row < 0)
        return;
    {
        const QSignalBlocker quiet(Dateiliste);
        // takeItem removes the entry from the list and hands it over, so it is deleted here.
        // Signals stay blocked so the row change does not run DateilisteClick.
        delete Dateiliste->takeItem(row);
    }
    selectRow(-1);
    // The count has dropped by one, so the page plan and the count label are rebuilt.
    runBuildPageList();
    showCount();
    setDeleteControlsEnabled(false);
}

void Tfilelistwindow::deleteitembuttonClick()
{
    deleteSelected();
}

void Tfilelistwindow::Deleteselecteditem1Click()
{
    deleteSelected();
}

void Tfilelistwindow::CheckBox1Click()
{
    // On: the entries go into name order now, and additions take their place by name. Off: the
    // order stays as it is. Moves place entries where the user puts them either way.
    if (CheckBox1->isChecked())
        sortByName(Dateiliste);
}

// --- The page-label column.

void Tfilelistwindow::Timer1Timer()
{
    // PageLabelColumn is given the top visible row, the entry count, PicturesPerPage and the
    // number of visible rows. Only as many labels as ListBox1 holds are overwritten.
    const QStringList column = generator::PageLabelColumn(
        Dateiliste->verticalScrollBar()->value(), Dateiliste->count(), PicturesPerPage, kRows);
    for (int r = 0; r < kRows && r < ListBox1->count(); ++r)
        ListBox1->item(r)->setText(column.at(r));
}

// --- Sorting-list files.

void Tfilelistwindow::showLastSortingList(const QString& name)
{
    // The raw name is kept for loading. The copy for the caption doubles each "&", because a
    // button caption takes a single "&" as a shortcut marker: "a&b.vulist" is set as "a&&b.vulist"
    // and shown as "a&b.vulist".
    LastSortingList = name;
    QString caption = name;
    lastsortinglist->setText(caption.replace(QLatin1Char('&'), QLatin1String("&&")));
}

void Tfilelistwindow::Button3Click()
{
    const platform::AskingWindow asking(this);
    platform::FileDialogRequest request;
    request.mode = platform::FileDialogMode::Save;
    request.title = QStringLiteral("Save actual sorting order in picture directory");
    request.filter = QStringLiteral("Sorting files (*.vulist)");
    request.defaultSuffix = QStringLiteral("vulist");
    request.directory = SortingListDir;
    // An empty path means the dialog was cancelled: nothing is written and nothing changes.
    const QString path = platform::runFileDialog(request);
    if (path.isEmpty())
        return;
    // The list is written in its current on-screen order. On failure the last-list button and
    // ListBox2 stay as they were.
    if (!generator::WriteSortingList(path, PictureList())) {
        MessageBox(cannotSave(path), kCaptionError, platform::MB_OK);
        return;
    }
    const QString name = QFileInfo(path).fileName();
    showLastSortingList(name);
    // After the refresh callback, the saved name is also appended to ListBox2 directly.
    if (RefreshSortingListFiles)
        RefreshSortingListFiles();
    ListBox2->addItem(name);
}

bool Tfilelistwindow::loadSortingList(const QString& name)
{
    const platform::AskingWindow asking(this);
    // Read first: a list that cannot be read leaves the user's list as it is.
    const auto contents = generator::ReadSortingList(SortingListDir + name);
    if (!contents) {
        MessageBox(kCannotLoad, kCaptionError, platform::MB_OK);
        return false;
    }
    // SetPictureList applies "Autosort", so with it on the loaded order gives way to name order.
    SetPictureList(contents->entries);
    runBuildPageList();
    return true;
}

void Tfilelistwindow::ListBox2DblClick()
{
    // The entry must be both current and selected. The last-list button changes only after a
    // successful load.
    const QListWidgetItem* chosen = ListBox2->currentItem();
    if (chosen && chosen->isSelected() && loadSortingList(chosen->text()))
        showLastSortingList(chosen->text());
    FormShow();  // a load ends as showing the window does
}

void Tfilelistwindow::lastsortinglistClick()
{
    // With no last list nothing is loaded, but FormShow still resets the window.
    if (!LastSortingList.isEmpty())
        loadSortingList(LastSortingList);
    FormShow();  // a load ends as showing the window does
}

// --- Adding pictures.

void Tfilelistwindow::CollectUnlistedPictures()
{
    const QStringList entries = PictureList();
    // Names already in the list are collected into a set, so each thumbnail caption is checked
    // once against it.
    const QSet<QString> listed(entries.cbegin(), entries.cend());
    for (const QString& caption : ThumbnailCaptions ? ThumbnailCaptions() : QStringList()) {
        if (!listed.contains(caption))
            filelistedit->AddCandidate(caption);
    }
}

void Tfilelistwindow::Button4Click()
{
    const platform::AskingWindow asking(this);
    // Without the dialog, "Edit file list" does nothing.
    if (!filelistedit)
        return;
    // The dialog lives across runs, so both of its lists are emptied before it is filled with the
    // current candidates.
    filelistedit->SrcList->clear();
    filelistedit->DstList->clear();
    CollectUnlistedPictures();
    // Every picture is already listed: an info box is shown instead of the dialog, and nothing is
    // rebuilt.
    if (filelistedit->SrcList->count() == 0) {
        MessageBox(kNothingToEdit, kCaptionInfo, platform::MB_OK);
        return;
    }
    // Only result 1 adds the chosen pictures, in the order of the right list; "Autosort" then
    // places each one by name.
    if (filelistedit->exec() == 1) {
        for (const QString& name : itemTexts(filelistedit->DstList))
            addEntry(name);
    }
    // Runs on both results of the dialog, so the plan and the count are always rebuilt after it
    // closes.
    runBuildPageList();
    showCount();
}

// --- Leaving.

void Tfilelistwindow::Button1Click()
{
    const platform::AskingWindow asking(this);
    // An empty list cannot proceed. The box is shown and the window stays open.
    if (Dateiliste->count() == 0) {
        MessageBox(kNoFilesInList, kCaptionError, platform::MB_OK);
        return;
    }
    // Result 1 lets the run go on with PictureList as the user left it.
    done(1);
}

void Tfilelistwindow::Button2Click()
{
    const platform::AskingWindow asking(this);
    // Only "No" ends the run. Timer1 is stopped before the window closes with result 2.
    if (MessageBox(kReallyCancel, kCaptionInfo, platform::MB_YESNO) != platform::IDNO)
        return;  // Yes: the window stays open, so the list can be saved first
    Timer1->stop();
    done(2);
}

}  // namespace windows
