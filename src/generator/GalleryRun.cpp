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

#include <stdexcept>

namespace generator {
namespace {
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

void ReadPictureFacts(PageContext& page)
{
    // One open of the picture gives its size and its header.
    const QString path = page.PictureDir + page.PictureName;
    qint64 bytes = -1;
    const auto size = picture::ReadPictureDimensions(path, &bytes);
    if (bytes < 0)
        bytes = platform::exactFileSize(path);  // there, but not readable
    page.PictureSizeKB = bytes < 0 ? 0 : bytes / 1024;
    if (size) {
        page.RawWidth = static_cast<quint16>(size->width);
        page.RawHeight = static_cast<quint16>(size->height);
        page.PictureWidth = page.RawWidth;
        page.PictureHeight = page.RawHeight;
        if (page.Options.Main.AspectRatio) {
            const VisiblePictureSize fitted = ComputeVisiblePictureSize(
                page.RawWidth, page.RawHeight, page.Options.Main.AspectBoxWidth,
                page.Options.Main.AspectBoxHeight);
            page.PictureWidth = static_cast<quint16>(fitted.Width2);
            page.PictureHeight = static_cast<quint16>(fitted.Height2);
        }
    } else {
        page.PictureWidth = page.PictureHeight = 10;
        page.RawWidth = page.RawHeight = 0;  // never the previous picture's size
    }
}

GalleryRun::GalleryRun(GeneratorState& state, DirectoryLevels& levels, GalleryHost& host,
                       RunServices services)
    : state_(state), levels_(levels), host_(host), services_(std::move(services))
{
    if (!services_.messageBox)
        throw std::invalid_argument("a gallery run needs a message box");
}

void GalleryRun::show(RunEvent::Kind kind)
{
    RunEvent event;
    event.kind = kind;
    host_.display(event);
}

void GalleryRun::show(RunEvent event)
{
    host_.display(event);
}

void GalleryRun::showStartNumber()
{
    RunEvent event;
    event.kind = RunEvent::Kind::StartNumber;
    event.number = state_.StartNumber;
    host_.display(event);
}

QStringList GalleryRun::loadNeededFiles(const QString& templateFile)
{
    RunEvent event;
    event.kind = RunEvent::Kind::NeededFiles;
    event.names = LoadNeededFiles(templateFile);
    host_.display(event);
    return event.names;
}

void GalleryRun::Button3Click()
{
    if (!state_.CreationRunning && state_.ButtonReadsStop)
        return;  // an aborted run is still winding down
    const ServicesInPlace inPlace(services_);
    if (state_.CreationRunning) {
        Abort();
        return;
    }
    if (state_.RunActive)
        return;  // a run is being prepared: never start a second one inside it
    state_.RunActive = true;
    prepareAndRun();
    state_.RunActive = false;
}

void GalleryRun::Abort()
{
    state_.CreationRunning = false;
    MessageBox(messages::kAbortedByUser, messages::kError, platform::MB_OK);
    show(RunEvent::Kind::HtmlFilesChanged);
    platform::WaitWithMessages(1000);
    show(RunEvent::Kind::Unlocked);
    show(RunEvent::Kind::BusyHidden);
    if (host_.currentOptions().Main.Counterreset)
        state_.StartNumber = 1;
    showStartNumber();
}

bool GalleryRun::checksBeforeLock(const options::GalleryOptions& options, const QString& templateFile)
{
    const auto refuse = [](const QString& text) {
        MessageBox(text, messages::kError, platform::MB_OK);
        return false;
    };
    if (templateFile.isEmpty())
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

bool GalleryRun::undoLock()
{
    show(RunEvent::Kind::Unlocked);
    show(RunEvent::Kind::BusyHidden);
    show(RunEvent::Kind::HtmlFilesChanged);
    return false;
}

bool GalleryRun::refuseAfterLock(const QString& text)
{
    MessageBox(text, messages::kError, platform::MB_OK);
    return undoLock();
}

bool GalleryRun::checksAfterRescan(qint32 commandsFound,
                                   const QStringList& sortingLists)
{
    if (commandsFound <= 0)
        return refuseAfterLock(messages::kNoCommands);
    if (state_.PictureList.isEmpty()) {
        if (sortingLists.isEmpty())
            return refuseAfterLock(messages::kNoSortingList);
        MessageBox(messages::kSortingListFound, messages::kInfoCaption, platform::MB_OK);
    }
    NeededFiles = loadNeededFiles(host_.templateFile());
    levels_.UpdateDirectoryLevels(host_.pictureDirectory(),
                                  host_.currentOptions().Thumbnailer.ThumbnailDirName);
    Paths = levels_.paths();
    if (options::IsRootDirectory(Paths.PagesDir))
        return refuseAfterLock(messages::rootDirectory(Paths.PagesDir));
    const auto options = host_.currentOptions();
    if (state_.engine.count(TPIC) > 0 || options.Main.createthumbnails) {
        const QString& thumbnailDir = options.Thumbnailer.ThumbnailDirName;
        if (thumbnailDir.isEmpty())
            return refuseAfterLock(messages::kNoThumbnailDir);
        // Thumbnail paths, and the thumbnailer's output, stay inside the pages directory.
        if (!isSingleDirectoryEntry(thumbnailDir))
            return refuseAfterLock(messages::badThumbnailDirName(thumbnailDir));
    }
    const int answer = MessageBox(messages::confirmDestination(Paths.PagesDir),
                                  messages::kConfirmCaption, platform::MB_OKCANCEL);
    return answer == platform::IDOK ? true : undoLock();
}

PagePlan GalleryRun::makeRunPlan(const PageNaming& naming)
{
    PagePlan plan = BuildPageList(state_.engine.counts(), state_.PictureList.size(),
                                  state_.StartNumber, naming);
    state_.PicturesPerPage = PicturesPerPageAfter(plan, state_.PicturesPerPage);
    RunEvent shown;
    shown.kind = RunEvent::Kind::Plan;
    shown.plan = plan;
    show(std::move(shown));
    state_.PageList = plan.PageList;
    state_.SortingListDir = PictureDir;
    PageCount = plan.PageCount;
    LastPictureIndex = plan.LastPictureIndex;
    return plan;
}

bool GalleryRun::planIsSafe(const PagePlan& plan, const QString& templateFile, const PageNaming& naming)
{
    if (naming.UseDifferentFirst && !plan.PageList.isEmpty()) {
        const QString& first = plan.PageList.front();
        for (qsizetype i = 1; i < plan.PageList.size(); ++i) {
            if (sameNameIgnoringAsciiCase(first, plan.PageList.at(i)))
                return refuseAfterLock(messages::firstPageNameTaken(first));
        }
    }
    for (const QString& page : plan.PageList) {
        const QString path = Paths.PagesDir + page;
        if (isSameFile(path, templateFile))
            return refuseAfterLock(messages::pageWouldOverwriteTemplate(path));
    }
    return true;
}

void GalleryRun::prepareAndRun()
{
    // Preparation, up to the lock.
    show(RunEvent::Kind::Preparing);
    FirstPageNumber = state_.StartNumber;
    state_.PictureList = host_.tickedPictures();
    RunEvent lists;
    lists.kind = RunEvent::Kind::SortingLists;
    lists.names = platform::listFiles(host_.pictureDirectory(), QStringLiteral("*.vulist"));
    show(lists);
    const QStringList sortingLists = lists.names;
    const QString templateFile = host_.templateFile();
    if (!checksBeforeLock(host_.currentOptions(), templateFile))
        return;

    show(RunEvent::Kind::BusyShown);
    show(RunEvent::Kind::Locked);
    state_.PagesThisInterval = 0;
    LinkTexts = host_.currentOptions().Additional.Commands;
    PictureDir = platform::withTrailingSlash(host_.pictureDirectory());

    const qint32 found = state_.engine.ScanTemplate(templateFile);
    RunEvent scan;
    scan.kind = RunEvent::Kind::ScanResult;
    scan.names = state_.engine.protocol();
    scan.hidden = state_.engine.hiddenFound();
    show(std::move(scan));
    if (!checksAfterRescan(found, sortingLists))
        return;

    // Sorting-list hand-off.
    Naming = pageNamingOf(host_.currentOptions());
    makeRunPlan(Naming);
    const int result = host_.ShowSortingListWindow(state_.PictureList, state_.PicturesPerPage,
                                                   state_.SortingListDir);
    state_.PictureList.removeIf([](const QString& name) { return !isPictureFileName(name); });
    Naming = pageNamingOf(host_.currentOptions());
    const PagePlan plan = makeRunPlan(Naming);
    if (result != kModalOk) {
        MessageBox(messages::kAbortedByUSER, messages::kError, platform::MB_OK);
        show(RunEvent::Kind::BusyHidden);
        show(RunEvent::Kind::Unlocked);
        show(RunEvent::Kind::HtmlFilesChanged);
        if (host_.currentOptions().Main.Counterreset)
            state_.StartNumber = 1;
        showStartNumber();
        return;
    }
    state_.FirstListedPicture = state_.PictureList.value(0);
    if (state_.PictureList.isEmpty()) {
        finish(End::Common);
        return;
    }
    if (!planIsSafe(plan, templateFile, Naming))
        return;

    // Run start.
    state_.CreationRunning = true;
    show(RunEvent::Kind::Locked);
    state_.ButtonReadsStop = true;
    RunEvent started;
    started.kind = RunEvent::Kind::RunStarted;
    started.text = TimeText();
    show(std::move(started));
    if (host_.currentOptions().Main.createthumbnails) {
        host_.MakeThumbnails(PictureDir, state_.PictureList);
        show(RunEvent::Kind::ThumbnailsMade);
    }
    strip_.reset();
    PreviousPageName.clear();
    PagesWritten = 0;

    for (qint64 p = 0; p < PageCount; ++p) {
        if (!state_.buffer.load(templateFile)) {
            MessageBox(messages::templateNotLoaded(templateFile), messages::kError, platform::MB_OK);
            finish(End::Common);
            return;
        }
        if (!state_.CreationRunning) {
            finish(End::Abort);
            return;
        }
        if (!makePage(p))
            return;
    }
    finish(End::Normal);
}

bool SavePage(const TemplateBuffer& buffer, const QString& path)
{
    // A new page is written straight into its place (removed again if the write fails); a page
    // that is there already is replaced whole, unless it is write-protected.
    const QByteArray bytes = buffer.pageBytes();
    switch (platform::writeNewFile(path, bytes)) {
    case platform::NewFile::Written: return true;
    case platform::NewFile::Failed: return false;
    case platform::NewFile::Exists: break;
    }
    return !platform::isReadOnlyFile(path) && platform::writeFileAtomically(path, bytes, platform::Durability::Regenerable);
}

bool GalleryRun::makePage(qint64 p)
{
    RunEvent started;
    started.kind = RunEvent::Kind::PageStarted;
    started.number = p + 1;
    show(std::move(started));

    PageContext page;
    page.PageIndex = p;
    page.PageCount = PageCount;
    page.LastPictureIndex = LastPictureIndex;
    page.FirstPageNumber = FirstPageNumber;
    page.PictureList = state_.PictureList;
    page.PageList = state_.PageList;
    page.PictureDir = PictureDir;
    page.Paths = Paths;
    page.Naming = Naming;
    page.FirstListedPicture = state_.FirstListedPicture;
    page.PreviousPageName = PreviousPageName;
    page.LinkTexts = LinkTexts;
    page.Options = host_.currentOptions();

    page.PictureName = state_.PictureList.value(p);
    ReadPictureFacts(page);

    ReplaceCommands(state_.engine, strip_, page);

    const QString fileName = state_.PageList.value(p);
    const QString path = Paths.PagesDir + fileName;
    if (!SavePage(state_.buffer, path)) {
        MessageBox(messages::pageNotSaved(path), messages::kError, platform::MB_OK);
        finish(End::Common);
        return false;
    }
    ++PagesWritten;
    PreviousPageName = fileName;
    if (state_.CreationRunning)
        state_.StartNumber = FirstPageNumber + p + 1;
    showStartNumber();
    RunEvent written;
    written.kind = RunEvent::Kind::PageWritten;
    written.text = TimeText();
    show(std::move(written));
    ++state_.PagesThisInterval;
    pagePump_.now();
    return true;
}

void GalleryRun::finish(End end)
{
    const auto resetCounter = [this] {
        if (host_.currentOptions().Main.Counterreset)
            state_.StartNumber = 1;
        showStartNumber();
    };
    switch (end) {
    case End::Normal: {
        const auto options = host_.currentOptions();
        if (options.Main.filecopyallowed && !NeededFiles.isEmpty()) {
            const int answer = MessageBox(messages::copyNeededFiles(Paths.PagesDir),
                                          messages::kConfirmCaption, platform::MB_OKCANCEL);
            if (answer == platform::IDOK) {
                CopyNeededFiles(NeededFiles, host_.templateFile(), Paths.PagesDir);
                RunEvent copied;
                copied.kind = RunEvent::Kind::NeededFilesCopied;
                copied.text = Paths.PagesDir;
                show(std::move(copied));
            }
        }
        show(RunEvent::Kind::Unlocked);
        show(RunEvent::Kind::RunEnded);
        state_.ButtonReadsStop = false;
        state_.CreationRunning = false;
        resetCounter();
        if (PagesWritten > 0 && !state_.PageList.isEmpty()) {
            RunEvent opened;
            opened.kind = RunEvent::Kind::BrowserOpened;
            opened.text = Paths.PagesDir + state_.PageList.front();
            ShowInBrowser(opened.text, host_.currentOptions().Additional.Browser);
            show(std::move(opened));
        }
        finish(End::Common);
        break;
    }
    case End::Abort:
    case End::Common:
        EndRun(end == End::Abort ? SharedRunEnd::Abort : SharedRunEnd::Common, state_,
               host_.currentOptions().Main.Counterreset,
               [this](const RunEvent& event) { host_.display(event); });
        break;
    }
}

void EndRun(SharedRunEnd end, GeneratorState& state, bool counterReset,
            const std::function<void(const RunEvent&)>& display)
{
    const auto show = [&display](RunEvent::Kind kind) {
        RunEvent event;
        event.kind = kind;
        display(event);
    };
    if (end == SharedRunEnd::Abort) {
        show(RunEvent::Kind::Unlocked);
        show(RunEvent::Kind::RunEnded);
        state.ButtonReadsStop = false;
        show(RunEvent::Kind::BusyHidden);
        show(RunEvent::Kind::Unlocked);
        show(RunEvent::Kind::HtmlFilesChanged);
        return;
    }
    show(RunEvent::Kind::Unlocked);
    show(RunEvent::Kind::BusyHidden);
    show(RunEvent::Kind::RunEnded);
    state.ButtonReadsStop = false;
    state.CreationRunning = false;
    if (counterReset)
        state.StartNumber = 1;
    RunEvent number;
    number.kind = RunEvent::Kind::StartNumber;
    number.number = state.StartNumber;
    display(number);
    show(RunEvent::Kind::HtmlFilesChanged);
}

}  // namespace generator
