#include "edition2/run/GalleryRun2.h"

#include "edition2/run/Replacement2.h"
#include "edition2/run/RunTexts2.h"
#include "generator/ExternalPrograms.h"
#include "generator/NeededFiles.h"
#include "generator/PageHelpers.h"
#include "generator/RunMessages.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"

#include <stdexcept>

namespace edition2 {
namespace {
using generator::RunEvent;
using platform::MessageBox;
namespace v3 = generator::messages;
}  // namespace

int GalleryHost2::ShowPictureListWindow(QStringList&)
{
    return generator::kModalOk;
}

void GalleryHost2::display(const RunEvent&) {}

GalleryRun2::GalleryRun2(generator::GeneratorState& state, generator::DirectoryLevels& levels,
                         GalleryHost2& host, generator::RunServices services)
    : state_(state), levels_(levels), host_(host), services_(std::move(services)),
      pageEngine_(pageBuffer_, generator::kVersion2Engine)
{
    if (!services_.messageBox)
        throw std::invalid_argument("a gallery run needs a message box");
}

void GalleryRun2::show(RunEvent::Kind kind)
{
    RunEvent event;
    event.kind = kind;
    host_.display(event);
}

void GalleryRun2::showStartNumber()
{
    RunEvent event;
    event.kind = RunEvent::Kind::StartNumber;
    event.number = state_.StartNumber;
    host_.display(event);
}

QString GalleryRun2::pageFileName(qint64 p) const
{
    return generator::NumberedPageName(Naming, FirstPageNumber + p) + QStringLiteral(".html");
}

void GalleryRun2::Button3Click()
{
    // The list is built on every click, also on the one that stops a run; a run under way keeps
    // the pictures it took.
    const QStringList pictures = host_.BuildPictureList();
    if (!state_.CreationRunning && state_.ButtonReadsStop)
        return;  // an aborted run is still finishing its page
    const generator::ServicesInPlace inPlace(services_);
    if (state_.CreationRunning) {
        Abort();
        return;
    }
    if (state_.RunActive)
        return;  // a run is being prepared: never start a second one inside it
    state_.RunActive = true;
    prepareAndRun(pictures);
    state_.RunActive = false;
}

void GalleryRun2::Abort()
{
    state_.CreationRunning = false;
    show(RunEvent::Kind::Unlocked);
    show(RunEvent::Kind::BusyHidden);
    MessageBox(v3::kAbortedByUser, v3::kError, platform::MB_OK);
    show(RunEvent::Kind::HtmlFilesChanged);
    // The page in progress is still counted; the reset holds after it (see makePage).
    if (host_.currentOptions().Main.Counterreset) {
        state_.StartNumber = 1;
        CounterResetByAbort = true;
    }
    showStartNumber();
}

bool GalleryRun2::undoLock()
{
    show(RunEvent::Kind::Unlocked);
    show(RunEvent::Kind::BusyHidden);
    show(RunEvent::Kind::HtmlFilesChanged);
    return false;
}

bool GalleryRun2::refuseAfterLock(const QString& text)
{
    MessageBox(text, v3::kError, platform::MB_OK);
    return undoLock();
}

void GalleryRun2::prepareAndRun(const QStringList& pictures)
{
    show(RunEvent::Kind::Preparing);  // the window saves its main options first
    FirstPageNumber = state_.StartNumber;
    TemplateFile = host_.templateFile();
    const auto refuse = [](const QString& text) {
        MessageBox(text, v3::kError, platform::MB_OK);
    };
    if (TemplateFile.isEmpty())
        return refuse(v3::kNoTemplate);
    const QString pageName = host_.currentOptions().Additional.PageFileName;
    if (pageName.isEmpty())
        return refuse(messages::kNoPageName);
    if (!generator::isSingleDirectoryEntry(pageName))
        return refuse(v3::badPageName(QStringLiteral("page name"), pageName));

    show(RunEvent::Kind::BusyShown);
    show(RunEvent::Kind::Locked);
    state_.PagesThisInterval = 0;
    LinkTexts = host_.currentOptions().Additional.Commands;

    const qint32 found = state_.engine.ScanTemplate(TemplateFile);
    Counts = state_.engine.counts();
    RunEvent scan;
    scan.kind = RunEvent::Kind::ScanResult;
    scan.names = state_.engine.protocol();
    host_.display(scan);
    if (found <= 0)
        return void(refuseAfterLock(v3::kNoCommands));
    if (pictures.isEmpty())
        return void(refuseAfterLock(messages::kNoPictures));
    RunEvent needed;
    needed.kind = RunEvent::Kind::NeededFiles;
    needed.names = generator::LoadNeededFiles(TemplateFile);
    host_.display(needed);
    NeededFiles = needed.names;
    // The destination is taken from the levels just updated, the directory the user confirms.
    levels_.UpdateDirectoryLevels(host_.pictureDirectory(), QString());
    if (options::IsRootDirectory(levels_.paths().PagesDir))
        return void(refuseAfterLock(v3::rootDirectory(levels_.paths().PagesDir)));
    if (MessageBox(v3::confirmDestination(levels_.paths().PagesDir), v3::kConfirmCaption,
                   platform::MB_OKCANCEL) != platform::IDOK) {
        undoLock();
        return;
    }

    QStringList listed = pictures;
    if (host_.ShowPictureListWindow(listed) != generator::kModalOk) {
        MessageBox(messages::kAbortedByUSER, v3::kError, platform::MB_OK);
        show(RunEvent::Kind::BusyHidden);
        show(RunEvent::Kind::Unlocked);
        show(RunEvent::Kind::HtmlFilesChanged);
        return;
    }

    // The run's inputs, once.
    Pictures = listed;
    Pictures.removeIf([](const QString& name) { return !generator::isPictureFileName(name); });
    PictureDir = platform::withTrailingSlash(host_.pictureDirectory());
    Paths = levels_.paths();
    DestinationDir = Paths.PagesDir.isEmpty() ? PictureDir : Paths.PagesDir;
    Options = host_.currentOptions();
    Options.HiddenSwitches.radioPICalternative = 0;  // ALT is always the picture name
    Options.Main.usedifferentfirst = false;          // no page of its own name
    Naming = generator::pageNamingOf(Options);
    FirstNumberText = generator::FormatPageNumber(FirstPageNumber, Naming.NumberLength);
    for (qint64 p = 0; p < Pictures.size(); ++p) {
        const QString path = DestinationDir + pageFileName(p);
        if (generator::isSameFile(path, TemplateFile))
            return void(refuseAfterLock(v3::pageWouldOverwriteTemplate(path)));
    }

    state_.CreationRunning = true;
    CounterResetByAbort = false;
    show(RunEvent::Kind::Locked);
    state_.ButtonReadsStop = true;
    RunEvent started;
    started.kind = RunEvent::Kind::RunStarted;
    started.text = generator::TimeText();
    host_.display(started);
    PreviousPageName.clear();

    for (qint64 p = 0; p < Pictures.size(); ++p) {
        if (!pageBuffer_.load(TemplateFile)) {
            MessageBox(v3::templateNotLoaded(TemplateFile), v3::kError, platform::MB_OK);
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

bool GalleryRun2::makePage(qint64 p)
{
    RunEvent started;
    started.kind = RunEvent::Kind::PageStarted;
    started.number = p + 1;
    host_.display(started);

    generator::PageContext page;
    page.PageIndex = p;
    page.PageCount = Pictures.size();
    page.LastPictureIndex = Pictures.size() - 1;
    page.FirstPageNumber = FirstPageNumber;
    page.PictureList = Pictures;
    page.PictureDir = PictureDir;
    page.Paths = Paths;
    page.Naming = Naming;
    page.PreviousPageName = PreviousPageName;
    page.LinkTexts = LinkTexts;
    page.Options = Options;
    page.PictureName = Pictures.at(p);
    generator::ReadPictureFacts(page);

    ReplaceCommands2(pageEngine_, Counts, page);

    const QString fileName = pageFileName(p);
    const QString path = DestinationDir + fileName;
    if (!generator::SavePage(pageBuffer_, path)) {
        MessageBox(v3::pageNotSaved(path), v3::kError, platform::MB_OK);
        finish(End::Common);
        return false;
    }
    PreviousPageName = fileName;
    // Counted as the page after this one, unless a Stop with the counter reset came meanwhile.
    state_.StartNumber = CounterResetByAbort ? 1 : FirstPageNumber + p + 1;
    showStartNumber();
    RunEvent written;
    written.kind = RunEvent::Kind::PageWritten;
    written.text = generator::TimeText();
    host_.display(written);
    ++state_.PagesThisInterval;
    pagePump_.now();
    return true;
}

void GalleryRun2::finish(End end)
{
    const auto resetCounter = [this] {
        if (host_.currentOptions().Main.Counterreset)
            state_.StartNumber = 1;
        showStartNumber();
    };
    switch (end) {
    case End::Normal:
        if (host_.currentOptions().Main.filecopyallowed && !NeededFiles.isEmpty()
            && MessageBox(v3::copyNeededFiles(DestinationDir), v3::kConfirmCaption,
                          platform::MB_OKCANCEL) == platform::IDOK) {
            generator::CopyNeededFiles(NeededFiles, TemplateFile, DestinationDir,
                                       generator::OverwriteQuestion::OkCancel);
            RunEvent copied;
            copied.kind = RunEvent::Kind::NeededFilesCopied;
            copied.text = DestinationDir;
            host_.display(copied);
        }
        show(RunEvent::Kind::Unlocked);
        show(RunEvent::Kind::RunEnded);
        state_.ButtonReadsStop = false;
        state_.CreationRunning = false;
        resetCounter();
        {
            RunEvent opened;
            opened.kind = RunEvent::Kind::BrowserOpened;
            opened.text = DestinationDir + Naming.PageFileName + FirstNumberText + QStringLiteral(".html");
            generator::ShowInBrowser(opened.text, host_.currentOptions().Additional.Browser);
            host_.display(opened);
        }
        show(RunEvent::Kind::BusyHidden);
        show(RunEvent::Kind::HtmlFilesChanged);
        break;
    case End::Abort:
    case End::Common:
        generator::EndRun(end == End::Abort ? generator::SharedRunEnd::Abort
                                            : generator::SharedRunEnd::Common,
                          state_, host_.currentOptions().Main.Counterreset,
                          [this](const RunEvent& event) { host_.display(event); });
        break;
    }
}

}  // namespace edition2
