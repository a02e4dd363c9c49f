/*
 * Serves a gallery run from the program's windows. The getters read the main window's fields and
 * the option values, and the run's requests and events go to the sorting-list window, the busy
 * window and the run display. Construction makes the sorting-list window's refresh reread the main
 * window's sorting-list box. Destruction clears that callback and the page-list one, so the window
 * no longer calls into this host. While the sorting-list window is open, each change in its entry
 * count rebuilds and shows the page plan.
 */
#include "windows/MainWindowGalleryHost.h"

#include "generator/ExternalPrograms.h"
#include "generator/GalleryRun.h"
#include "windows/ProgramOptions.h"
#include "windows/ProgramWindows.h"
#include "windows/TCreationWindow.h"
#include "windows/TForm1.h"
#include "windows/Tfilelistwindow.h"

#include <QLabel>
#include <QListWidget>
#include <QTimer>

namespace windows {

MainWindowGalleryHost::MainWindowGalleryHost(const ProgramWindows& windows,
                                             const ProgramOptions& options)
    : windows_(windows), options_(options), runDisplay_(*windows.Form1)
{
    windows_.filelistwindow->RefreshSortingListFiles = [this] {
        rereadFileList(windows_.Form1->FileListBox3, windows_.Form1->PictureDirectory);
    };
}

MainWindowGalleryHost::~MainWindowGalleryHost()
{
    windows_.filelistwindow->RefreshSortingListFiles = {};
    windows_.filelistwindow->BuildPageList = {};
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
    return windows_.Form1->checkedPictures();
}

void MainWindowGalleryHost::ShowPagePlan(const generator::PagePlan& plan)
{
    windows_.filelistwindow->ShowPagePlan(plan);
    // Label4 takes the page count of every plan shown here, whether it comes from the sorting-list
    // window or from a run event.
    windows_.Form1->Label4->setText(QString::number(plan.PageCount));
}

int MainWindowGalleryHost::ShowSortingListWindow(QStringList& pictures, int picturesPerPage,
                                                 const QString& sortingListDir)
{
    Tfilelistwindow& window = *windows_.filelistwindow;
    window.SetPictureList(pictures);
    window.PicturesPerPage = picturesPerPage;
    window.SortingListDir = sortingListDir;
    // The timer is started before the modal loop begins, so it runs while the window is open.
    window.Timer1->start();
    // The plan follows the list whenever its number of entries changes.
    const generator::GeneratorState& state = windows_.Form1->Generator;
    // The callback holds references to the window and the generator state, and it is cleared as
    // soon as exec returns, so it only runs while the window is shown.
    window.BuildPageList = [this, &window, &state] {
        ShowPagePlan(generator::BuildPageList(state.engine.counts(), window.Dateiliste->count(),
                                              state.StartNumber,
                                              generator::pageNamingOf(options_.current())));
    };
    const int result = window.exec();
    window.BuildPageList = {};
    // The list is copied back whatever the result, so the caller gets the window's list even after
    // a cancel.
    pictures = window.PictureList();
    // Any result other than kModalOk is reported as kModalCancel.
    return result == generator::kModalOk ? generator::kModalOk : generator::kModalCancel;
}

generator::ThumbnailerEnd MainWindowGalleryHost::MakeThumbnails(const QString& pictureDir,
                                                                const QStringList& pictures)
{
    TCreationWindow* busy = windows_.CreationWindow.get();
    generator::ThumbnailerWaitHooks hooks;
    // The thumbnailer shows and hides the busy window through this hook, and the lamp timer runs
    // only while the window is visible.
    hooks.showCreationWindow = [busy](bool visible) {
        busy->setVisible(visible);
        if (visible)
            busy->Timer1->start();
        else
            busy->Timer1->stop();
    };
    return generator::MakeThumbnails(pictureDir, pictures, hooks);
}

void MainWindowGalleryHost::display(const generator::RunEvent& event)
{
    using Kind = generator::RunEvent::Kind;
    switch (event.kind) {
    case Kind::SortingLists: windows_.filelistwindow->SetSortingListChoices(event.names); break;
    // A plan goes only to ShowPagePlan and skips the run display, while a sorting-list event
    // reaches both the sorting-list window and the run display.
    case Kind::Plan: ShowPagePlan(event.plan); return;
    default: break;
    }
    runDisplay_.show(event);
}

}  // namespace windows
