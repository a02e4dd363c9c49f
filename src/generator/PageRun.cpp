/*
 * Runs one gallery creation from the main window's create button. ServicesInPlace installs the
 * run's message box, clock, tick source and shell for the length of a click, then puts the
 * previous ones back. Button3Click either stops a running creation or prepares and starts one.
 * runPages reloads the template for each page; makePage builds the page's context, reads the
 * picture facts, replaces the commands and saves the page. Every end passes through finish.
 * CreationRunning, ButtonReadsStop and RunActive in the shared state decide what a click does.
 */
#include "generator/PageRun.h"

#include "generator/ExternalPrograms.h"
#include "generator/PageHelpers.h"
#include "generator/RunMessages.h"
#include "picture/JpegCodec.h"
#include "platform/AtomicWrite.h"
#include "platform/Events.h"
#include "platform/Files.h"

#include <stdexcept>

namespace generator {
namespace {
using Kind = RunEvent::Kind;
using platform::MessageBox;
}  // namespace

// Keeps what each setter hands back, so that the destructor can set those again.
ServicesInPlace::ServicesInPlace(const RunServices& services)
    : box_(platform::setMessageBoxResponder(services.messageBox)),
      clock_(platform::setClock(services.clock)),
      ticks_(platform::setTickSource(services.ticks)),
      shell_(platform::setShellHandler(services.shell))
{
}

ServicesInPlace::~ServicesInPlace()
{
    // Restores in the reverse order of installation.
    platform::setShellHandler(std::move(shell_));
    platform::setTickSource(std::move(ticks_));
    platform::setClock(std::move(clock_));
    platform::setMessageBoxResponder(std::move(box_));
}

void RunHost::display(const RunEvent&) {}

PageRun::PageRun(GeneratorState& state, DirectoryLevels& levels, RunHost& host, RunServices services,
                 OverwriteQuestion neededFilesQuestion)
    : state_(state), levels_(levels), runHost_(host), services_(std::move(services)),
      neededFilesQuestion_(neededFilesQuestion)
{
    // Only the message box and the shell are required, and a missing one throws before any state
    // changes. The clock and tick source may be empty.
    if (!services_.messageBox)
        throw std::invalid_argument("a gallery run needs a message box");
    if (!services_.shell)
        throw std::invalid_argument("a gallery run needs a shell to start the browser");
}

void PageRun::Button3Click()
{
    takeClickInputs();
    // After a Stop, the page being written is finished first. A click that arrives while
    // ButtonReadsStop is still set but the run no longer counts as running is ignored.
    if (!state_.CreationRunning && state_.ButtonReadsStop)
        return;  // an aborted run is still finishing its page
    // Installed only past that check, and kept until the click returns, so prepareAndRun and the
    // whole run use the run's services.
    const ServicesInPlace inPlace(services_);
    if (state_.CreationRunning) {
        Abort();
        return;
    }
    if (state_.RunActive)
        return;  // a run is being prepared: never start a second one inside it
    // Message boxes and event processing during preparation can deliver another click, and this
    // flag turns that click away.
    state_.RunActive = true;
    prepareAndRun();
    state_.RunActive = false;
}

void PageRun::resetCounter()
{
    // With Counterreset, the start number goes back to 1. The number is shown again either way.
    if (currentOptions().Main.Counterreset)
        state_.StartNumber = 1;
    showStartNumber();
}

bool PageRun::undoLock()
{
    show(Kind::Unlocked);
    show(Kind::BusyHidden);
    show(Kind::HtmlFilesChanged);
    // Returns false so that a bool step can end with "return undoLock();".
    return false;
}

bool PageRun::refuseAfterLock(const QString& text)
{
    MessageBox(text, messages::kError, platform::MB_OK);
    return undoLock();
}

void PageRun::lockForRun()
{
    show(Kind::BusyShown);
    show(Kind::Locked);
    state_.PagesThisInterval = 0;
    // The link texts are copied once here, so changes in the windows during the run do not reach
    // them.
    LinkTexts = currentOptions().Additional.Commands;
}

qint32 PageRun::rescanTemplate()
{
    const qint32 found = state_.engine.ScanTemplate(TemplateFile);
    display(RunEvent::scanResult(state_.engine.protocol(), state_.engine.hiddenFound()));
    return found;
}

void PageRun::endCancelled(const QString& text, bool counterReset)
{
    MessageBox(text, messages::kError, platform::MB_OK);
    show(Kind::BusyHidden);
    show(Kind::Unlocked);
    show(Kind::HtmlFilesChanged);
    if (counterReset)
        resetCounter();
}

void PageRun::runPages(qint64 pageCount, TemplateBuffer& buffer)
{
    // Set before the loop, so that a click during the run calls Abort. The loop checks the flag
    // after every load.
    state_.CreationRunning = true;
    show(Kind::Locked);
    state_.ButtonReadsStop = true;
    display(RunEvent::withText(Kind::RunStarted, TimeText()));
    beforeFirstPage();
    PreviousPageName.clear();
    PagesWritten = 0;

    for (qint64 p = 0; p < pageCount; ++p) {
        // The template is loaded again for every page because the replacements edit the buffer in
        // place.
        if (!buffer.load(TemplateFile)) {
            MessageBox(messages::templateNotLoaded(TemplateFile), messages::kError, platform::MB_OK);
            finish(End::Common);
            return;
        }
        if (!state_.CreationRunning) {
            finish(End::Abort);
            return;
        }
        // makePage has already ended the run through finish when it fails.
        if (!makePage(p, buffer))
            return;
    }
    finish(End::Normal);
}

PageContext PageRun::sharedContext(qint64 p) const
{
    PageContext page;
    page.PageIndex = p;
    page.FirstPageNumber = FirstPageNumber;
    page.PictureDir = PictureDir;
    page.Paths = Paths;
    page.Naming = Naming;
    // Empty on the first page, because runPages clears it before the loop.
    page.PreviousPageName = PreviousPageName;
    page.LinkTexts = LinkTexts;
    return page;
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
    // An existing page that is write-protected gives false, and makePage reports the page as not
    // saved.
    return !platform::isReadOnlyFile(path) && platform::writeFileAtomically(path, bytes, platform::Durability::Regenerable);
}

void ReadPictureFacts(PageContext& page)
{
    // One open of the picture gives its size and its header.
    const QString path = page.PictureDir + page.PictureName;
    // -1 marks "not read". When the picture could not be opened, the plain file size is tried
    // next.
    qint64 bytes = -1;
    const auto size = picture::ReadPictureDimensions(path, &bytes);
    if (bytes < 0)
        bytes = platform::exactFileSize(path);  // there, but not readable
    // Rounded down: 1500 bytes give 1. FileSizeText rounds the same size up to 2.
    page.PictureSizeKB = bytes < 0 ? 0 : bytes / 1024;
    if (size) {
        // A browser shows the picture turned by its Exif orientation: so do its facts.
        const picture::Size upright = size->upright();
        page.RawWidth = static_cast<quint16>(upright.width);
        page.RawHeight = static_cast<quint16>(upright.height);
        page.PictureWidth = page.RawWidth;
        page.PictureHeight = page.RawHeight;
        // The fitted size goes into $PIC$, while $DIMENSION$ keeps the upright raw size.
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

bool PageRun::makePage(qint64 p, TemplateBuffer& buffer)
{
    display(RunEvent::withNumber(Kind::PageStarted, p + 1));
    PageContext page = pageContext(p);
    ReadPictureFacts(page);
    replaceCommands(page);

    // The same naming rule as every link to a page, so a link never names a page that is not
    // written.
    const QString fileName = pageFileName(p);
    const QString path = PagesDir + fileName;
    if (!SavePage(buffer, path)) {
        MessageBox(messages::pageNotSaved(path), messages::kError, platform::MB_OK);
        finish(End::Common);
        return false;
    }
    ++PagesWritten;
    // Updated only after a successful save, so the next page's "previous" link names a file that
    // exists.
    PreviousPageName = fileName;
    countWrittenPage(p);
    showStartNumber();
    display(RunEvent::withText(Kind::PageWritten, TimeText()));
    ++state_.PagesThisInterval;
    pagePump_.now();
    return true;
}

void PageRun::finishNormally()
{
    // The copy question appears only when copying is allowed and the list holds names. Cancel
    // skips the copy but still ends the run normally.
    if (currentOptions().Main.filecopyallowed && !NeededFiles.isEmpty()
        && MessageBox(messages::copyNeededFiles(PagesDir), messages::kConfirmCaption,
                      platform::MB_OKCANCEL) == platform::IDOK) {
        CopyNeededFiles(NeededFiles, TemplateFile, PagesDir, neededFilesQuestion_);
        display(RunEvent::withText(Kind::NeededFilesCopied, PagesDir));
    }
    show(Kind::Unlocked);
    show(Kind::RunEnded);
    state_.ButtonReadsStop = false;
    state_.CreationRunning = false;
    // Runs after the flags are cleared, so the window shows the next run's start number.
    resetCounter();
    const QString firstPage = firstPagePath();
    if (!firstPage.isEmpty()) {
        ShowInBrowser(firstPage, currentOptions().Additional.Browser);
        display(RunEvent::withText(Kind::BrowserOpened, firstPage));
    }
    afterNormalEnd();
}

void PageRun::finish(End end)
{
    switch (end) {
    case End::Normal:
        finishNormally();
        return;
    // Unlike End::Common, this end does not reset the counter and does not clear CreationRunning
    // here.
    case End::Abort:
        // A Stop came: the window unlocked, "Create" again.
        show(Kind::Unlocked);
        show(Kind::RunEnded);
        state_.ButtonReadsStop = false;
        show(Kind::BusyHidden);
        show(Kind::Unlocked);
        show(Kind::HtmlFilesChanged);
        return;
    case End::Common:
        // After a failure: the same, the run over, the counter reset when the option says so.
        show(Kind::Unlocked);
        show(Kind::BusyHidden);
        show(Kind::RunEnded);
        state_.ButtonReadsStop = false;
        state_.CreationRunning = false;
        resetCounter();
        show(Kind::HtmlFilesChanged);
        return;
    }
}

}  // namespace generator
