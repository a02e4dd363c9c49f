/*
 * Provides a file list, a directory list and a drive box that are linked together like a file
 * picker. The drive box, once given a directory list, steers it and follows it. The directory list
 * passes each new directory to its file list and then emits OnChange. The drive box listens to
 * that signal and shows the matching drive without emitting its own change. While the file list
 * refills, it holds back its row signal and emits once afterwards.
 */
#include "windows/controls/DirectoryLists.h"

#include "platform/FileLists.h"
#include "platform/Paths.h"

#include <QFileInfo>
#include <QStorageInfo>
#include <QStyle>

#include <algorithm>

namespace controls {

// --- File list.

TFileListBox::TFileListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Row changes during Update's refill are not reported; Update emits once after it.
    connect(this, &QListWidget::currentRowChanged, this, [this] {
        if (!reading_)
            emit OnChange();
    });
}

void TFileListBox::setDirectory(const QString& directory)
{
    const QString normalised = platform::normalisedDirectory(directory);
    // A directory equal to the current one after normalising is not reread; Update forces a
    // reread.
    if (normalised == directory_)
        return;
    directory_ = normalised;
    Update();
}

void TFileListBox::Update()
{
    reading_ = true;
    clear();
    addItems(platform::listFiles(directory_, mask_));
    reading_ = false;
    emit OnChange();
}

QStringList TFileListBox::Items() const
{
    QStringList names;
    names.reserve(count());
    for (int i = 0; i < count(); ++i)
        names << item(i)->text();
    return names;
}

// --- Directory list.

TDirectoryListBox::TDirectoryListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, [this] { emit OnClick(); });
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // Entered after the mouse handler has finished: the entries are rebuilt on the way.
        const QString target = item->data(Qt::UserRole).toString();
        QMetaObject::invokeMethod(this, [this, target] { enter(target); }, Qt::QueuedConnection);
    });
}

bool TDirectoryListBox::setDirectory(const QString& directory)
{
    const QString normalised = platform::normalisedDirectory(directory);
    // Empty or non-directory paths return false and leave the lists as they were; the same
    // directory returns true without a refill or a signal.
    if (normalised.isEmpty() || !QFileInfo(normalised).isDir())
        return false;
    if (normalised == directory_)
        return true;
    directory_ = normalised;
    fill();
    if (fileList_)
        fileList_->setDirectory(directory_);
    emit OnChange();
    return true;
}

void TDirectoryListBox::Update()
{
    fill();
    emit OnChange();
}

void TDirectoryListBox::enter(const QString& directory)
{
    setDirectory(directory);
}

void TDirectoryListBox::fill()
{
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirIcon);
    // The chain from the root down to the directory, then its subdirectories one step in.
    QStringList chain;
    // Walks up through QFileInfo::path to the root, or until path() stops changing. Example:
    // /home/u gives /, /home, /home/u, indented two spaces per level.
    for (QString d = directory_; !d.isEmpty();) {
        chain.prepend(d);
        if (d == QLatin1String("/"))
            break;
        const QString parent = QFileInfo(d).path();
        d = parent == d ? QString() : parent;
    }
    int depth = 0;
    for (const QString& d : chain) {
        const QString name = d == QLatin1String("/") ? d : QFileInfo(d).fileName();
        auto* item = new QListWidgetItem(open, QString(depth * 2, QLatin1Char(' ')) + name, this);
        item->setData(Qt::UserRole, d);
        ++depth;
    }
    // The current item is the directory itself, the last of the chain; with an empty chain
    // item(-1) is null and nothing is selected.
    if (QListWidgetItem* current = item(count() - 1))
        setCurrentItem(current);
    const QString base = platform::withTrailingSlash(directory_);
    // Subdirectories sit one level deeper than the directory and carry full paths for entering.
    for (const QString& sub : platform::listSubdirectories(directory_)) {
        auto* item = new QListWidgetItem(closed, QString(depth * 2, QLatin1Char(' ')) + sub, this);
        item->setData(Qt::UserRole, base + sub);
    }
}

// --- Drive box.

QStringList mountedDrives()
{
    // The root comes first, then each other valid, ready mount once, sorted with fileNameLess.
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (volume.isValid() && volume.isReady() && root != QLatin1String("/") && !roots.contains(root))
            roots << root;
    }
    std::sort(roots.begin(), roots.end(), platform::fileNameLess);
    roots.prepend(QStringLiteral("/"));
    return roots;
}

TDriveComboBox::TDriveComboBox(QWidget* parent) : QComboBox(parent)
{
    addItems(mountedDrives());
    connect(this, &QComboBox::activated, this, [this](int index) { setDrive(itemText(index)); });
}

void TDriveComboBox::setDirList(TDirectoryListBox* list)
{
    dirList_ = list;
    if (!list)
        return;
    showDriveOf(list->Directory());
    // Connected before any handler of the window, so the box shows the drive first.
    connect(list, &TDirectoryListBox::OnChange, this, [this] { showDriveOf(dirList_->Directory()); });
}

void TDriveComboBox::setDrive(const QString& root)
{
    // With a linked list, the drive changes only if that list accepts the root; a refused root
    // changes nothing and emits nothing.
    if (dirList_ && !dirList_->setDirectory(root))
        return;
    showDriveOf(root);
    emit OnChange();
}

void TDriveComboBox::showDriveOf(const QString& directory)
{
    // The longest drive root the directory lies on.
    int best = 0;
    for (int i = 1; i < count(); ++i) {
        const QString root = itemText(i);
        if ((directory == root || directory.startsWith(root + QLatin1Char('/')))
            && root.size() > itemText(best).size())
            best = i;
    }
    // Blocked so that setting the index fires none of the box's own signals.
    const QSignalBlocker quiet(this);
    setCurrentIndex(best);
}

}  // namespace controls
