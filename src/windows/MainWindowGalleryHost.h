#pragma once
// The windows' side of a gallery run: reads the controls, runs the thumbnailer behind the busy
// window, and shows the run on the main window (lock, labels, lists, lamps). Owned by the
// start-up with the windows and the option values it reads; the main window's Create button
// drives the run.
#include "generator/GalleryHost.h"

namespace windows {

class ProgramOptions;
class ProgramWindows;

class MainWindowGalleryHost : public generator::GalleryHost {
public:
    MainWindowGalleryHost(const ProgramWindows& windows, const ProgramOptions& options);

    options::GalleryOptions currentOptions() override;
    QString templateFile() override;
    QString pictureDirectory() override;
    QStringList tickedPictures() override;
    int ShowSortingListWindow(QStringList& pictures, int picturesPerPage,
                              const QString& sortingListDir) override;
    void MakeThumbnails(const QString& pictureDir, const QStringList& pictures) override;
    void display(const generator::RunEvent& event) override;

private:
    void RefreshHtmlFileList();

    const ProgramWindows& windows_;
    const ProgramOptions& options_;
};

}  // namespace windows
