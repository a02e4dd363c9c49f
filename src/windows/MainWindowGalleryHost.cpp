#include "windows/MainWindowGalleryHost.h"

#include "generator/ExternalPrograms.h"
#include "generator/GalleryRun.h"
#include "generator/NeededFiles.h"
#include "windows/ProgramOptions.h"
#include "windows/ProgramWindows.h"
#include "windows/TCreationWindow.h"
#include "windows/TForm1.h"
#include "windows/Tfilelistwindow.h"
#include "windows/controls/TMyLed.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace windows {
namespace {
QStringList filesOf(const QString& directory, const QString& pattern)
{
    if (directory.isEmpty())
        return {};
    return QDir(directory).entryList({pattern}, QDir::Files, QDir::Name);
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
    windows_.filelistwindow->RefreshSortingListFiles = [this] { refreshSortingListFiles(); };
}

MainWindowGalleryHost::~MainWindowGalleryHost()
{
    windows_.filelistwindow->RefreshSortingListFiles = {};
    windows_.filelistwindow->BuildPageList = {};
}

QStringList MainWindowGalleryHost::refreshSortingListFiles()
{
    const QStringList lists = filesOf(windows_.Form1->PictureDirectory, QStringLiteral("*.vulist"));
    fillList(windows_.Form1->FileListBox3, lists);
    return lists;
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
    const QStringList lists = refreshSortingListFiles();
    windows_.filelistwindow->SetSortingListChoices(lists);
    return lists;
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
    fillList(windows_.Form1->FileListBox2,
             filesOf(windows_.Form1->PictureDirectory, QStringLiteral("*.html")));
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
    windows_.filelistwindow->ShowPagePlan(plan);
    windows_.Form1->Label4->setText(QString::number(plan.PageCount));
}

int MainWindowGalleryHost::ShowSortingListWindow(QStringList& pictures, int picturesPerPage,
                                                 const QString& sortingListDir)
{
    Tfilelistwindow& window = *windows_.filelistwindow;
    window.SetPictureList(pictures);
    window.PicturesPerPage = picturesPerPage;
    window.SortingListDir = sortingListDir;
    window.Timer1->start();
    // The plan follows the list whenever its number of entries changes.
    const generator::GeneratorState& state = windows_.Form1->Generator;
    window.BuildPageList = [this, &window, &state] {
        ShowPagePlan(generator::BuildPageList(state.engine.counts(), window.Dateiliste->count(),
                                              state.StartNumber,
                                              generator::pageNamingOf(options_.current())));
    };
    const int result = window.exec();
    window.BuildPageList = {};
    pictures = window.PictureList();
    return result == generator::kModalOk ? generator::kModalOk : generator::kModalCancel;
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
