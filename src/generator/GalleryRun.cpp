#include "generator/GalleryRun.h"

#include "generator/CommandSearch.h"
#include "generator/PageReplacement.h"
#include "generator/PageHelpers.h"
#include "generator/PictureHeader.h"
#include "generator/RunMessages.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"

#include <QFileInfo>

namespace generator {
namespace {
using platform::MessageBox;

// A page name must stay a file name inside the pages directory.
bool isUsablePageName(const QString& name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String(".") && name != QLatin1String("..");
}

// A picture name from a list must be a bare file name, so it never reaches another directory.
// A backslash is an ordinary character of a file name here.
bool isBareFileName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".")
        && name != QLatin1String("..");
}

bool sameNameIgnoringAsciiCase(const QString& a, const QString& b)
{
    return a.size() == b.size() && FindCommand(a, b) == 0;
}

bool sameFile(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return first.absoluteFilePath() == second.absoluteFilePath();
}
}  // namespace

PageNaming pageNamingOf(const options::GalleryOptions& options)
{
    PageNaming naming;
    naming.PageFileName = options.Additional.PageFileName;
    naming.UseDifferentFirst = options.Main.usedifferentfirst;
    naming.FirstPageFileName = options.Additional.FirstPageFileName;
    naming.NumberLength = options.Main.PageNumberLength;
    return naming;
}

QString currentTimeText()
{
    return platform::currentDateTime().time().toString(QStringLiteral("hh:mm:ss"));
}

GalleryRun::GalleryRun(GeneratorState& state, GalleryHost& host) : state_(state), host_(host) {}

void GalleryRun::Button3Click()
{
    if (!state_.CreationRunning && state_.ButtonReadsStop)
        return;  // an aborted run is still winding down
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
    host_.RefreshHtmlFileList();
    platform::WaitWithMessages(1000);
    host_.UnlockMainWindow();
    host_.HideBusyPanels();
    if (host_.currentOptions().Main.Counterreset)
        state_.StartNumber = 1;
    host_.ShowStartNumber(state_.StartNumber);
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
    if (!isUsablePageName(pageName))
        return refuse(messages::badPageName(QStringLiteral("page name"), pageName));
    if (options.Main.usedifferentfirst) {
        const QString& firstName = options.Additional.FirstPageFileName;
        if (firstName.isEmpty())
            return refuse(messages::kNoFirstPageName);
        if (!isUsablePageName(firstName))
            return refuse(messages::badPageName(QStringLiteral("first page name"), firstName));
    }
    if (state_.engine.count(TPIC) == 0 && state_.engine.count(PIC) == 0)
        return refuse(messages::kNoPicCommand);
    return true;
}

bool GalleryRun::undoLock()
{
    host_.UnlockMainWindow();
    host_.HideBusyPanels();
    host_.RefreshHtmlFileList();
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
    NeededFiles = host_.ReloadNeededFiles();
    Paths = host_.UpdateDirectoryLevels();
    if (IsRootDirectory(Paths.PagesDir))
        return refuseAfterLock(messages::rootDirectory(Paths.PagesDir));
    const auto options = host_.currentOptions();
    if ((state_.engine.count(TPIC) > 0 || options.Main.createthumbnails)
        && options.Thumbnailer.ThumbnailDirName.isEmpty())
        return refuseAfterLock(messages::kNoThumbnailDir);
    const int answer = MessageBox(messages::confirmDestination(Paths.PagesDir),
                                  messages::kConfirmCaption, platform::MB_OKCANCEL);
    return answer == platform::IDOK ? true : undoLock();
}

PagePlan GalleryRun::makeRunPlan(const PageNaming& naming)
{
    PagePlan plan = BuildPageList(state_.engine.counts(), state_.PictureList.size(),
                                  state_.StartNumber, naming);
    state_.PicturesPerPage = PicturesPerPageAfter(plan, state_.PicturesPerPage);
    host_.ShowPagePlan(plan);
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
        if (sameFile(path, templateFile))
            return refuseAfterLock(messages::pageWouldOverwriteTemplate(path));
    }
    return true;
}

void GalleryRun::prepareAndRun()
{
    // Preparation, up to the lock.
    host_.SaveAdditionalOptions();
    FirstPageNumber = state_.StartNumber;
    state_.PictureList = host_.tickedPictures();
    const QStringList sortingLists = host_.FillSortingListChoices();
    const QString templateFile = host_.templateFile();
    if (!checksBeforeLock(host_.currentOptions(), templateFile))
        return;

    host_.ShowBusyPanels();
    host_.LockMainWindow();
    state_.PagesThisInterval = 0;
    LinkTexts = host_.currentOptions().Additional.Commands;
    PictureDir = host_.pictureDirectory();
    if (!PictureDir.endsWith(QLatin1Char('/')))
        PictureDir += QLatin1Char('/');

    const qint32 found = state_.engine.ScanTemplate(templateFile);
    host_.ShowScanResult(state_.engine.protocol(), state_.engine.hiddenFound());
    if (!checksAfterRescan(found, sortingLists))
        return;

    // Sorting-list hand-off.
    Naming = pageNamingOf(host_.currentOptions());
    makeRunPlan(Naming);
    const int result = host_.ShowSortingListWindow(state_.PictureList, state_.PicturesPerPage,
                                                   state_.SortingListDir);
    state_.PictureList.removeIf([](const QString& name) { return !isBareFileName(name); });
    Naming = pageNamingOf(host_.currentOptions());
    const PagePlan plan = makeRunPlan(Naming);
    if (result != kModalOk) {
        MessageBox(messages::kAbortedByUSER, messages::kError, platform::MB_OK);
        host_.HideBusyPanels();
        host_.UnlockMainWindow();
        host_.RefreshHtmlFileList();
        if (host_.currentOptions().Main.Counterreset)
            state_.StartNumber = 1;
        host_.ShowStartNumber(state_.StartNumber);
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
    host_.LockMainWindow();
    host_.SetCreateButtonCaption(QStringLiteral("Stop"));
    state_.ButtonReadsStop = true;
    host_.SetRunStartTime(currentTimeText());
    if (host_.currentOptions().Main.createthumbnails) {
        host_.MakeThumbnails(PictureDir, state_.PictureList);
        host_.UncheckCreateThumbnails();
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

bool GalleryRun::makePage(qint64 p)
{
    host_.SetPageProgress(p + 1);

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
    const qint64 bytes = platform::exactFileSize(PictureDir + page.PictureName);
    page.PictureSizeKB = bytes < 0 ? 0 : bytes / 1024;
    if (const auto size = ReadPictureDimensions(PictureDir + page.PictureName)) {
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

    ReplaceCommands(state_.engine, strip_, page);

    const QString fileName = state_.PageList.value(p);
    const QString path = Paths.PagesDir + fileName;
    if (platform::isReadOnlyFile(path) || !state_.buffer.save(path)) {
        MessageBox(messages::pageNotSaved(path), messages::kError, platform::MB_OK);
        finish(End::Common);
        return false;
    }
    ++PagesWritten;
    PreviousPageName = fileName;
    if (state_.CreationRunning)
        state_.StartNumber = FirstPageNumber + p + 1;
    host_.ShowStartNumber(state_.StartNumber);
    host_.SetLastPageTime(currentTimeText());
    ++state_.PagesThisInterval;
    pagePump_.now();
    return true;
}

void GalleryRun::finish(End end)
{
    const auto resetCounter = [this] {
        if (host_.currentOptions().Main.Counterreset)
            state_.StartNumber = 1;
        host_.ShowStartNumber(state_.StartNumber);
    };
    switch (end) {
    case End::Normal: {
        const auto options = host_.currentOptions();
        if (options.Main.filecopyallowed && !NeededFiles.isEmpty()) {
            const int answer = MessageBox(messages::copyNeededFiles(Paths.PagesDir),
                                          messages::kConfirmCaption, platform::MB_OKCANCEL);
            if (answer == platform::IDOK)
                host_.CopyNeededFiles(NeededFiles, Paths.PagesDir);
        }
        host_.UnlockMainWindow();
        host_.SetCreateButtonCaption(QStringLiteral("Create"));
        state_.ButtonReadsStop = false;
        state_.CreationRunning = false;
        resetCounter();
        if (PagesWritten > 0 && !state_.PageList.isEmpty())
            host_.ShowInBrowser(Paths.PagesDir + state_.PageList.front());
        finish(End::Common);
        break;
    }
    case End::Abort:
        host_.UnlockMainWindow();
        host_.SetCreateButtonCaption(QStringLiteral("Create"));
        state_.ButtonReadsStop = false;
        host_.HideBusyPanels();
        host_.UnlockMainWindow();
        host_.RefreshHtmlFileList();
        break;
    case End::Common:
        host_.UnlockMainWindow();
        host_.HideBusyPanels();
        host_.SetCreateButtonCaption(QStringLiteral("Create"));
        state_.ButtonReadsStop = false;
        state_.CreationRunning = false;
        resetCounter();
        host_.RefreshHtmlFileList();
        break;
    }
}

}  // namespace generator
