#pragma once
// A window side for gallery runs without a screen: option values in a record the test edits,
// the ticked pictures and the directory in plain fields, every window step recorded by name,
// and the sorting-list window answered by a scripted function.
#include "generator/GalleryHost.h"

#include <QStringList>
#include <functional>

namespace testsupport {

class ScriptedGalleryHost : public generator::GalleryHost {
public:
    options::GalleryOptions options;
    QString templatePath;
    QString pictureDir;
    QStringList ticked;
    QStringList sortingLists;
    QStringList neededFiles;
    int level = 1;

    // The sorting-list window: may edit the pictures; returns the modal result (1 = Proceed).
    std::function<int(QStringList&)> sortingWindow = [](QStringList&) { return 1; };

    // What happened, in order: "lock", "unlock", "showBusy", "hideBusy", "refreshHtml",
    // "save", "button:Stop", "browser:<path>", "thumbnails", "copy:<dir>", "uncheck" ...
    QStringList steps;
    qint64 shownStartNumber = -1;
    QStringList browserPages;
    QString buttonCaption = QStringLiteral("Create");
    generator::PagePlan lastPlan;
    QStringList lastProtocol;
    int sortingWindowShown = 0;
    qint64 pageInProgress = 0;  // 1-based, as the main window's label shows it

    options::GalleryOptions currentOptions() override { return options; }
    QString templateFile() override { return templatePath; }
    QString pictureDirectory() override { return pictureDir; }
    QStringList tickedPictures() override { return ticked; }
    void SaveAdditionalOptions() override { steps << QStringLiteral("save"); }
    QStringList FillSortingListChoices() override { return sortingLists; }
    void ShowBusyPanels() override { steps << QStringLiteral("showBusy"); }
    void HideBusyPanels() override { steps << QStringLiteral("hideBusy"); }
    void LockMainWindow() override { steps << QStringLiteral("lock"); }
    void UnlockMainWindow() override { steps << QStringLiteral("unlock"); }
    void ShowScanResult(const QStringList& protocol, const std::array<bool, 4>&) override
    {
        lastProtocol = protocol;
    }
    void RefreshHtmlFileList() override { steps << QStringLiteral("refreshHtml"); }
    QStringList ReloadNeededFiles() override { return neededFiles; }
    options::DestinationPaths UpdateDirectoryLevels() override;
    void ShowPagePlan(const generator::PagePlan& plan) override { lastPlan = plan; }
    int ShowSortingListWindow(QStringList& pictures, int, const QString&) override
    {
        ++sortingWindowShown;
        return sortingWindow(pictures);
    }
    void SetCreateButtonCaption(const QString& caption) override
    {
        buttonCaption = caption;
        steps << QStringLiteral("button:") + caption;
    }
    void SetPageProgress(qint64 page) override { pageInProgress = page; }
    void SetRunStartTime(const QString&) override {}
    void SetLastPageTime(const QString&) override {}
    void ShowStartNumber(qint64 startNumber) override { shownStartNumber = startNumber; }
    void UncheckCreateThumbnails() override
    {
        options.Main.createthumbnails = false;
        steps << QStringLiteral("uncheck");
    }
    void MakeThumbnails(const QString&, const QStringList&) override
    {
        steps << QStringLiteral("thumbnails");
    }
    void CopyNeededFiles(const QStringList&, const QString& pagesDir) override
    {
        steps << QStringLiteral("copy:") + pagesDir;
    }
    void ShowInBrowser(const QString& page) override { browserPages << page; }
};

}  // namespace testsupport
