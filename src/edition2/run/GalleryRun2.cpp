#include "edition2/run/GalleryRun2.h"

#include "edition2/run/Replacement2.h"
#include "edition2/run/RunTexts2.h"
#include "generator/PageHelpers.h"
#include "generator/RunMessages.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"

namespace edition2 {
namespace {
using generator::RunEvent;
using Kind = RunEvent::Kind;
using platform::MessageBox;
namespace v3 = generator::messages;

// The options as version 2 reads them: ALT is always the picture name, and no page has a name
// of its own.
options::GalleryOptions asVersion2(options::GalleryOptions options)
{
    options.HiddenSwitches.radioPICalternative = 0;
    options.Main.usedifferentfirst = false;
    return options;
}
}  // namespace

int GalleryHost2::ShowPictureListWindow(QStringList&)
{
    return generator::kModalOk;
}

GalleryRun2::GalleryRun2(generator::GeneratorState& state, generator::DirectoryLevels& levels,
                         GalleryHost2& host, generator::RunServices services)
    : PageRun(state, levels, host, std::move(services), generator::OverwriteQuestion::OkCancel),
      host_(host), pageEngine_(pageBuffer_, generator::kVersion2Engine)
{
}

QString GalleryRun2::pageFileName(qint64 p)
{
    return generator::PageFileName(Naming, FirstPageNumber, p);
}

void GalleryRun2::takeClickInputs()
{
    // The list is built on every click, also on the one that stops a run; a run under way keeps
    // the pictures it took.
    ClickPictures = host_.BuildPictureList();
}

void GalleryRun2::Abort()
{
    state_.CreationRunning = false;
    show(Kind::Unlocked);
    show(Kind::BusyHidden);
    MessageBox(v3::kAbortedByUser, v3::kError, platform::MB_OK);
    show(Kind::HtmlFilesChanged);
    // The page in progress is still counted; the reset holds after it (see countWrittenPage).
    if (host_.currentOptions().Main.Counterreset) {
        state_.StartNumber = 1;
        CounterResetByAbort = true;
    }
    showStartNumber();
}

bool GalleryRun2::picturesAccepted()
{
    return !ListedPictures.isEmpty() || refuseAfterLock(messages::kNoPictures);
}

bool GalleryRun2::takeInputs(const QStringList& listed)
{
    Pictures = listed;
    Pictures.removeIf([](const QString& name) { return !generator::isPictureFileName(name); });
    PictureDir = platform::withTrailingSlash(host_.pictureDirectory());
    Paths = levels_.paths();
    PagesDir = Paths.PagesDir.isEmpty() ? PictureDir : Paths.PagesDir;
    Options = asVersion2(host_.currentOptions());
    Naming = generator::pageNamingOf(Options);
    if (!pagesAreSafe(generator::PageFileNames(Naming, FirstPageNumber, Pictures.size())))
        return false;
    CounterResetByAbort = false;
    return true;
}

void GalleryRun2::prepareAndRun()
{
    ListedPictures = ClickPictures;  // a click inside the preparation takes its own
    show(Kind::Preparing);  // the window saves its main options first
    FirstPageNumber = state_.StartNumber;
    TemplateFile = host_.templateFile();
    if (!checksBeforeLock(generator::pageNamingOf(asVersion2(currentOptions())), messages::kNoPageName))
        return;

    lockForRun();
    const qint32 found = rescanTemplate();
    Counts = state_.engine.counts();
    if (!checksAfterRescan(found))
        return;
    QStringList listed = ListedPictures;
    if (host_.ShowPictureListWindow(listed) != generator::kModalOk)
        return endCancelled(messages::kAbortedByUSER, false);
    if (takeInputs(listed))
        runPages(Pictures.size(), pageBuffer_);
}

generator::PageContext GalleryRun2::pageContext(qint64 p)
{
    generator::PageContext page = sharedContext(p);
    page.PageCount = Pictures.size();
    page.LastPictureIndex = Pictures.size() - 1;
    page.PictureList = Pictures;
    page.Options = Options;
    page.PictureName = Pictures.at(p);
    return page;
}

void GalleryRun2::replaceCommands(const generator::PageContext& page)
{
    ReplaceCommands2(pageEngine_, Counts, page);
}

void GalleryRun2::countWrittenPage(qint64 p)
{
    // Counted as the page after this one, unless a Stop with the counter reset came meanwhile.
    state_.StartNumber = CounterResetByAbort ? 1 : FirstPageNumber + p + 1;
}

QString GalleryRun2::firstPagePath()
{
    return PagesDir + pageFileName(0);
}

void GalleryRun2::afterNormalEnd()
{
    show(Kind::BusyHidden);
    show(Kind::HtmlFilesChanged);
}

}  // namespace edition2
