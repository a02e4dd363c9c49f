#pragma once
// Window sides for gallery runs without a screen. PlainGalleryHost holds the four values a run
// reads in plain fields and shows nothing; ScriptedGalleryHost records what the run shows, by
// name, and answers the sorting-list window with a scripted function.
#include "generator/GalleryHost.h"

#include <QStringList>
#include <functional>

namespace testsupport {

class PlainGalleryHost : public generator::GalleryHost {
public:
    options::GalleryOptions options;
    QString templatePath;
    QString pictureDir;
    QStringList ticked;

    options::GalleryOptions currentOptions() override { return options; }
    QString templateFile() override { return templatePath; }
    QString pictureDirectory() override { return pictureDir; }
    QStringList tickedPictures() override { return ticked; }
};

class ScriptedGalleryHost : public PlainGalleryHost {
public:
    // The sorting-list window: may edit the pictures; returns the modal result (1 = Proceed).
    std::function<int(QStringList&)> sortingWindow = [](QStringList&) { return 1; };

    // What happened, in order: "lock", "unlock", "showBusy", "hideBusy", "refreshHtml",
    // "save", "button:Stop", "thumbnails", "copy:<dir>", "uncheck" ...
    QStringList steps;
    qint64 shownStartNumber = -1;
    QStringList browserPages;
    QString buttonCaption = QStringLiteral("Create");
    generator::PagePlan lastPlan;
    QStringList lastProtocol;
    QStringList shownSortingLists;
    QStringList shownNeededFiles;
    int sortingWindowShown = 0;
    qint64 pageInProgress = 0;  // 1-based, as the main window's label shows it

    int ShowSortingListWindow(QStringList& pictures, int, const QString&) override
    {
        ++sortingWindowShown;
        return sortingWindow(pictures);
    }
    generator::ThumbnailerEnd MakeThumbnails(const QString&, const QStringList&) override
    {
        steps << QStringLiteral("thumbnails");
        return generator::ThumbnailerEnd::Finished;
    }
    void display(const generator::RunEvent& event) override;
};

}  // namespace testsupport
