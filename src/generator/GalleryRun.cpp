/*
 * Carries out the gallery's own steps of a PageRun: preparation from the click to the first page,
 * the thumbnailer before the first page, and each page's context and replacement. prepareAndRun
 * checks the inputs before and after the lock, builds the page plan once for the sorting-list
 * window and again on the list that window returns, then hands the page count to runPages. The
 * run's lists and counters live in the shared GeneratorState, so the main window sees what the run
 * sets there.
 */
#include "generator/GalleryRun.h"

#include "generator/ExternalPrograms.h"
#include "generator/MissingThumbnails.h"
#include "generator/NeededFiles.h"
#include "generator/PageReplacement.h"
#include "generator/PageHelpers.h"
#include "generator/RunMessages.h"
#include "picture/JpegCodec.h"
#include "platform/AtomicWrite.h"
#include "platform/Events.h"
#include "platform/FileLists.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"

namespace generator {
namespace {
using Kind = RunEvent::Kind;
using platform::MessageBox;
}  // namespace

int GalleryHost::ShowSortingListWindow(QStringList&, int, const QString&)
{
    // kModalOk is the value prepareAndRun checks for, so a host without the window lets the run
    // continue.
    return kModalOk;
}

ThumbnailerEnd GalleryHost::MakeThumbnails(const QString& pictureDir, const QStringList& pictures)
{
    // Qualified, because inside the class the bare name would find this member and call itself.
    return generator::MakeThumbnails(pictureDir, pictures);
}

PageNaming pageNamingOf(const options::GalleryOptions& options)
{
    // The name texts come from the additional options; the first-page switch and the number length
    // come from the main ones.
    PageNaming naming;
    naming.PageFileName = options.Additional.PageFileName;
    naming.UseDifferentFirst = options.Main.usedifferentfirst;
    naming.FirstPageFileName = options.Additional.FirstPageFileName;
    naming.NumberLength = options.Main.PageNumberLength;
    return naming;
}

GalleryRun::GalleryRun(GeneratorState& state, DirectoryLevels& levels, GalleryHost& host,
                       RunServices services)
    : PageRun(state, levels, host, std::move(services), OverwriteQuestion::YesNo), host_(host)
{
}

void GalleryRun::Abort()
{
    // CreationRunning, the Stop request, is cleared before the box is shown; the window is
    // unlocked only after WaitWithMessages returns.
    state_.CreationRunning = false;
    MessageBox(messages::kAbortedByUser, messages::kError, platform::MB_OK);
    show(Kind::HtmlFilesChanged);
    platform::WaitWithMessages(1000);
    show(Kind::Unlocked);
    show(Kind::BusyHidden);
    resetCounter();
}

bool GalleryRun::templateHoldsPictureCommands()
{
    // The || makes refuseBeforeLock's result the answer only when the scan counted neither TPIC
    // nor PIC.
    return state_.engine.count(TPIC) > 0 || state_.engine.count(PIC) > 0
        || refuseBeforeLock(messages::kNoPicCommand);
}

bool GalleryRun::picturesAccepted()
{
    // An empty ticked list is accepted only when the picture directory holds at least one .vulist
    // file, after an info box; with neither, the run is refused.
    if (!state_.PictureList.isEmpty())
        return true;
    if (SortingLists.isEmpty())
        return refuseAfterLock(messages::kNoSortingList);
    MessageBox(messages::kSortingListFound, messages::kInfoCaption, platform::MB_OK);
    return true;
}

QString GalleryRun::thumbnailDirName()
{
    return currentOptions().Thumbnailer.ThumbnailDirName;
}

bool GalleryRun::checksBeforeConfirmation()
{
    const auto options = currentOptions();
    // The directory name is checked only when the template uses TPIC or thumbnails are to be made.
    if (state_.engine.count(TPIC) > 0 || options.Main.createthumbnails) {
        const QString& thumbnailDir = options.Thumbnailer.ThumbnailDirName;
        if (thumbnailDir.isEmpty())
            return refuseAfterLock(messages::kNoThumbnailDir);
        // Thumbnail paths, and the thumbnailer's output, stay inside the pages directory.
        if (!isSingleDirectoryEntry(thumbnailDir))
            return refuseAfterLock(messages::badThumbnailDirName(thumbnailDir));
    }
    return true;
}

PagePlan GalleryRun::makeRunPlan()
{
    Naming = pageNamingOf(host_.currentOptions());
    // The run's own first number: the pages are saved, and linked, under the names of this plan.
    PagePlan plan = BuildPageList(state_.engine.counts(), state_.PictureList.size(),
                                  FirstPageNumber, Naming);
    // The state takes the plan's values, which the sorting-list window and pageContext then read.
    state_.PicturesPerPage = PicturesPerPageAfter(plan, state_.PicturesPerPage);
    display(RunEvent::withPlan(plan));
    state_.PageList = plan.PageList;
    state_.SortingListDir = PictureDir;
    PageCount = plan.PageCount;
    LastPictureIndex = plan.LastPictureIndex;
    return plan;
}

void GalleryRun::prepareAndRun()
{
    // Preparation, up to the lock.
    show(Kind::Preparing);
    // The first number is fixed at the click, because countWrittenPage moves StartNumber forward
    // while pages are written.
    FirstPageNumber = state_.StartNumber;
    state_.PictureList = host_.tickedPictures();
    SortingLists = platform::listFiles(host_.pictureDirectory(), QStringLiteral("*.vulist"));
    display(RunEvent::withNames(Kind::SortingLists, SortingLists));
    TemplateFile = host_.templateFile();
    if (!checksBeforeLock(pageNamingOf(currentOptions()), messages::kNoPageName)
        || !templateHoldsPictureCommands())
        return;

    lockForRun();
    PictureDir = platform::withTrailingSlash(host_.pictureDirectory());
    if (!checksAfterRescan(rescanTemplate()))
        return;

    // Sorting-list hand-off.
    makeRunPlan();
    const int result = host_.ShowSortingListWindow(state_.PictureList, state_.PicturesPerPage,
                                                   state_.SortingListDir);
    // The user may have edited the list, so names that are empty or would leave the directory are
    // dropped before the plan is built again on what remains.
    state_.PictureList.removeIf([](const QString& name) { return !isPictureFileName(name); });
    const PagePlan plan = makeRunPlan();
    // Cancel is checked only after the second plan, so the state holds the edited list's plan
    // either way.
    if (result != kModalOk)
        return endCancelled(messages::kAbortedByUSER, true);
    // value(0) gives "" for an empty list, which then ends the run normally with no page written.
    state_.FirstListedPicture = state_.PictureList.value(0);
    if (state_.PictureList.isEmpty())
        return finish(End::Common);
    if (pagesAreSafe(plan.PageList))
        runPages(PageCount, state_.buffer);
}

void GalleryRun::beforeFirstPage()
{
    // The switch is read again at this point; ThumbnailsMade is shown however the thumbnailer
    // ended.
    if (host_.currentOptions().Main.createthumbnails) {
        const ThumbnailerEnd end = host_.MakeThumbnails(PictureDir, state_.PictureList);
        show(Kind::ThumbnailsMade);
        // A thumbnailer that was not started has had its box already.
        if (end != ThumbnailerEnd::NotStarted)
            ReportMissingThumbnails(Paths.ThumbnailBaseDir + Paths.ThumbnailSubDir, state_.PictureList);
    }
    strip_.reset();
}

PageContext GalleryRun::pageContext(qint64 p)
{
    PageContext page = sharedContext(p);
    page.PageCount = PageCount;
    page.LastPictureIndex = LastPictureIndex;
    page.PictureList = state_.PictureList;
    page.PageList = state_.PageList;
    page.FirstListedPicture = state_.FirstListedPicture;
    page.Options = host_.currentOptions();
    // PictureName is entry p of the picture list, or "" when the list has no entry p.
    page.PictureName = state_.PictureList.value(p);
    return page;
}

void GalleryRun::replaceCommands(const PageContext& page)
{
    ReplaceCommands(state_.engine, strip_, page);
}

void GalleryRun::countWrittenPage(qint64 p)
{
    // After a Stop the page in progress is not counted.
    if (state_.CreationRunning)
        state_.StartNumber = FirstPageNumber + p + 1;
}

QString GalleryRun::firstPagePath()
{
    // PagesWritten covers a run that ended before any page; the empty check keeps front() off an
    // empty list.
    return PagesWritten > 0 && !state_.PageList.isEmpty() ? PagesDir + state_.PageList.front()
                                                          : QString();
}

}  // namespace generator
