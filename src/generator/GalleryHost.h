#pragma once
// What a gallery run asks of the windows: the values their controls show, and the steps only a
// window can take (locking, labels, the modal sorting-list window, starting other programs).
// The main window implements it; tests implement it with a script. Every call happens on the
// window thread, inside GalleryRun::Button3Click.
#include "options/DestinationPaths.h"
#include "generator/PagePlan.h"
#include "options/OptionGroups.h"

#include <QStringList>
#include <array>

namespace generator {

class GalleryHost {
public:
    virtual ~GalleryHost() = default;

    // Values, read at the moment they are used.
    virtual options::GalleryOptions currentOptions() = 0;
    virtual QString templateFile() = 0;       // TemplateFile, "" when none is chosen
    virtual QString pictureDirectory() = 0;   // the directory list's directory
    virtual QStringList tickedPictures() = 0; // captions of the ticked thumbnails, in list order

    // Preparation.
    virtual void SaveAdditionalOptions() = 0;
    // Fills the sorting-list window's list of sorting lists from the picture directory's
    // ".vulist" files and returns them.
    virtual QStringList FillSortingListChoices() = 0;
    virtual void ShowBusyPanels() = 0;
    virtual void HideBusyPanels() = 0;
    virtual void LockMainWindow() = 0;
    virtual void UnlockMainWindow() = 0;
    // Shows the protocol panel with the scan's protocol, and the hidden-command lamps.
    virtual void ShowScanResult(const QStringList& protocol, const std::array<bool, 4>& hidden) = 0;
    virtual void RefreshHtmlFileList() = 0;
    // Reloads the needed-file list of the template into its list box and returns it.
    virtual QStringList ReloadNeededFiles() = 0;
    // Recomputes the destination paths at the level the user chose.
    virtual options::DestinationPaths UpdateDirectoryLevels() = 0;

    // The page plan's labels (sorting-list window and the page total of the main window).
    virtual void ShowPagePlan(const PagePlan& plan) = 0;
    // Shows the sorting-list window modally on `pictures` (which the user may edit) and
    // returns its modal result: 1 Proceed, 2 Cancel (also for the title-bar close box).
    virtual int ShowSortingListWindow(QStringList& pictures, int picturesPerPage,
                                      const QString& sortingListDir) = 0;

    // The run's display.
    virtual void SetCreateButtonCaption(const QString& caption) = 0;
    virtual void SetPageProgress(qint64 pageBeingMade) = 0;  // Label5, 1-based
    virtual void SetRunStartTime(const QString& time) = 0;   // Panel6
    virtual void SetLastPageTime(const QString& time) = 0;   // Panel5
    virtual void ShowStartNumber(qint64 startNumber) = 0;
    virtual void UncheckCreateThumbnails() = 0;

    // Other programs and files.
    // Writes the thumbnailer's picture list and runs it; returns when it has finished.
    virtual void MakeThumbnails(const QString& pictureDir, const QStringList& pictures) = 0;
    virtual void CopyNeededFiles(const QStringList& neededFiles, const QString& pagesDir) = 0;
    virtual void ShowInBrowser(const QString& page) = 0;
};

}  // namespace generator
