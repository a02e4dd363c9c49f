/*
 * Turns the copy window's naming choices into names and copies each picture with its refusals
 * checked in a fixed order. composeCopyName builds a name from the picture's base (see
 * withoutExtension) or from a counter text (copyCounterText, for the patterns where usesCounter
 * holds), then applies the letter case. A PictureCopyRun takes the file identities of all sources
 * when it is built and adds each copy it writes. This lets copy() refuse a target that is a source
 * or an earlier copy before the overwrite choice is consulted.
 */
#include "generator/PictureCopy.h"

#include "generator/NameChecks.h"
#include "platform/Files.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace generator {
namespace {
// Only A-Z and a-z are shifted by 32, so every other character stays as it is; Keep matches
// neither branch and leaves the text unchanged.
QString asciiCase(QString text, CopyNaming::Case letterCase)
{
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (letterCase == CopyNaming::Case::Lower && u >= u'A' && u <= u'Z')
            c = QChar(u + 32);
        else if (letterCase == CopyNaming::Case::Upper && u >= u'a' && u <= u'z')
            c = QChar(u - 32);
    }
    return text;
}
}  // namespace

bool usesCounter(CopyNaming::Pattern pattern)
{
    return pattern == CopyNaming::Pattern::BeforeNumber || pattern == CopyNaming::Pattern::AfterNumber;
}

QString composeCopyName(const CopyNaming& naming, const QString& base, const QString& counterText)
{
    QString name = base;
    // With newNames false the base is kept, but the letter case below is still applied.
    if (naming.newNames) {
        switch (naming.pattern) {
        case CopyNaming::Pattern::BeforeOriginal: name = naming.beforeOriginal + base; break;
        case CopyNaming::Pattern::AfterOriginal: name = base + naming.afterOriginal; break;
        case CopyNaming::Pattern::BeforeNumber: name = naming.beforeNumber + counterText; break;
        case CopyNaming::Pattern::AfterNumber: name = counterText + naming.afterNumber; break;
        }
    }
    return asciiCase(name, naming.letterCase);
}

QString copyCounterText(qint64 counter, int digits)
{
    // The number is right-aligned and padded with "0": counter 7 with 3 digits gives "007", while
    // 1234 with 3 digits stays "1234".
    return QStringLiteral("%1").arg(counter, digits, 10, QLatin1Char('0'));
}

QString withoutExtension(const QString& name)
{
    // A name without a dot comes back whole; "a.b.jpg" gives "a.b", and ".jpg" gives an empty
    // name.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

PictureCopyRun::PictureCopyRun(const QStringList& sources)
{
    for (const QString& source : sources) {
        // A path whose identity is empty is not stored, so it can never cause a Collision.
        const QString id = platform::fileIdentity(source);
        if (!id.isEmpty())
            sources_.insert(id);
    }
}

PictureCopyRun::Outcome PictureCopyRun::copy(const QString& source, const QString& targetDir,
                                             const QString& name, bool overwrite)
{
    if (!isSingleDirectoryEntry(name))
        return Outcome::BadName;
    const QString target = targetDir + name;
    const QString sourceId = platform::fileIdentity(source);
    const QString targetId = platform::fileIdentity(target);
    // An empty target identity counts as no existing target. Otherwise the refusals run as
    // follows: same file, then collision, then overwrite not allowed, then read-only.
    if (!targetId.isEmpty()) {
        if (targetId == sourceId)
            return Outcome::SameFile;
        if (written_.contains(targetId) || sources_.contains(targetId))
            return Outcome::Collision;
        if (!overwrite)
            return Outcome::TargetExists;
        if (platform::isReadOnlyFile(target))
            return Outcome::ReadOnly;
    }
    if (!platform::CopyFile(source, target, !overwrite))
        return Outcome::Failed;
    QFile copied(target);
    const QDateTime modified = QFileInfo(source).lastModified();
    // The time is set only when the source's time is valid and the copy opens for writing; if it
    // fails, the copy is still reported as Copied.
    if (modified.isValid() && copied.open(QIODevice::ReadWrite))
        copied.setFileTime(modified, QFileDevice::FileModificationTime);
    // The identity is taken after the copy, because the target may not have existed before it.
    written_.insert(platform::fileIdentity(target));
    return Outcome::Copied;
}

}  // namespace generator
