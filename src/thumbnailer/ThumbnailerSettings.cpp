/*
 * Reads what the thumbnailer is told. The options file is read with the shared option-file reader,
 * but with a key table of its own: SDIR and DDIR are stored exactly as written, and the other keys
 * are borrowed from the program's table. ReadThumbnailerOptions builds the settings from what was
 * read. ReadPictureList splits the list file into lines. ThumbnailDirectory joins the two
 * directories and refuses an absolute DDIR or one containing "..".
 */
#include "thumbnailer/ThumbnailerSettings.h"

#include "options/ThumbnailerOptionsFile.h"
#include "platform/Paths.h"
#include "platform/TextFiles.h"

#include <QDir>
#include <QFile>

namespace thumbnailer {
namespace {
using options::KeyRule;
using options::OptionRecords;
using options::ValueKind;

// Returns an empty QString whatever the records hold; both replacement keys put it in the same
// slot of their KeyRule.
QString unused(const OptionRecords&)
{
    return {};
}

// The program's keys, read from the other side: SDIR and DDIR are what the thumbnailer works
// with, so it takes them as they stand; the rest is read exactly as the program reads it.
std::span<const KeyRule> thumbnailerSideKeys()
{
    // Both statics are built once, on the first call. The table takes the program's entries by
    // position, and a line is matched only against the key of the same position, so the order here
    // must match the program's table, with entries 0 and 2 replaced.
    static const std::span<const KeyRule> program = options::thumbnailerOptionKeys();
    static const KeyRule keys[] = {
        {"SDIR", ValueKind::Text, 0, 0, unused,
         [](OptionRecords& r, const QString& value, int) { r.Paths->ThumbnailBaseDir = value; }},
        program[1],  // PDIR: the list holds full paths
        {"DDIR", ValueKind::Text, 0, 0, unused,
         [](OptionRecords& r, const QString& value, int) { r.Paths->ThumbnailSubDir = value; }},
        program[3],  // WIDT
        program[4],  // HEIG
        program[5],  // COMP
        program[6],  // COLO
        program[7],  // GREY
    };
    return keys;
}
}  // namespace

std::optional<ThumbnailerSettings> ReadThumbnailerOptions(const QString& path, QString* error)
{
    options::TThumbnailerOptions values;
    options::DestinationPaths paths;
    // The default is stored before reading, so it stays when the file has no DDIR line.
    paths.ThumbnailSubDir = ThumbnailerSettings().subDir;
    OptionRecords records{.Thumbnailer = &values, .Paths = &paths};
    const options::LoadResult read = options::readOptionFile(
        path, QLatin1String(options::kThumbnailerOptionsSection), thumbnailerSideKeys(), records);
    using Outcome = options::LoadResult::Outcome;
    // ConversionError is accepted, because the values read before the bad number are kept.
    if (read.outcome != Outcome::Done && read.outcome != Outcome::ConversionError) {
        *error = QStringLiteral("no usable ") + QLatin1String(options::kThumbnailerOptionsSection)
            + QStringLiteral(" in ") + path;
        return std::nullopt;
    }
    if (paths.ThumbnailBaseDir.isEmpty() || !QDir::isAbsolutePath(paths.ThumbnailBaseDir)) {
        *error = QStringLiteral("no absolute SDIR in ") + path;
        return std::nullopt;
    }
    ThumbnailerSettings settings;
    settings.baseDir = paths.ThumbnailBaseDir;
    settings.subDir = paths.ThumbnailSubDir;
    // Masking keeps the low three bytes, red, green and blue, and drops any value in the top byte.
    settings.format = {values.ThumbnailWidth, values.ThumbnailHeight, values.Compression,
                     values.BackgroundColor & 0xFFFFFF, values.Greyscale};
    return settings;
}

std::optional<QStringList> ReadPictureList(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList pictures = platform::splitLines(platform::decodeText(file.readAll()));
    // QString compares by content, so this drops empty lines whether they are null or just empty.
    pictures.removeAll(QString());
    return pictures;
}

QString ThumbnailDirectory(const ThumbnailerSettings& settings, QString* error)
{
    const QString& sub = settings.subDir;
    // The path is split on '/', and a component equal to ".." is refused. "../x" is refused, while
    // "a..b/" is accepted.
    if (QDir::isAbsolutePath(sub) || sub.split(QLatin1Char('/')).contains(QLatin1String(".."))) {
        *error = QStringLiteral("refused thumbnail directory ") + sub;
        return {};
    }
    QString dir = settings.baseDir;
    // The base and the subdirectory are each given a trailing slash, so the pieces join with one
    // '/' and the result ends in '/'. For example, "/srv/pages" and "thumbnails" give
    // "/srv/pages/thumbnails/", and an empty DDIR gives "/srv/pages/".
    dir = platform::withTrailingSlash(dir);
    dir += sub;
    dir = platform::withTrailingSlash(dir);
    return dir;
}

}  // namespace thumbnailer
