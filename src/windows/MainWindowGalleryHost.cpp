#include "windows/MainWindowGalleryHost.h"

#include "generator/ExternalPrograms.h"
#include "generator/GalleryRun.h"
#include "generator/NeededFiles.h"
#include "windows/ProgramOptions.h"
#include "windows/ProgramWindows.h"
#include "windows/TCreationWindow.h"
#include "windows/TForm1.h"
#include "windows/Tfilelistwindow.h"
#include "windows/controls/DirectoryLists.h"
#include "windows/controls/TMyLed.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace windows {
namespace {
// Reads the list for `directory`, once: a new directory is read on the move.
void reread(controls::TFileListBox* list, const QString& directory)
{
    const QString before = list->Directory();
    list->setDirectory(directory);
    if (list->Directory() == before)
        list->Update();
}

void fillList(QListWidget* list, const QStringList& items)
{
    list->clear();
    list->addItems(items);
}
}  // namespace

MainWindowGalleryHost::MainWindowGalleryHost(const ProgramWindows& windows,
                                             const ProgramOptions& options)
    : windows_(windows), options_(options)
{
}

options::GalleryOptions MainWindowGalleryHost::currentOptions()
{
    return options_.current();
}

QString MainWindowGalleryHost::templateFile()
{
    return windows_.Form1->TemplateFile;
}

QString MainWindowGalleryHost::pictureDirectory()
{
    return windows_.Form1->PictureDirectory;
}

QStringList MainWindowGalleryHost::tickedPictures()
{
    QStringList ticked;
    const QListWidget* list = windows_.Form1->ListView1;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        if (item->checkState() == Qt::Checked)
            ticked << item->text();
    }
    return ticked;
}

void MainWindowGalleryHost::SaveAdditionalOptions()
{
    windows_.Form1->SaveAdditionalOptions();
}

QStringList MainWindowGalleryHost::FillSortingListChoices()
{
    controls::TFileListBox* lists = windows_.Form1->FileListBox3;
    reread(lists, windows_.Form1->PictureDirectory);
    return lists->Items();
}

void MainWindowGalleryHost::ShowBusyPanels() { windows_.Form1->ShowBusyPanels(); }
void MainWindowGalleryHost::HideBusyPanels() { windows_.Form1->HideBusyPanels(); }
void MainWindowGalleryHost::LockMainWindow() { windows_.Form1->LockMainWindow(); }
void MainWindowGalleryHost::UnlockMainWindow() { windows_.Form1->UnlockMainWindow(); }

void MainWindowGalleryHost::ShowScanResult(const QStringList& protocol,
                                           const std::array<bool, 4>& hidden)
{
    TForm1& form = *windows_.Form1;
    form.protocolmemo->setPlainText(protocol.join(QLatin1Char('\n')));
    form.Panel3->show();
    form.Panel3->raise();
    const Tfilelistwindow& list = *windows_.filelistwindow;
    controls::TMyLed* lamps[] = {list.MyLed1, list.MyLed2, list.MyLed3, list.MyLed4};
    for (size_t i = 0; i < hidden.size(); ++i)
        lamps[i]->setOnOff(hidden[i]);
}

void MainWindowGalleryHost::RefreshHtmlFileList()
{
    controls::TFileListBox* pages = windows_.Form1->FileListBox2;
    reread(pages, windows_.Form1->PictureDirectory);
}

QStringList MainWindowGalleryHost::ReloadNeededFiles()
{
    const QStringList names = generator::LoadNeededFiles(windows_.Form1->TemplateFile);
    fillList(windows_.Form1->neededfiles, names);
    return names;
}

generator::DestinationPaths MainWindowGalleryHost::UpdateDirectoryLevels()
{
    TForm1& form = *windows_.Form1;
    form.Levels.UpdateDirectoryLevels(form.PictureDirectory,
                                      options_.current().Thumbnailer.ThumbnailDirName);
    return form.Levels.paths();
}

void MainWindowGalleryHost::ShowPagePlan(const generator::PagePlan& plan)
{
    windows_.Form1->Label4->setText(QString::number(plan.PageCount));
}

int MainWindowGalleryHost::ShowSortingListWindow(QStringList&, int, const QString&)
{
    // The sorting-list window cannot edit the list yet: the run goes on with the ticked
    // pictures in their order, as "Proceed" would.
    return generator::kModalOk;
}

void MainWindowGalleryHost::SetCreateButtonCaption(const QString& caption)
{
    windows_.Form1->Button3->setText(caption);
}

void MainWindowGalleryHost::SetPageProgress(qint64 pageBeingMade)
{
    windows_.Form1->Label5->setText(QString::number(pageBeingMade));
}

void MainWindowGalleryHost::SetRunStartTime(const QString& time)
{
    windows_.Form1->Panel6->setText(time);
}

void MainWindowGalleryHost::SetLastPageTime(const QString& time)
{
    windows_.Form1->Panel5->setText(time);
}

void MainWindowGalleryHost::ShowStartNumber(qint64 startNumber)
{
    windows_.Form1->ShowStartNumber(startNumber);
}

void MainWindowGalleryHost::UncheckCreateThumbnails()
{
    windows_.Form1->createthumbnails->setChecked(false);
}

void MainWindowGalleryHost::MakeThumbnails(const QString& pictureDir, const QStringList& pictures)
{
    TCreationWindow* busy = windows_.CreationWindow.get();
    generator::ThumbnailerWaitHooks hooks;
    hooks.showCreationWindow = [busy](bool visible) {
        busy->setVisible(visible);
        if (visible)
            busy->Timer1->start();
        else
            busy->Timer1->stop();
    };
    generator::MakeThumbnails(pictureDir, pictures, hooks);
}

void MainWindowGalleryHost::CopyNeededFiles(const QStringList& neededFiles, const QString& pagesDir)
{
    generator::CopyNeededFiles(neededFiles, windows_.Form1->TemplateFile, pagesDir);
}

void MainWindowGalleryHost::ShowInBrowser(const QString& page)
{
    generator::ShowInBrowser(page, options_.current().Additional.Browser);
}

}  // namespace windows
