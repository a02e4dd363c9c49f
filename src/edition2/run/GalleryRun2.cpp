#include "edition2/run/GalleryRun2.h"

#include "edition2/run/Replacement2.h"
#include "edition2/run/RunTexts2.h"
#include "generator/NeededFiles.h"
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
}  // namespace

int GalleryHost2::ShowPictureListWindow(QStringList&)
{
    return generator::kModalOk;
}

void GalleryHost2::display(const RunEvent&) {}

GalleryRun2::GalleryRun2(generator::GeneratorState& state, generator::DirectoryLevels& levels,
                         GalleryHost2& host, generator::RunServices services)
    : PageRun(state, std::move(services), generator::OverwriteQuestion::OkCancel),
      levels_(levels), host_(host), pageEngine_(pageBuffer_, generator::kVersion2Engine)
{
}

QString GalleryRun2::pageFileName(qint64 p)
{
    return generator::NumberedPageName(Naming, FirstPageNumber + p) + QStringLiteral(".html");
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

bool GalleryRun2::checksBeforeList(const QStringList& pictures)
{
    const qint32 found = rescanTemplate();
    Counts = state_.engine.counts();
    if (found <= 0)
        return refuseAfterLock(v3::kNoCommands);
    if (pictures.isEmpty())
        return refuseAfterLock(messages::kNoPictures);
    NeededFiles = generator::LoadNeededFiles(TemplateFile);
    display(RunEvent::withNames(Kind::NeededFiles, NeededFiles));
    // The destination is taken from the levels just updated, the directory the user confirms.
    levels_.UpdateDirectoryLevels(host_.pictureDirectory(), QString());
    const QString confirmed = levels_.paths().PagesDir;
    if (options::IsRootDirectory(confirmed))
        return refuseAfterLock(v3::rootDirectory(confirmed));
    return MessageBox(v3::confirmDestination(confirmed), v3::kConfirmCaption, platform::MB_OKCANCEL)
            == platform::IDOK
        || undoLock();
}

bool GalleryRun2::takeInputs(const QStringList& listed)
{
    Pictures = listed;
    Pictures.removeIf([](const QString& name) { return !generator::isPictureFileName(name); });
    PictureDir = platform::withTrailingSlash(host_.pictureDirectory());
    Paths = levels_.paths();
    PagesDir = Paths.PagesDir.isEmpty() ? PictureDir : Paths.PagesDir;
    Options = host_.currentOptions();
    Options.HiddenSwitches.radioPICalternative = 0;  // ALT is always the picture name
    Options.Main.usedifferentfirst = false;          // no page of its own name
    Naming = generator::pageNamingOf(Options);
    for (qint64 p = 0; p < Pictures.size(); ++p) {
        const QString path = PagesDir + pageFileName(p);
        if (generator::isSameFile(path, TemplateFile))
            return refuseAfterLock(v3::pageWouldOverwriteTemplate(path));
    }
    CounterResetByAbort = false;
    return true;
}

void GalleryRun2::prepareAndRun()
{
    const QStringList pictures = ClickPictures;  // a click inside the preparation takes its own
    show(Kind::Preparing);  // the window saves its main options first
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

    lockForRun();
    if (!checksBeforeList(pictures))
        return;
    QStringList listed = pictures;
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
