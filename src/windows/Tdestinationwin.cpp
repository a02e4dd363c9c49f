/*
 * Lists the subdirectories of the directory shown in DirectoryListBox in ListView, sorted by
 * CompareDirectoryKeys, and lets the user move by double-clicking an entry or create a new
 * subdirectory through the hidden neuesverz edit. Every OnChange of DirectoryListBox refills the
 * list, so moving into a directory or creating one both end in FillDirectoryList. "Close" and any
 * close request end the dialog with done(1) and copy the shown directory into the main window's
 * DestinationDir and the copy window's Label3. setWindows must be called once after construction
 * to publish the starting directory. While the copy window reports a running copy, close requests
 * are dropped.
 */
#include "windows/Tdestinationwin.h"

#include "generator/NameChecks.h"
#include "generator/RunMessages.h"
#include "platform/AskingWindow.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "windows/NameSortedList.h"
#include "windows/TForm1.h"
#include "windows/Tcopywin.h"
#include "windows/WindowSetup.h"
#include "windows/controls/DirectoryLists.h"
#include "windows/controls/TFormAutoSize.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace windows {
namespace {
// Each item stores its icon class (kFolderIcon or kParentIcon) under this role, and sortKey reads
// it back to decide whether the entry gets the "_" prefix.
constexpr int kIconRole = Qt::UserRole;

// The rank of a character's class in the list order.
int rank(char16_t c)
{
    // The ranks are 0 for "_", 1 for other ASCII punctuation and controls, 2 for digits, 3 for
    // ASCII letters and 4 for anything at or above 0x80. Example: "_9" against "_a" compares rank
    // 2 with rank 3, so digits come first.
    if (c == u'_')
        return 0;
    if (c >= 0x80)
        return 4;
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))
        return 3;
    if (c >= u'0' && c <= u'9')
        return 2;
    return 1;
}

char16_t folded(char16_t c)
{
    // Only ASCII A–Z are folded (A, 65, becomes a, 97). Other letters keep their own code unit.
    return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
}

QString sortKey(const QListWidgetItem* item)
{
    // Because only ".." is stored as kParentIcon, its key starts with "." (rank 1) while every
    // other key starts with "_" (rank 0). As a result, ".." always sorts after all other entries,
    // and "." (key "_.") comes before any lettered name.
    const bool folder = item->data(kIconRole).toInt() == Tdestinationwin::kFolderIcon;
    return folder ? QLatin1Char('_') + item->text() : item->text();
}
}  // namespace

int CompareDirectoryKeys(const QString& a, const QString& b)
{
    // The first pass decides at the first position where rank or folded value differs. Example:
    // "_Beta" against "_alpha" gives folded 'b' (98) minus 'a' (97), which is 1, so "_alpha" comes
    // first.
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = a.at(i).unicode();
        const char16_t y = b.at(i).unicode();
        if (rank(x) != rank(y))
            return rank(x) - rank(y);
        if (folded(x) != folded(y))
            return int(folded(x)) - int(folded(y));
    }
    // When one key is a case-blind prefix of the other, the shorter one sorts first, so "_ab"
    // comes before "_abc".
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    // Equal but for case: the first lower-case letter where they differ comes first.
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = a.at(i).unicode();
        const char16_t y = b.at(i).unicode();
        if (x != y)
            return x > y ? -1 : 1;
    }
    return 0;
}

// Version 2 gets a system menu and close box. Every other edition gets only a title bar, so the
// only ways out are "Close" and a window manager's own close request.
Tdestinationwin::Tdestinationwin(QWidget* parent, Edition edition)
    : controls::TModalDialog(parent, edition == Edition::Version2
                                         ? Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                               | Qt::WindowCloseButtonHint
                                         : Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setUpWindow(this, "destinationwin",
                edition == Edition::Version2
                    ? QStringLiteral("Select your destination directory for the pictures you like to copy.")
                    : QStringLiteral("Select your destination directory for the pictures"),
                554, 453);
    setFixedSize(554, 453);

    Panel2 = named<QFrame>(this, "Panel2");
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setGeometry(0, 0, 554, 32);
    DriveComboBox1 = named<controls::TDriveComboBox>(Panel2, "DriveComboBox1");
    DriveComboBox1->setGeometry(4, 5, 241, 22);

    FileListBox1 = named<controls::TFileListBox>(this, "FileListBox1");
    FileListBox1->setGeometry(4, 282, 546, 126);
    DirectoryListBox = named<controls::TDirectoryListBox>(this, "DirectoryListBox");
    DirectoryListBox->setGeometry(4, 36, 241, 241);
    DirectoryListBox->setFileList(FileListBox1);
    // The dialog starts in the process's current directory. That directory becomes DestinationDir
    // once setWindows is called with a main window.
    DirectoryListBox->setDirectory(QDir::currentPath());
    ListView = named<QListWidget>(this, "ListView");
    ListView->setGeometry(249, 36, 301, 241);
    ListView->setViewMode(QListView::ListMode);
    ListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListView->setSortingEnabled(false);  // the order is CompareDirectoryItems'
    ListView->setIconSize(QSize(16, 16));  // list style: the small icons

    Panel1 = named<QFrame>(this, "Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(0, 412, 554, 41);
    Panel1Caption = named<QLabel>(Panel1, "Panel1Caption");
    Panel1Caption->setGeometry(334, 12, 128, 16);
    Panel1Caption->setAlignment(Qt::AlignCenter);
    Button1 = named<QPushButton>(Panel1, "Button1", QStringLiteral("Create directory"));
    Button1->setGeometry(6, 8, 120, 26);
    neuesverz = named<QLineEdit>(Panel1, "neuesverz");
    neuesverz->setGeometry(132, 10, 196, 22);
    // Stays hidden until "Create directory" is clicked.
    neuesverz->hide();
    Button2 = named<QPushButton>(Panel1, "Button2", QStringLiteral("Close"));
    Button2->setGeometry(468, 8, 80, 26);
    for (QPushButton* b : {Button1, Button2})
        b->setAutoDefault(false);  // Enter in the name edit creates; it must not close

    FormAutoSize1 = new controls::TFormAutoSize(this, 453, true);

    connect(DirectoryListBox, &controls::TDirectoryListBox::OnChange, this,
            &Tdestinationwin::DirectoryListBoxChange);
    connect(ListView, &QListWidget::itemDoubleClicked, this, &Tdestinationwin::ListViewDblClick);
    connect(Button1, &QPushButton::clicked, this, &Tdestinationwin::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tdestinationwin::Button2Click);
    neuesverz->installEventFilter(this);
    // The initial setDirectory happens before OnChange is connected, so the first filling must be
    // done explicitly here.
    FormCreate();
}

void Tdestinationwin::setWindows(TForm1* form, Tcopywin* copy)
{
    // Either pointer may be null. Without a main window, Close only ends the dialog.
    form_ = form;
    copy_ = copy;
    if (form_) {
        form_->DestinationDir = DirectoryListBox->Directory();
        form_->showDestinationDir();
    }
}

void Tdestinationwin::FormCreate()
{
    FillDirectoryList(DirectoryListBox->Directory());
}

void Tdestinationwin::FormShow()
{
    // Refreshed on every showing, so directories made or removed elsewhere since the last opening
    // appear.
    DirectoryListBox->Update();
    FileListBox1->Update();
}

void Tdestinationwin::showEvent(QShowEvent* event)
{
    controls::TModalDialog::showEvent(event);
    FormShow();
}

void Tdestinationwin::DirectoryListBoxChange()
{
    FillDirectoryList(DirectoryListBox->Directory());
}

void Tdestinationwin::FillDirectoryList(const QString& directory)
{
    ListView->clear();
    // Only the exact string "/" counts as the root; a path such as "/home" keeps "." and "..".
    const bool root = directory == QLatin1String("/");
    QDir dir(directory);
    // Hidden and system directories are included. "." and ".." come from QDir itself, and the list
    // is left unsorted because the sort below decides the order.
    const QStringList names = dir.entryList(
        QDir::AllDirs | QDir::Hidden | QDir::System, QDir::Unsorted);
    static const QFileIconProvider icons;
    const QIcon folder = icons.icon(QFileIconProvider::Folder);
    const QIcon parent = style()->standardIcon(QStyle::SP_FileDialogToParent);
    QList<QListWidgetItem*> items;
    for (const QString& name : names) {
        const bool up = name == QLatin1String("..");
        // "/" is a root: like a drive root it lists neither "." nor "..".
        if (root && (up || name == QLatin1String(".")))
            continue;
        auto* item = new QListWidgetItem(up ? parent : folder, name);
        item->setData(kIconRole, up ? kParentIcon : kFolderIcon);
        items << item;
    }
    // The comparator yields a strict order as long as CompareDirectoryKeys returns negative only
    // for a before b.
    std::stable_sort(items.begin(), items.end(), [](QListWidgetItem* a, QListWidgetItem* b) {
        return CompareDirectoryKeys(sortKey(a), sortKey(b)) < 0;
    });
    // Items are added only after sorting. ListView's own sorting is off, so this order is what the
    // user sees.
    for (QListWidgetItem* item : items)
        ListView->addItem(item);
}

QStringList Tdestinationwin::directoryItems() const
{
    return itemTexts(ListView);
}

void Tdestinationwin::ListViewDblClick()
{
    // The action uses the first selected row in list order, not necessarily the row that was
    // double-clicked; with several rows selected, the topmost one wins. With no selection, nothing
    // happens.
    int first = -1;
    for (int i = 0; i < ListView->count() && first < 0; ++i) {
        if (ListView->item(i)->isSelected())
            first = i;
    }
    if (first < 0)
        return;
    const QString entry = ListView->item(first)->text();
    const QString base = platform::withTrailingSlash(DirectoryListBox->Directory());
    // The caption first shows the entry name. If the entry is no longer a directory, that name
    // stays and the directory does not change.
    Panel1Caption->setText(entry);
    // ".." is accepted without a filesystem check; any other entry must still exist as a
    // directory.
    if (entry == QLatin1String("..") || QFileInfo(base + entry).isDir()) {
        Panel1Caption->setText(QStringLiteral("Directory"));
        DirectoryListBox->setDirectory(base + entry);
    }
}

void Tdestinationwin::Button1Click()
{
    neuesverz->show();
    neuesverz->setFocus();
}

void Tdestinationwin::neuesverzEnter()
{
    const platform::AskingWindow asking(this);
    const QString name = neuesverz->text();
    neuesverz->hide();  // in any case; the text stays for the next use
    if (name.isEmpty())
        return;
    // A name that isSingleDirectoryEntry refuses gets an "ERROR" box with the single-entry rule,
    // and nothing is created.
    if (!generator::isSingleDirectoryEntry(name)) {
        platform::MessageBox(
            QStringLiteral("The directory name \"") + name + QStringLiteral("\" is not allowed !\r")
                + generator::messages::singleEntryRule(QStringLiteral("A directory name")),
            QStringLiteral("ERROR"), platform::MB_OK);
        return;
    }
    const QString directory = DirectoryListBox->Directory();
    // A failed mkdir, for example because the name already exists, is silent. On success the
    // dialog moves into the new directory.
    if (QDir(directory).mkdir(name))
        DirectoryListBox->setDirectory(platform::withTrailingSlash(directory) + name);
}

void Tdestinationwin::closeEvent(QCloseEvent* event)
{
    // Whoever sent the request (the version-2 close box, or a window manager's own on version
    // 3), it is "Close"; a copy that runs keeps its destination.
    event->ignore();
    if (!(copy_ && copy_->copyRunning()))
        Button2Click();
}

void Tdestinationwin::Button2Click()
{
    // done(1) comes first, and the directory is then published. DestinationDir, the main window's
    // display and the copy window's Label3 text and tooltip all receive the same path.
    done(1);
    if (!form_)
        return;
    form_->DestinationDir = DirectoryListBox->Directory();
    form_->showDestinationDir();
    if (copy_) {
        copy_->Label3->setText(form_->DestinationDir);
        copy_->Label3->setToolTip(form_->DestinationDir);
    }
}

bool Tdestinationwin::eventFilter(QObject* watched, QEvent* event)
{
    // Both Return and the keypad Enter create the directory and are consumed there. All other keys
    // and widgets go to the base filter.
    if (watched == neuesverz && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            neuesverzEnter();
            return true;
        }
    }
    return controls::TModalDialog::eventFilter(watched, event);
}

}  // namespace windows
