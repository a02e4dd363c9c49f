// Copying the ticked pictures to a destination directory: the two tool buttons that open the
// destination and copy windows, and the label that shows the destination.
#include "windows/TForm1.h"

#include "windows/MainWindowLook.h"
#include "windows/ProgramWindows.h"
#include "windows/Tcopywin.h"
#include "windows/Tdestinationwin.h"
#include "windows/Tfilelistwindow.h"
#include "windows/controls/DirectoryLists.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

namespace windows {

void TForm1::buildCopyControls()
{
    // Beside the tool buttons, over the free end of the tool bar: the caption says that the
    // path below it is where the copy goes, not the picture directory.
    Label49 = look::caption(thumbnail, "Label49", texts_.destinationCaption, 262, 22, 293);
    Label48 = look::caption(thumbnail, "Label48", QString(), 262, 38, 293);
    // A point smaller, so that the longer caption fits the free end of the tool bar.
    QFont small = Label49->font();
    small.setPointSizeF(small.pointSizeF() - 1);
    Label49->setFont(small);
    for (QLabel* label : {Label49, Label48})
        label->raise();
}

void TForm1::showDestinationDir()
{
    Label48->setText(DestinationDir);
    Label48->setToolTip(DestinationDir);
}

QStringList TForm1::checkedPictures() const
{
    QStringList checked;
    for (int i = 0; i < ListView1->count(); ++i) {
        const QListWidgetItem* item = ListView1->item(i);
        if (item->checkState() == Qt::Checked)
            checked << item->text();
    }
    return checked;
}

void TForm1::ToolButton1Click()
{
    if (windows_)
        windows_->destinationwin->exec();
}

void TForm1::ToolButton2Click()
{
    if (!windows_)
        return;
    // BuildPictureList: the sorting-list window's list of the run holds the ticked pictures
    // (in its order), and the copy works on that list.
    Tfilelistwindow* sorting = windows_->filelistwindow.get();
    sorting->SetPictureList(checkedPictures());
    Tcopywin* copy = windows_->copywin.get();
    copy->Dateiliste = sorting->PictureList();
    copy->exec();
    takeDestinationAfterCopy(*copy);
}

void TForm1::takeDestinationAfterCopy(const Tcopywin& copy)
{
    // Only to a directory that (still) exists: the list refuses any other, and it stays.
    const QString after = copy.UseDestinationAfterCopy;
    if (!after.isEmpty() && QFileInfo(after).isDir())
        DirectoryListBox1->setDirectory(after);
}

void TForm1::connectCopyHandlers()
{
    connect(ToolButton1, &QToolButton::clicked, this, &TForm1::ToolButton1Click);
    connect(ToolButton2, &QToolButton::clicked, this, &TForm1::ToolButton2Click);
}

}  // namespace windows
