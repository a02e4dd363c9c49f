// The preparation's checks of PageRun, in their order: the one list both programs' runs go
// through, each giving only what differs.
#include "generator/CommandSearch.h"
#include "generator/NameChecks.h"
#include "generator/PageRun.h"
#include "generator/RunMessages.h"
#include "platform/MessageBox.h"

#include <QFileInfo>

namespace generator {
namespace {
using platform::MessageBox;

bool sameNameIgnoringAsciiCase(const QString& a, const QString& b)
{
    // Equal sizes are required first, so a FindCommand result of 0 stands for one whole name
    // matching the other.
    return a.size() == b.size() && FindCommand(a, b) == 0;
}

// Whether the two paths name the same file (through links when both exist).
bool isSameFile(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    // Canonical paths need both files to exist; otherwise the absolute paths are compared as text,
    // so a link to a missing file is not followed.
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return first.absoluteFilePath() == second.absoluteFilePath();
}

}  // namespace

bool PageRun::refuseBeforeLock(const QString& text)
{
    // The box has only an OK button; returning false lets each check return this call directly.
    MessageBox(text, messages::kError, platform::MB_OK);
    return false;
}

bool PageRun::checksBeforeLock(const PageNaming& naming, const QString& noPageNameText)
{
    // The first failing check shows its box and ends the checks; the first-page name is checked
    // only when a different first name is chosen.
    if (TemplateFile.isEmpty())
        return refuseBeforeLock(messages::kNoTemplate);
    if (naming.PageFileName.isEmpty())
        return refuseBeforeLock(noPageNameText);
    if (!isSingleDirectoryEntry(naming.PageFileName))
        return refuseBeforeLock(messages::badPageName(QStringLiteral("page name"), naming.PageFileName));
    if (naming.UseDifferentFirst) {
        const QString& firstName = naming.FirstPageFileName;
        if (firstName.isEmpty())
            return refuseBeforeLock(messages::kNoFirstPageName);
        if (!isSingleDirectoryEntry(firstName))
            return refuseBeforeLock(messages::badPageName(QStringLiteral("first page name"), firstName));
    }
    return true;
}

bool PageRun::checksAfterRescan(qint32 commandsFound)
{
    // A count of zero or less unlocks through refuseAfterLock. picturesAccepted shows its own
    // refusal, so its false is passed on without another box.
    if (commandsFound <= 0)
        return refuseAfterLock(messages::kNoCommands);
    if (!picturesAccepted())
        return false;
    // The needed files are loaded and shown before the destination is computed.
    NeededFiles = LoadNeededFiles(TemplateFile);
    display(RunEvent::withNames(RunEvent::Kind::NeededFiles, NeededFiles));
    // The destination is taken from the levels just computed: the directory the user confirms.
    levels_.UpdateDirectoryLevels(runHost_.pictureDirectory(), thumbnailDirName());
    Paths = levels_.paths();
    PagesDir = Paths.PagesDir;
    if (options::IsRootDirectory(PagesDir))
        return refuseAfterLock(messages::rootDirectory(PagesDir));
    if (!checksBeforeConfirmation())
        return false;
    // OK gives true; Cancel goes through undoLock, which always returns false, so the window is
    // unlocked and the check fails.
    return MessageBox(messages::confirmDestination(PagesDir), messages::kConfirmCaption,
                      platform::MB_OKCANCEL) == platform::IDOK
        || undoLock();
}

bool PageRun::pagesAreSafe(const QStringList& pageNames)
{
    if (Naming.UseDifferentFirst && !pageNames.isEmpty()) {
        const QString& first = pageNames.front();
        // The loop starts at 1 so the first name is not compared with itself. The comparison
        // ignores ASCII case, so "Index.html" against "index.html" is refused.
        for (qsizetype i = 1; i < pageNames.size(); ++i) {
            if (sameNameIgnoringAsciiCase(first, pageNames.at(i)))
                return refuseAfterLock(messages::firstPageNameTaken(first));
        }
    }
    for (const QString& page : pageNames) {
        // Each page path is compared with the template, through links when both files exist. A
        // page that would land on the template is refused before any page is made.
        const QString path = PagesDir + page;
        if (isSameFile(path, TemplateFile))
            return refuseAfterLock(messages::pageWouldOverwriteTemplate(path));
    }
    return true;
}

}  // namespace generator
