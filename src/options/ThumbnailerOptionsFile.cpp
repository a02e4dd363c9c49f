/*
 * Defines the key table of the thumbnailer options file and wraps the shared reader and writer
 * around it. The records point at the thumbnailer options and the destination paths; SDIR and PDIR
 * write path strings, TIME and ACTI fixed texts. DDIR and COLO have their own rules: DDIR fills
 * two records, COLO carries the colour bits through a signed number. Saving writes from a copy of
 * the paths whose DDIR is the directory name plus "/" and copies that value back unless the file
 * could not be created.
 */
#include "options/ThumbnailerOptionsFile.h"

#include "options/KeyRules.h"

#include <limits>

namespace options {
namespace {
using namespace keyrules;
using R = OptionRecords;
using T = TThumbnailerOptions;

// Width 40 is written as "040"; reading accepts the leading zeros and gives 40 again.
QString zeroPadded(int number)
{
    return ZeroPad3(QString::number(number));
}

QString baseDir(const R& r) { return r.Paths->ThumbnailBaseDir; }
QString pictureSubDir(const R& r) { return r.Paths->PictureSubDir; }
// TIME and ACTI write fixed texts that do not depend on the records.
QString timeValue(const R&) { return QStringLiteral("100"); }
QString activeValue(const R&) { return QStringLiteral("1"); }

KeyRule directoryKey()
{
    return {"DDIR", ValueKind::Text, 0, 0,
            [](const R& r) { return r.Paths->ThumbnailSubDir; },
            [](R& r, const QString& value, int) {
                // "thumbs/" becomes "thumbs"; only one separator goes, so "thumbs//" keeps one.
                const QString name = StripTrailingBackslash(value);
                r.Thumbnailer->ThumbnailDirName = name;
                r.Paths->ThumbnailSubDir = name;
            }};
}

// Any signed 32-bit value is kept as read, so odd colour values come back as they went.
KeyRule colourKey()
{
    // The full int range means the clamp never changes a value: 0xFFFFFFFF is written as "-1" and
    // read back as 0xFFFFFFFF.
    return {"COLO", ValueKind::Number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
            [](const R& r) { return QString::number(qint32(r.Thumbnailer->BackgroundColor)); },
            [](R& r, const QString&, int value) { r.Thumbnailer->BackgroundColor = quint32(value); }};
}
}  // namespace

QString ZeroPad3(const QString& text)
{
    return text.size() >= 3 ? text : QString(3 - text.size(), QLatin1Char('0')) + text;
}

QString StripTrailingBackslash(const QString& text)
{
    if (text.endsWith(QLatin1Char('/')) || text.endsWith(QLatin1Char('\\')))
        return text.chopped(1);
    return text;
}

std::span<const KeyRule> thumbnailerOptionKeys()
{
    // The entries' order is the file's line order, which the positional reader relies on.
    static const KeyRule keys[] = {
        skipped<baseDir>("SDIR"),
        skipped<pictureSubDir>("PDIR"),
        directoryKey(),
        number<&R::Thumbnailer, &T::ThumbnailWidth, zeroPadded>("WIDT", ValueKind::Number, 1, 320),
        number<&R::Thumbnailer, &T::ThumbnailHeight, zeroPadded>("HEIG", ValueKind::Number, 1, 240),
        number<&R::Thumbnailer, &T::Compression, zeroPadded>("COMP", ValueKind::Number, 1, 100),
        colourKey(),
        flag<&R::Thumbnailer, &T::Greyscale>("GREY", ValueKind::ExactFlag),
        skipped<timeValue>("TIME"),
        skipped<activeValue>("ACTI"),
    };
    return keys;
}

LoadResult loadThumbnailerOptionsFile(const QString& path, TThumbnailerOptions& options,
                                      options::DestinationPaths& paths, const AppliedHook& applied)
{
    // SDIR and PDIR read through Paths when written, so Paths must be set alongside Thumbnailer.
    OptionRecords records{.Thumbnailer = &options, .Paths = &paths};
    return ignoringReadErrors(readOptionFile(path, QLatin1String(kThumbnailerOptionsSection),
                                             thumbnailerOptionKeys(), records, applied));
}

WriteOutcome saveThumbnailerOptionsFile(const QString& path, const TThumbnailerOptions& options,
                                        options::DestinationPaths& paths)
{
    // A copy, so that a file that cannot be created leaves the caller's paths as they were.
    options::DestinationPaths written = paths;
    written.ThumbnailSubDir = options.ThumbnailDirName + QLatin1Char('/');
    const OptionRecords records{.Thumbnailer = const_cast<TThumbnailerOptions*>(&options),
                                .Paths = &written};
    const WriteOutcome outcome = writeOptionFile(path, QLatin1String(kThumbnailerOptionsSection),
                                                 thumbnailerOptionKeys(), records);
    // Both Written and Failed keep the new DDIR value; only NotCreated leaves it unchanged.
    if (outcome != WriteOutcome::NotCreated)
        paths.ThumbnailSubDir = written.ThumbnailSubDir;
    return outcome;
}

}  // namespace options
