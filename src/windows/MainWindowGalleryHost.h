#pragma once
// The windows' side of a gallery run: reads the controls, locks and labels the main window,
// and starts the thumbnailer, the needed-files copy and the browser. Owned by the start-up with
// the windows and the option values it reads; the main window's Create button drives the run.
#include "generator/GalleryHost.h"

namespace windows {

class ProgramOptions;
class ProgramWindows;

class MainWindowGalleryHost : public generator::GalleryHost {
public:
    // Connects the sorting-list window's list of sorting lists to the main window's; the
    // destructor disconnects it.
    MainWindowGalleryHost(const ProgramWindows& windows, const ProgramOptions& options);
    ~MainWindowGalleryHost() override;
    MainWindowGalleryHost(const MainWindowGalleryHost&) = delete;
    MainWindowGalleryHost& operator=(const MainWindowGalleryHost&) = delete;

    options::GalleryOptions currentOptions() override;
    QString templateFile() override;
    QString pictureDirectory() override;
    QStringList tickedPictures() override;
    void SaveAdditionalOptions() override;
    QStringList FillSortingListChoices() override;
    void ShowBusyPanels() override;
    void HideBusyPanels() override;
    void LockMainWindow() override;
    void UnlockMainWindow() override;
    void ShowScanResult(const QStringList& protocol, const std::array<bool, 4>& hidden) override;
    void RefreshHtmlFileList() override;
    QStringList ReloadNeededFiles() override;
    generator::DestinationPaths UpdateDirectoryLevels() override;
    void ShowPagePlan(const generator::PagePlan& plan) override;
    int ShowSortingListWindow(QStringList& pictures, int picturesPerPage,
                              const QString& sortingListDir) override;
    void SetCreateButtonCaption(const QString& caption) override;
    void SetPageProgress(qint64 pageBeingMade) override;
    void SetRunStartTime(const QString& time) override;
    void SetLastPageTime(const QString& time) override;
    void ShowStartNumber(qint64 startNumber) override;
    void UncheckCreateThumbnails() override;
    void MakeThumbnails(const QString& pictureDir, const QStringList& pictures) override;
    void CopyNeededFiles(const QStringList& neededFiles, const QString& pagesDir) override;
    void ShowInBrowser(const QString& page) override;

private:
    QStringList refreshSortingListFiles();

    const ProgramWindows& windows_;
    const ProgramOptions& options_;
};

}  // namespace windows
