// The picture directory and the thumbnail list: the linked drive, directory and file lists, the
// thumbnail loader with its cancel protocol, ticking and removing entries, the folder picker and
// the deletion of all found jpg or html files.
#include "windows/TForm1.h"

#include "platform/Events.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "windows/ThumbnailReader.h"
#include "windows/controls/DirectoryLists.h"
#include "windows/controls/TRadioGroup.h"
#include "windows/controls/TrectLabel.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QAction>
#include <QMenu>

namespace windows {
namespace {
constexpr int kMostThumbnails = 500;
// Pending events run after every second thumbnail (after the 1st, 3rd, 5th ...), and after every
// second picture that gives none, so a run of unreadable files does not hold the window still.
constexpr int kThumbnailsPerPump = 2;
constexpr int kDeletionsPerPump = 10;

const char* const kTooManyPictures =
    "Found more than 500 pictures !\rOnly 500 pictures were going to be taken for the gallery !";
const char* const kDeletePictures =
    "Do you really want to delete all found JPG files ?\rHit \"OK\", if you want to delete found "
    "all JPG files, else hit \"Cancel\"";
const char* const kDeletePages =
    "Do you really want to delete all found html files ?\rHit \"OK\", if you want to delete found "
    "all html files, else hit \"Cancel\"";

// The decoding scale of the base size chosen for the thumbnail list: 100 %, 50 %, 25 %.
int baseSizeDenominator(int itemIndex)
{
    switch (itemIndex) {
    case 0: return 1;
    case 2: return 4;
    default: return 2;
    }
}

QString asciiUpper(QString text)
{
    for (QChar& c : text) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    }
    return text;
}

QString picturesFoundText(int count)
{
    return QString::number(count) + QStringLiteral(" jpg pictures found");
}
}  // namespace

QString TForm1::GetPictureDir() const
{
    return platform::withTrailingSlash(DirectoryListBox1->Directory());
}

void TForm1::DriveComboBox1Change()
{
    ThumbnailLoading = false;
    thumbnail->show();
}

void TForm1::DirectoryListBox1Click()
{
    thumbnail->show();
}

void TForm1::DirectoryListBox1Change()
{
    PictureDirectory = DirectoryListBox1->Directory();
    Label5->setText(QStringLiteral("0"));
    DirectoryListBox2->setDirectory(PictureDirectory);
    DirectoryListBox3->setDirectory(PictureDirectory);
    RefreshDirectoryLevels();
    ComputeDestinationPaths();
    ThumbnailLoading = false;
    thumbnail->show();
    showthumbnailsClick();
}

void TForm1::FileListBox1Change()
{
    showListedPictureCount(FileListBox1->count());
    thumbnail->show();
    Button23->setEnabled(FileListBox1->count() > 0);
}

void TForm1::showListStates()
{
    Button23->setEnabled(FileListBox1->count() > 0);
    Button16->setEnabled(FileListBox2->count() > 0);
    showSortingListFound(FileListBox3->count() > 0);
    showListedPictureCount(FileListBox1->count());
}

void TForm1::showSortingListFound(bool found)
{
    sortinglistindicator->setVisible(found);
}

void TForm1::showListedPictureCount(int)
{
    // The thumbnail loader counts what it shows.
    Label4->setText(QStringLiteral("0"));
}

void TForm1::FileListBox2Change()
{
    ThumbnailLoading = false;
    thumbnail->show();
    Button16->setEnabled(FileListBox2->count() > 0);
}

void TForm1::FileListBox3Change()
{
    // Only the indicator: the list is re-read after a save during a run, whose page count stands.
    showSortingListFound(FileListBox3->count() > 0);
}

void TForm1::Button29Click()
{
    // The entries already listed are loaded again (a new base size takes effect); the
    // directory itself is not read again.
    if (!ThumbnailLoading)
        DirectoryListBox1Change();
}

void TForm1::FitThumbnailToCell()
{
    VisiblePictureSize = generator::ComputeVisiblePictureSize(
        Image1->width(), Image1->height(), ThumbnailCellWidth, ThumbnailCellHeight);
}

void TForm1::showthumbnailsClick()
{
    if (ThumbnailLoading) {
        ThumbnailLoading = false;  // the running load stops at its next look
        return;
    }
    if (FileListBox1->count() > kMostThumbnails)
        platform::MessageBox(QString::fromLatin1(kTooManyPictures), QStringLiteral("ERROR"),
                             platform::MB_OK);
    ThumbnailCount = 0;
    ImageList1.clear();
    ImageList1Size = QSize(ThumbnailCellWidth, ThumbnailCellHeight);
    ListView1->clear();
    if (FileListBox1->count() > 0) {
        const QString dir = platform::withTrailingSlash(FileListBox1->Directory());
        const QSize cell(ThumbnailCellWidth, ThumbnailCellHeight);
        // The entries as listed now; a pump below may re-read the list, but then it has also
        // cleared the flag, and this load ends at its next look.
        const QStringList names = FileListBox1->Items();
        ThumbnailReader reader(dir, names, baseSizeDenominator(basesize->ItemIndex()), cell);
        ThumbnailLoading = true;
        const int perPump = thumbnailsPerPump();
        int failed = 0;  // pictures that gave no thumbnail, counted for the pump alone
        // By index, and the flag is looked at right after every pump: a directory change inside
        // the pump has cleared and refilled the lists, and this load must not touch them again.
        for (int i = 0; i < names.size(); ++i) {
            if (!ThumbnailLoading)
                break;
            VisiblePictureSize.Width2 = ThumbnailCellWidth;
            VisiblePictureSize.Height2 = ThumbnailCellHeight;
            const std::optional<ThumbnailSource> source = reader.take(i);
            bool pump = false;
            if (source) {
                Image1->resize(source->decodedSize);
                FitThumbnailToCell();
                ImageList1.append(QPixmap::fromImage(source->cell));
                auto* entry = new QListWidgetItem(QIcon(ImageList1.constLast()), names.at(i),
                                                  ListView1);
                entry->setFlags(thumbnailFlags());
                entry->setCheckState(Qt::Unchecked);
                entry->setData(Qt::UserRole, ThumbnailCount);
                // Counted before the pump, so a load that starts inside it keeps its own count.
                pump = ThumbnailCount % perPump == 0;
                ++ThumbnailCount;
                showThumbnailProgress();
            } else {
                pump = failed++ % perPump == 0;
            }
            if (pump) {
                platform::processPendingEvents();
                if (!ThumbnailLoading)
                    break;
            }
            if (!ThumbnailLoading || ThumbnailCount >= kMostThumbnails)
                break;
        }
    }
    ThumbnailLoading = false;
    showThumbnailTotal();
}

int TForm1::thumbnailsPerPump() const
{
    return kThumbnailsPerPump;
}

Qt::ItemFlags TForm1::thumbnailFlags() const
{
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}

void TForm1::showThumbnailProgress()
{
    Label4->setText(QStringLiteral("0"));
    Label50->setText(picturesFoundText(ListView1->count()));
}

void TForm1::showThumbnailTotal()
{
    Label50->setText(picturesFoundText(ListView1->count()));
}

void TForm1::ToolButton6Click()
{
    platform::FileDialogRequest request;
    request.mode = platform::FileDialogMode::Directory;
    request.title = QStringLiteral("Please select a directory with your pictures !");
    request.directory = QStringLiteral("/");
    const QString chosen = platform::runFileDialog(request);
    if (chosen.isEmpty())
        return;
    // The drive box follows the directory list; the directory change reloads the thumbnails.
    DirectoryListBox1->setDirectory(chosen);
}

void TForm1::ToolButton4Click()
{
    if (ListView1->count() == 0)
        return;
    ListView1->clearSelection();
    ListView1->setFocus();
    for (int i = 0; i < ListView1->count(); ++i) {
        ListView1->item(i)->setSelected(false);
        ListView1->item(i)->setCheckState(Qt::Checked);
    }
    ListView1->viewport()->update();
}

void TForm1::ToolButton5Click()
{
    if (ListView1->count() == 0)
        return;
    ListView1->setFocus();
    ListView1->clearSelection();
    for (int i = 0; i < ListView1->count(); ++i)
        ListView1->item(i)->setCheckState(Qt::Unchecked);
    ListView1->viewport()->update();
}

void TForm1::Deleteentry1Click()
{
    const QList<QListWidgetItem*> selected = ListView1->selectedItems();
    if (selected.isEmpty())
        return;
    // Its cell stays in ImageList1, so the other items keep their pictures.
    delete ListView1->takeItem(ListView1->row(selected.constFirst()));
    ListView1->viewport()->update();
    Label1->setText(QString::number(ListView1->count()));
}

void TForm1::Button23Click()
{
    deleteFoundFiles(true);
}

void TForm1::Button16Click()
{
    deleteFoundFiles(false);
}

void TForm1::deleteFoundFiles(bool pictures)
{
    // A deletion inside a run would unlock the window in the middle of it.
    if (CreationRunning || Generator.RunActive || MainWindowLocked)
        return;
    const QString question = QString::fromLatin1(pictures ? kDeletePictures : kDeletePages);
    if (platform::MessageBox(question, QStringLiteral("info"), platform::MB_OKCANCEL)
        != platform::IDOK)
        return;
    if (pictures)
        ThumbnailLoading = false;
    QPushButton* own = pictures ? Button23 : Button16;
    Button3->setEnabled(false);
    own->setEnabled(false);
    LockMainWindow();
    ShowBusyPanels();
    const QString dir = GetPictureDir();
    const QString extension = pictures ? QStringLiteral(".JPG") : QStringLiteral(".HTML");
    // The names are taken first: the pumps below may re-read the list.
    const QStringList names = (pictures ? FileListBox1 : FileListBox2)->Items();
    for (int i = 0; i < names.size(); ++i) {
        const QString& name = names.at(i);
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        if (dot >= 0 && asciiUpper(name.mid(dot)) == extension) {
            // A link is removed as a link; its target is never touched. There are no
            // attributes to reset: the directory's permissions decide, and a failure is skipped.
            QFile::remove(dir + name);
        }
        if (i % kDeletionsPerPump == 0) {
            Panel5->setText(QStringLiteral("Deleted ") + QString::number(i + 1)
                            + QStringLiteral(" files"));
            platform::processPendingEvents();
        }
    }
    FileListBox1->Update();
    FileListBox2->Update();
    DirectoryListBox1->Update();
    Button3->setEnabled(true);
    HideBusyPanels();
    Panel5->setText(QStringLiteral("Working ! Please wait !"));
    UnlockMainWindow();
}

void TForm1::connectPictureHandlers()
{
    connect(DriveComboBox1, &controls::TDriveComboBox::OnChange, this,
            &TForm1::DriveComboBox1Change);
    connect(DirectoryListBox1, &controls::TDirectoryListBox::OnClick, this,
            &TForm1::DirectoryListBox1Click);
    connect(DirectoryListBox1, &controls::TDirectoryListBox::OnChange, this,
            &TForm1::DirectoryListBox1Change);
    connect(FileListBox1, &controls::TFileListBox::OnChange, this, &TForm1::FileListBox1Change);
    connect(FileListBox2, &controls::TFileListBox::OnChange, this, &TForm1::FileListBox2Change);
    connect(FileListBox3, &controls::TFileListBox::OnChange, this, &TForm1::FileListBox3Change);
    connect(Button29, &QPushButton::clicked, this, &TForm1::Button29Click);
    connect(showthumbnails, &QPushButton::clicked, this, &TForm1::showthumbnailsClick);
    connect(ToolButton6, &QToolButton::clicked, this, &TForm1::ToolButton6Click);
    connect(ToolButton4, &QToolButton::clicked, this, &TForm1::ToolButton4Click);
    connect(ToolButton5, &QToolButton::clicked, this, &TForm1::ToolButton5Click);
    connect(Deleteentry1, &QAction::triggered, this, &TForm1::Deleteentry1Click);
    connect(ListView1, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PopupMenu1->popup(ListView1->viewport()->mapToGlobal(at));
    });
}

}  // namespace windows
