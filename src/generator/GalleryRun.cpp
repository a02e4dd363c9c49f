#include "generator/GalleryRun.h"

#include "generator/CommandSearch.h"
#include "generator/ExternalPrograms.h"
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

#include <QFileInfo>


namespace generator {
namespace {
using Kind = RunEvent::Kind;
using platform::MessageBox;

bool sameNameIgnoringAsciiCase(const QString& a, const QString& b)
{
    return a.size() == b.size() && FindCommand(a, b) == 0;
}

}  // namespace

bool isSameFile(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return first.absoluteFilePath() == second.absoluteFilePath();
}

int GalleryHost::ShowSortingListWindow(QStringList&, int, const QString&)
{
    return kModalOk;
}

void GalleryHost::MakeThumbnails(const QString& pictureDir, const QStringList& pictures)
{
    generator::MakeThumbnails(pictureDir, pictures);
}

void GalleryHost::display(const RunEvent&) {}

PageNaming pageNamingOf(const options::GalleryOptions& options)
{
    PageNaming naming;
    naming.PageFileName = options.Additional.PageFileName;
    naming.UseDifferentFirst = options.Main.usedifferentfirst;
    naming.FirstPageFileName = options.Additional.FirstPageFileName;
    naming.NumberLength = options.Main.PageNumberLength;
    return naming;
}

GalleryRun::GalleryRun(GeneratorState& state, DirectoryLevels& levels, GalleryHost& host,
                       RunServices services)
    : PageRun(state, std::move(services), OverwriteQuestion::YesNo), levels_(levels), host_(host)
{
}

void GalleryRun::Abort()
{
    state_.CreationRunning = false;
    MessageBox(messages::kAbortedByUser, messages::kError, platform::MB_OK);
    show(Kind::HtmlFilesChanged);
    platform::WaitWithMessages(1000);
    show(Kind::Unlocked);
    show(Kind::BusyHidden);
    resetCounter();
}

bool GalleryRun::checksBeforeLock(const options::GalleryOptions& options)
{
    const auto refuse = [](const QString& text) {
        MessageBox(text, messages::kError, platform::MB_OK);
        return false;
    };
    if (TemplateFile.isEmpty())
        return refuse(messages::kNoTemplate);
    const QString& pageName = options.Additional.PageFileName;
    if (pageName.isEmpty())
        return refuse(messages::kNoPageName);
    if (!isSingleDirectoryEntry(pageName))
        return refuse(messages::badPageName(QStringLiteral("page name"), pageName));
    if (options.Main.usedifferentfirst) {
        const QString& firstName = options.Additional.FirstPageFileName;
        if (firstName.isEmpty())
            return refuse(messages::kNoFirstPageName);
        if (!isSingleDirectoryEntry(firstName))
            return refuse(messages::badPageName(QStringLiteral("first page name"), firstName));
    }
    if (state_.engine.count(TPIC) == 0 && state_.engine.count(PIC) == 0)
        return refuse(messages::kNoPicCommand);
    return true;
}

bool GalleryRun::checksAfterRescan(qint32 commandsFound, const QStringList& sortingLists)
{
    if (commandsFound <= 0)
        return refuseAfterLock(messages::kNoCommands);
    if (state_.PictureList.isEmpty()) {
        if (sortingLists.isEmpty())
            return refuseAfterLock(messages::kNoSortingList);
        MessageBox(messages::kSortingListFound, messages::kInfoCaption, platform::MB_OK);
    }
    NeededFiles = LoadNeededFiles(host_.templateFile());
    display(RunEvent::withNames(Kind::NeededFiles, NeededFiles));
    levels_.UpdateDirectoryLevels(host_.pictureDirectory(),
                                  host_.currentOptions().Thumbnailer.ThumbnailDirName);
    Paths = levels_.paths();
    PagesDir = Paths.PagesDir;
    if (options::IsRootDirectory(PagesDir))
        return refuseAfterLock(messages::rootDirectory(PagesDir));
    const auto options = host_.currentOptions();
    if (state_.engine.count(TPIC) > 0 || options.Main.createthumbnails) {
        const QString& thumbnailDir = options.Thumbnailer.ThumbnailDirName;
        if (thumbnailDir.isEmpty())
            return refuseAfterLock(messages::kNoThumbnailDir);
        // Thumbnail paths, and the thumbnailer's output, stay inside the pages directory.
        if (!isSingleDirectoryEntry(thumbnailDir))
            return refuseAfterLock(messages::badThumbnailDirName(thumbnailDir));
    }
    const int answer = MessageBox(messages::confirmDestination(PagesDir),
                                  messages::kConfirmCaption, platform::MB_OKCANCEL);
    return answer == platform::IDOK ? true : undoLock();
}

PagePlan GalleryRun::makeRunPlan()
{
    Naming = pageNamingOf(host_.currentOptions());
    PagePlan plan = BuildPageList(state_.engine.counts(), state_.PictureList.size(),
                                  state_.StartNumber, Naming);
    state_.PicturesPerPage = PicturesPerPageAfter(plan, state_.PicturesPerPage);
    display(RunEvent::withPlan(plan));
    state_.PageList = plan.PageList;
    state_.SortingListDir = PictureDir;
    PageCount = plan.PageCount;
    LastPictureIndex = plan.LastPictureIndex;
    return plan;
}

bool GalleryRun::planIsSafe(const PagePlan& plan)
{
    if (Naming.UseDifferentFirst && !plan.PageList.isEmpty()) {
        const QString& first = plan.PageList.front();
        for (qsizetype i = 1; i < plan.PageList.size(); ++i) {
            if (sameNameIgnoringAsciiCase(first, plan.PageList.at(i)))
                return refuseAfterLock(messages::firstPageNameTaken(first));
        }
    }
    for (const QString& page : plan.PageList) {
        const QString path = PagesDir + page;
        if (isSameFile(path, TemplateFile))
            return refuseAfterLock(messages::pageWouldOverwriteTemplate(path));
    }
    return true;
}

void GalleryRun::prepareAndRun()
{
    // Preparation, up to the lock.
    show(Kind::Preparing);
    FirstPageNumber = state_.StartNumber;
    state_.PictureList = host_.tickedPictures();
    const QStringList sortingLists =
        platform::listFiles(host_.pictureDirectory(), QStringLiteral("*.vulist"));
    display(RunEvent::withNames(Kind::SortingLists, sortingLists));
    TemplateFile = host_.templateFile();
    if (!checksBeforeLock(host_.currentOptions()))
        return;

    lockForRun();
    PictureDir = platform::withTrailingSlash(host_.pictureDirectory());
    if (!checksAfterRescan(rescanTemplate(), sortingLists))
        return;

    // Sorting-list hand-off.
    makeRunPlan();
    const int result = host_.ShowSortingListWindow(state_.PictureList, state_.PicturesPerPage,
                                                   state_.SortingListDir);
    state_.PictureList.removeIf([](const QString& name) { return !isPictureFileName(name); });
    const PagePlan plan = makeRunPlan();
    if (result != kModalOk)
        return endCancelled(messages::kAbortedByUSER, true);
    state_.FirstListedPicture = state_.PictureList.value(0);
    if (state_.PictureList.isEmpty())
        return finish(End::Common);
    if (planIsSafe(plan))
        runPages(PageCount, state_.buffer);
}

void GalleryRun::beforeFirstPage()
{
    if (host_.currentOptions().Main.createthumbnails) {
        host_.MakeThumbnails(PictureDir, state_.PictureList);
        show(Kind::ThumbnailsMade);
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
    return PagesWritten > 0 && !state_.PageList.isEmpty() ? PagesDir + state_.PageList.front()
                                                          : QString();
}

}  // namespace generator
