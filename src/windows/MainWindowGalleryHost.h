#pragma once
// The windows' side of a gallery run: reads the controls, shows the sorting-list window, runs the
// thumbnailer behind the busy window, and shows the run on the main window (lock, labels, lists,
// lamps). Owned by the start-up with the windows and the option values it reads; the main
// window's Create button drives the run. While it exists, a sorting list saved in the sorting-list
// window refreshes the main window's list of sorting lists.
#include "generator/GalleryHost.h"
#include "windows/RunDisplay.h"

namespace windows {

class ProgramOptions;
class ProgramWindows;
class TForm1;

class MainWindowGalleryHost : public generator::GalleryHost {
public:
    MainWindowGalleryHost(const ProgramWindows& windows, const ProgramOptions& options);
    ~MainWindowGalleryHost() override;
    MainWindowGalleryHost(const MainWindowGalleryHost&) = delete;
    MainWindowGalleryHost& operator=(const MainWindowGalleryHost&) = delete;

    options::GalleryOptions currentOptions() override;
    QString templateFile() override;
    QString pictureDirectory() override;
    QStringList tickedPictures() override;
    int ShowSortingListWindow(QStringList& pictures, int picturesPerPage,
                              const QString& sortingListDir) override;
    generator::ThumbnailerEnd MakeThumbnails(const QString& pictureDir, const QStringList& pictures) override;
    void display(const generator::RunEvent& event) override;

private:
    void ShowPagePlan(const generator::PagePlan& plan);

    const ProgramWindows& windows_;
    const ProgramOptions& options_;
    RunDisplay runDisplay_;
};

}  // namespace windows
