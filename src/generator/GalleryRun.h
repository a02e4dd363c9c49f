#pragma once
// The gallery run: what a click on the main window's Create/Stop button does. While the button
// reads "Create" a click checks the inputs, rescans the template, hands the pictures to the
// sorting-list window, has thumbnails made, and writes one page per step of the page loop; while
// it reads "Stop" a click aborts. Owned by the main window together with the generator state and
// the directory levels; it asks the window side only for what a window does (GalleryHost).
// Failures reach the user as message boxes; no stop of a run leaves a half-written page behind.
#include "generator/DirectoryLevels.h"
#include "generator/EventPump.h"
#include "generator/GalleryHost.h"
#include "generator/GeneratorState.h"
#include "generator/NameChecks.h"
#include "generator/PageContext.h"
#include "generator/ThumbnailStrip.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/MessageBox.h"

#include <functional>

namespace generator {

// Modal results of the windows: OK, Close or Proceed, and Cancel.
inline constexpr int kModalOk = 1;
inline constexpr int kModalCancel = 2;

// Whether the two paths name the same file (through links when both exist).
bool isSameFile(const QString& a, const QString& b);

// The message box, clock and tick source of a run. While a click is handled they are the ones
// the platform uses, so everything the run calls (the needed-files copy, the browser start, the
// page commands) answers to them too. The message box is required; an empty clock or tick
// source means the system's own.
struct RunServices {
    platform::MessageBoxResponder messageBox;
    platform::ClockSource clock;
    platform::TickSource ticks;
};

// Puts the run's message box, clock and tick source in place for one click and the previous
// ones back afterwards (a Stop click inside a run nests).
class ServicesInPlace {
public:
    explicit ServicesInPlace(const RunServices& services)
        : box_(platform::setMessageBoxResponder(services.messageBox)),
          clock_(platform::setClock(services.clock)),
          ticks_(platform::setTickSource(services.ticks))
    {
    }
    ~ServicesInPlace()
    {
        platform::setTickSource(std::move(ticks_));
        platform::setClock(std::move(clock_));
        platform::setMessageBoxResponder(std::move(box_));
    }
    ServicesInPlace(const ServicesInPlace&) = delete;
    ServicesInPlace& operator=(const ServicesInPlace&) = delete;

private:
    platform::MessageBoxResponder box_;
    platform::ClockSource clock_;
    platform::TickSource ticks_;
};

class GalleryRun {
public:
    // Throws std::invalid_argument without a message box: a run must never answer its questions
    // by itself.
    GalleryRun(GeneratorState& state, DirectoryLevels& levels, GalleryHost& host,
               RunServices services);

    // The button's click handler.
    void Button3Click();

    // Pending events after each page go through this pump (a Stop click arrives there).
    EventPump& pagePump() { return pagePump_; }

private:
    enum class End { Normal, Abort, Common };

    void Abort();
    void prepareAndRun();
    bool checksBeforeLock(const options::GalleryOptions& options, const QString& templateFile);
    bool checksAfterRescan(qint32 commandsFound, const QStringList& sortingLists);
    // Unlocks what the preparation locked, after a check failed; always false.
    bool undoLock();
    bool refuseAfterLock(const QString& text);
    PagePlan makeRunPlan(const PageNaming& naming);
    bool planIsSafe(const PagePlan& plan, const QString& templateFile, const PageNaming& naming);
    bool makePage(qint64 p);
    void finish(End end);
    void show(RunEvent::Kind kind);
    void show(RunEvent event);
    void showStartNumber();
    QStringList loadNeededFiles(const QString& templateFile);

    GeneratorState& state_;
    DirectoryLevels& levels_;
    GalleryHost& host_;
    RunServices services_;
    EventPump pagePump_{EventPump::Input::Included};
    ThumbnailStrip strip_;

    // Values of one run.
    qint64 FirstPageNumber = 1;
    QString PictureDir;
    qint64 PageCount = 0;
    qint64 LastPictureIndex = -1;
    QString PreviousPageName;
    options::TCommandOptions LinkTexts;
    options::DestinationPaths Paths;
    QStringList NeededFiles;
    PageNaming Naming;
    qint64 PagesWritten = 0;
};

// The two ends both programs' runs share, shown through `display`: the abort end (a Stop came:
// the window unlocked, "Create" again) and the common end (after a failure: the same, the run
// over, the counter reset when `counterReset`).
enum class SharedRunEnd { Abort, Common };
void EndRun(SharedRunEnd end, GeneratorState& state, bool counterReset,
            const std::function<void(const RunEvent&)>& display);

// Writes the buffer as the page at `path`, for both programs' runs: a new page goes straight
// into its place, an existing one is replaced whole unless it is write-protected. False when the
// page could not be written; no half-written page is left behind.
bool SavePage(const TemplateBuffer& buffer, const QString& path);

// The page-name controls as the page plan reads them.
PageNaming pageNamingOf(const options::GalleryOptions& options);

// The page's picture facts from page.PictureDir + page.PictureName and the options: its size in
// kB, its own dimensions and the size written into $PIC$ (fitted with AspectRatio); a picture
// that cannot be read gives 10 x 10 and 0 x 0.
void ReadPictureFacts(PageContext& page);

}  // namespace generator
