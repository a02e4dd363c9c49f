/*
 * Reads and writes a template's needed-file list, kept beside the template under the ".nef"
 * extension, and copies the listed files from the template's directory into the pages directory.
 * LoadNeededFiles reads the lines and sorts them with a stable sort that ignores ASCII letter
 * case, and SaveNeededFiles writes a list back whole. CopyNeededFiles hands each name, in list
 * order, to copyOne. copyOne checks the name and both resolved paths, skips a file that already is
 * its own target, and asks before replacing. Failures appear in a message box and the loop goes
 * on.
 */
#include "generator/NeededFiles.h"

#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/TextFiles.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace generator {
namespace {
// Only a-z fold to A-Z, so '_' (0x5F) sorts after every letter: "z.png" comes before "_x.png", and
// "ä" sorts above all ASCII letters.
QChar foldAscii(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') ? QChar(u - (u'a' - u'A')) : c;
}

// "Readme" and "README" compare equal here, so the stable sort leaves them in the order the file
// had them.
bool lessFolded(const QString& a, const QString& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](QChar x, QChar y) { return foldAscii(x) < foldAscii(y); });
}

// Relative, non-empty, and no ".." component: the name stays below the directory it is joined to.
bool isSafeRelativeName(const QString& name)
{
    // "img/a.png" passes; "../a.png", "img/../a.png" and "/a.png" fail, and so does any name with
    // a CR or LF, because the list holds one name per line.
    return !name.isEmpty() && !QDir::isAbsolutePath(name)
        && !name.split(QLatin1Char('/')).contains(QLatin1String(".."))
        && !name.contains(QLatin1Char('\r')) && !name.contains(QLatin1Char('\n'));
}

// True when `path`, with links resolved, lies below `directory`. A path that does not exist yet
// counts by its nearest existing directory; a link that points nowhere is refused, since
// writing through it would create a file wherever it points.
bool staysInside(const QString& path, const QString& directory)
{
    // canonicalFilePath is empty for a directory that does not exist, so a missing directory
    // refuses every name.
    const QString root = QFileInfo(directory).canonicalFilePath();
    if (root.isEmpty())
        return false;
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath().startsWith(root + QLatin1Char('/'));
    // exists() follows links, so a link that reaches this line points nowhere.
    if (info.isSymLink())
        return false;
    QString parent = info.absolutePath();
    // Climbs one level per turn until something exists. For "/pages/new/a.png" with "/pages/new"
    // missing, "/pages" is checked. The loop ends at the file system root at the latest.
    while (!QFileInfo::exists(parent))
        parent = QFileInfo(parent).absolutePath();
    const QString resolved = QFileInfo(parent).canonicalFilePath();
    // Equality is accepted here because the file will be created directly in root.
    return resolved == root || resolved.startsWith(root + QLatin1Char('/'));
}

bool sameFile(const QString& a, const QString& b)
{
    // A missing file has an empty canonical path, so it never counts as the same file, even when
    // both are missing.
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

void reportCopyFailure(const QString& source)
{
    platform::MessageBox(QStringLiteral("Unable to copy the file\r") + source
                             + QStringLiteral("\rinto the destination directory !"),
                         QStringLiteral("info"), platform::MB_OK);
}

// True when the user allows replacing the existing target.
bool askOverwrite(const QString& target, OverwriteQuestion question)
{
    const bool yesNo = question == OverwriteQuestion::YesNo;
    const QString text = QStringLiteral("The file\r") + target
        + QStringLiteral("\ris already existing !\r\rDo you want to overwrite it ? If not, click on ")
        + (yesNo ? QStringLiteral("\"NO\".") : QStringLiteral("\"CANCEL\"."));
    // One flag picks both the buttons and the text naming the declining button. Only IDYES or IDOK
    // counts as consent, so any other answer keeps the old file.
    const int answer = platform::MessageBox(text, QStringLiteral("info"),
                                            yesNo ? platform::MB_YESNO : platform::MB_OKCANCEL);
    return answer == (yesNo ? platform::IDYES : platform::IDOK);
}

void copyOne(const QString& item, const QString& sourceDir, const QString& destDir,
             OverwriteQuestion question)
{
    if (!isSafeRelativeName(item))
        return;
    // The name is checked before any path is built, and unsafe names are dropped without a
    // message.
    const QString source = sourceDir + item;
    const QString target = destDir + item;
    // A template path without "/" gives an empty sourceDir, and its canonical path is empty, so
    // nothing is copied then.
    if (!staysInside(source, sourceDir) || !staysInside(target, destDir))
        return;
    if (sameFile(source, target))
        return;  // the template lies in the pages directory: the file is already there
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isFile() || !sourceInfo.isReadable()) {
        reportCopyFailure(source);
        return;
    }
    // When the user declines, the existing target stays as it is and no message appears.
    if (QFileInfo::exists(target)) {
        if (!askOverwrite(target, question))
            return;
        // The third argument is false here, where the user agreed to replace the target, and true
        // below, where no target existed at the check.
        if (!platform::CopyFile(source, target, false))
            reportCopyFailure(source);
        return;
    }
    if (!platform::CopyFile(source, target, true))
        reportCopyFailure(source);
}
}  // namespace

QString TemplateSideFile(const QString& templateFile, const QString& extension)
{
    // Only a dot after the last slash counts: "/my.dir/page" gives "/my.dir/page.nef", and
    // "/a/b.c.html" gives "/a/b.c.nef".
    const qsizetype slash = templateFile.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = templateFile.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > slash ? templateFile.left(dot) : templateFile;
    return base + extension;
}

void SortNeededFiles(QStringList& names)
{
    std::stable_sort(names.begin(), names.end(), lessFolded);
}

QStringList LoadNeededFiles(const QString& templateFile)
{
    const auto file = platform::readTextLines(TemplateSideFile(templateFile, QStringLiteral(".nef")));
    // A missing or unreadable list gives an empty list, so nothing is copied and there is nothing
    // to report.
    if (!file)
        return {};
    QStringList names = file->lines;
    SortNeededFiles(names);
    return names;
}

bool SaveNeededFiles(const QString& templateFile, const QStringList& names)
{
    return platform::writeTextLines(TemplateSideFile(templateFile, QStringLiteral(".nef")), names,
                                   platform::Durability::UserWork);
}

void CopyNeededFiles(const QStringList& neededFiles, const QString& templateFile,
                     const QString& destDir, OverwriteQuestion question)
{
    // The trailing "/" is kept so that each item can be appended directly. When there is no "/",
    // lastIndexOf is -1 and left(0) gives "".
    const QString sourceDir = templateFile.left(templateFile.lastIndexOf(QLatin1Char('/')) + 1);
    const QString dest = platform::withTrailingSlash(destDir);
    for (const QString& item : neededFiles) {
        copyOne(item, sourceDir, dest, question);
        // Runs after every item, skipped ones included, so the window stays responsive during a
        // long copy.
        platform::processPendingEvents();
    }
}

}  // namespace generator
