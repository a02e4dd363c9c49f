#pragma once
// What both programs' gallery runs share: the Create/Stop click guard, the window side they ask
// (RunHost), the preparation's checks in their order, the lock undone after a refusal, the page
// loop (load the template, look for a Stop, make the page), the writing of a page, and the
// normal, cancel, abort and failure ends. A run derives from PageRun and gives the steps that
// differ: its own checks and preparation, its Stop, the values of a page, its own replacement
// order and page names. Owned by the main window's side with the run; failures reach the user as
// message boxes, and no stop of a run leaves a half-written page behind.
#include "generator/DirectoryLevels.h"
#include "generator/EventPump.h"
#include "generator/GalleryHost.h"
#include "generator/GeneratorState.h"
#include "generator/NeededFiles.h"
#include "generator/PageContext.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"

namespace generator {

// Modal results of the windows: OK, Close or Proceed, and Cancel.
inline constexpr int kModalOk = 1;
inline constexpr int kModalCancel = 2;

// The message box, shell (the browser start), clock and tick source of a run. While a click is
// handled they are the ones the platform uses, so everything the run calls (the needed-files
// copy, the browser, the page commands) answers to them too. The message box and the shell are
// required; an empty clock or tick source means the system's own.
struct RunServices {
    platform::MessageBoxResponder messageBox;
    platform::ClockSource clock;
    platform::TickSource ticks;
    platform::ShellHandler shell;
};

// Puts the run's services in place for one click and the previous ones back afterwards (a Stop
// click inside a run nests).
class ServicesInPlace {
public:
    explicit ServicesInPlace(const RunServices& services);
    ~ServicesInPlace();
    ServicesInPlace(const ServicesInPlace&) = delete;
    ServicesInPlace& operator=(const ServicesInPlace&) = delete;

private:
    platform::MessageBoxResponder box_;
    platform::ClockSource clock_;
    platform::TickSource ticks_;
    platform::ShellHandler shell_;
};

class PageRun {
public:
    virtual ~PageRun() = default;
    PageRun(const PageRun&) = delete;
    PageRun& operator=(const PageRun&) = delete;

    // The button's click handler: a Stop while pages are made, otherwise a new run.
    void Button3Click();

    // Pending events after each page go through this pump (a Stop click arrives there).
    EventPump& pagePump() { return pagePump_; }

protected:
    // Throws std::invalid_argument without a message box or a shell: a run must never answer its
    // questions by itself, nor open the user's browser for a caller that did not ask for it.
    PageRun(GeneratorState& state, DirectoryLevels& levels, RunHost& host, RunServices services,
            OverwriteQuestion neededFilesQuestion);

    enum class End { Normal, Abort, Common };

    // The values the window side shows now, and its display.
    options::GalleryOptions currentOptions() { return runHost_.currentOptions(); }
    void display(const RunEvent& event) { runHost_.display(event); }

    // The preparation's checks: one list, in its order, for both programs. A run calls the three
    // parts at their places and gives what differs: its page names and its text for a missing
    // page name, and the steps below. A refusal shows its box and, once the window is locked,
    // unlocks it again; each part is false after a refusal.
    // Before the lock: a template chosen, the page names usable as file names.
    bool checksBeforeLock(const PageNaming& naming, const QString& noPageNameText);
    // After the rescan: commands found, pictures to make pages of, the destination found (its
    // levels computed anew), not the root directory, then confirmed by the user.
    bool checksAfterRescan(qint32 commandsFound);
    // Before the first page: no page name taken twice, no page over the template.
    bool pagesAreSafe(const QStringList& pageNames);

    // The steps of the checks that differ between the programs.
    // Whether there are pictures to make pages of; false after a refusal.
    virtual bool picturesAccepted() = 0;
    // The thumbnail directory the destination's levels are computed with.
    virtual QString thumbnailDirName() { return QString(); }
    // The run's own checks once the destination is known, before the user confirms it.
    virtual bool checksBeforeConfirmation() { return true; }

    // The steps of a run that differ between the programs.
    // Runs on every click, before the guard.
    virtual void takeClickInputs() {}
    // The Stop click while pages are made.
    virtual void Abort() = 0;
    // The checks and the preparation of a new run; ends in runPages() when all went well.
    virtual void prepareAndRun() = 0;
    // Between the run's start and its first page.
    virtual void beforeFirstPage() {}
    // The values of page `p` (0-based), its picture name included.
    virtual PageContext pageContext(qint64 p) = 0;
    // Replaces the commands of the page in the template buffer, in the program's own order.
    virtual void replaceCommands(const PageContext& page) = 0;
    virtual QString pageFileName(qint64 p) = 0;
    // The start number shown after page `p` was written.
    virtual void countWrittenPage(qint64 p) = 0;
    // The page the browser shows after a run; "" for none.
    virtual QString firstPagePath() = 0;
    // What a normal end does after the browser was started.
    virtual void afterNormalEnd() = 0;

    // Shared steps.
    void show(RunEvent::Kind kind) { display(RunEvent::of(kind)); }
    void showStartNumber() { display(RunEvent::withNumber(RunEvent::Kind::StartNumber, state_.StartNumber)); }
    // Back to 1 when the option says so; shown either way.
    void resetCounter();
    // Unlocks what the preparation locked, after a check failed; always false.
    bool undoLock();
    bool refuseAfterLock(const QString& text);
    // Shows the refusal of a check before the lock; always false.
    bool refuseBeforeLock(const QString& text);
    // The busy panels and the lock of a run being prepared; the link texts taken.
    void lockForRun();
    // The scan of the template at the start of a run, shown; returns the commands found.
    qint32 rescanTemplate();
    // The picture-list or sorting-list window was cancelled.
    void endCancelled(const QString& text, bool counterReset);
    // Starts the run and makes `pageCount` pages from `buffer`, then ends the run.
    void runPages(qint64 pageCount, TemplateBuffer& buffer);
    void finish(End end);
    // A page context with the values every page shares.
    PageContext sharedContext(qint64 p) const;

    GeneratorState& state_;
    DirectoryLevels& levels_;
    EventPump pagePump_{EventPump::Input::Included};

    // Values of one run.
    QString TemplateFile;
    qint64 FirstPageNumber = 1;
    QString PictureDir;  // with its trailing "/"
    QString PagesDir;    // where the pages go, with its trailing "/"
    options::DestinationPaths Paths;
    PageNaming Naming;
    options::TCommandOptions LinkTexts;
    QStringList NeededFiles;
    QString PreviousPageName;
    qint64 PagesWritten = 0;

private:
    bool makePage(qint64 p, TemplateBuffer& buffer);
    void finishNormally();

    RunHost& runHost_;
    RunServices services_;
    OverwriteQuestion neededFilesQuestion_;
};

// Writes the buffer as the page at `path`, for both programs' runs: a new page goes straight
// into its place, an existing one is replaced whole unless it is write-protected. False when the
// page could not be written; no half-written page is left behind.
bool SavePage(const TemplateBuffer& buffer, const QString& path);

// The page's picture facts from page.PictureDir + page.PictureName and the options: its size in
// kB, its own dimensions and the size written into $PIC$ (fitted with AspectRatio); a picture
// that cannot be read gives 10 x 10 and 0 x 0.
void ReadPictureFacts(PageContext& page);

}  // namespace generator
