#pragma once
// What a gallery run asks of the window side: the values the controls show (read at the moment
// the run uses them), the steps only a window can take (the modal sorting-list window, the wait
// for the thumbnailer with its busy window), and the display of what happens. The run does the
// rest itself. The main window implements it; a test or another program implements the four
// values and whatever else it needs. Every call happens on the window thread, inside
// PageRun::Button3Click.
#include "generator/ExternalPrograms.h"
#include "generator/PagePlan.h"
#include "options/OptionGroups.h"

#include <QStringList>
#include <array>

namespace generator {

// One thing that happened in a run, for its display. Only the fields named at the kind are set.
struct RunEvent {
    enum class Kind {
        Preparing,          // a click starts a run: the window writes its additional options
        SortingLists,       // names: the sorting lists (".vulist") of the picture directory
        BusyShown,
        BusyHidden,
        Locked,             // the main window is locked for the run
        Unlocked,
        ScanResult,         // names: the scan's protocol; hidden: the hidden-command lamps
        NeededFiles,        // names: the template's needed files
        HtmlFilesChanged,   // the pages in the picture directory may have changed
        Plan,               // plan: the page plan (sorting-list labels, the page total)
        RunStarted,         // the button reads "Stop"; text: the start time
        ThumbnailsMade,     // the create-thumbnails switch goes off
        PageStarted,        // number: the page being made, 1-based
        PageWritten,        // text: the time the page was written
        StartNumber,        // number: the start number
        NeededFilesCopied,  // text: the pages directory they were copied to
        BrowserOpened,      // text: the page shown in the browser
        RunEnded,           // the button reads "Create" again
    };
    Kind kind = Kind::Preparing;
    QStringList names;
    std::array<bool, 4> hidden{};
    PagePlan plan;
    qint64 number = 0;
    QString text;

    // One maker per shape of event, so that showing one is one line.
    static RunEvent of(Kind kind) { return RunEvent{kind, {}, {}, {}, 0, {}}; }
    static RunEvent withNames(Kind kind, QStringList names) { return RunEvent{kind, std::move(names), {}, {}, 0, {}}; }
    static RunEvent withNumber(Kind kind, qint64 number) { return RunEvent{kind, {}, {}, {}, number, {}}; }
    static RunEvent withText(Kind kind, QString text) { return RunEvent{kind, {}, {}, {}, 0, std::move(text)}; }
    static RunEvent withPlan(PagePlan plan) { return RunEvent{Kind::Plan, {}, {}, std::move(plan), 0, {}}; }
    static RunEvent scanResult(QStringList protocol, std::array<bool, 4> hidden)
    {
        return RunEvent{Kind::ScanResult, std::move(protocol), hidden, {}, 0, {}};
    }
};

// What every gallery run asks of its window side, in both programs: the values the controls
// show (read at the moment the run uses them) and the display of what happens. Each program's
// host adds the windows only it has.
class RunHost {
public:
    virtual ~RunHost() = default;

    virtual options::GalleryOptions currentOptions() = 0;
    virtual QString templateFile() = 0;       // TemplateFile, "" when none is chosen
    virtual QString pictureDirectory() = 0;   // the directory list's directory

    // The run's display; without one nothing is shown.
    virtual void display(const RunEvent& event);
};

class GalleryHost : public RunHost {
public:
    virtual QStringList tickedPictures() = 0; // captions of the ticked thumbnails, in list order

    // Shows the sorting-list window modally on `pictures` (which the user may edit) and
    // returns its modal result: 1 Proceed, 2 Cancel (also for the title-bar close box). Without
    // a window the run proceeds with the pictures as they are.
    virtual int ShowSortingListWindow(QStringList& pictures, int picturesPerPage,
                                      const QString& sortingListDir);

    // Writes the thumbnailer's picture list and runs it; returns when it has finished, with how
    // it ended. Without a window the wait shows no busy window.
    virtual ThumbnailerEnd MakeThumbnails(const QString& pictureDir, const QStringList& pictures);
};

}  // namespace generator
