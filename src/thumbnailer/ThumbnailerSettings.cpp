#include "thumbnailer/ThumbnailerSettings.h"

#include "generator/ThumbnailerFiles.h"
#include "platform/TextFiles.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace thumbnailer {
namespace {
// The decoded text; a byte-order mark is kept as U+FEFF (a section line behind one is no
// section line, as for every option file).
std::optional<QString> readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    static const QByteArray kBom("\xEF\xBB\xBF");
    if (bytes.startsWith(kBom))
        return QChar(0xFEFF) + platform::decodeText(bytes.mid(kBom.size()));
    return platform::decodeText(bytes);
}

// Option-file lines: a line ends at CR, an LF right after it is skipped, a lone LF belongs to
// the line, and the character 26 ends the file.
QStringList optionLines(const QString& text)
{
    QStringList lines;
    QString current;
    bool haveLine = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() == 26)
            break;
        if (c == QLatin1Char('\r')) {
            lines << current;
            current.clear();
            haveLine = false;
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            continue;
        }
        current += c;
        haveLine = true;
    }
    if (haveLine)
        lines << current;
    return lines;
}

enum Key { SDIR, PDIR, DDIR, WIDT, HEIG, COMP, COLO, GREY, kKeyCount };
const char* const kKeys[kKeyCount] = {"SDIR", "PDIR", "DDIR", "WIDT", "HEIG", "COMP", "COLO", "GREY"};

// Applies one value; false when a number cannot be converted (the reading ends there).
bool apply(Key key, const QString& value, ThumbnailerSettings& settings)
{
    bool ok = true;
    const qlonglong number = key >= WIDT && key <= COLO ? value.toLongLong(&ok, 10) : 0;
    if (!ok)
        return false;
    auto inRange = [number](int low, int high) {
        return static_cast<int>(std::clamp<qlonglong>(number, low, high));
    };
    switch (key) {
    case SDIR: settings.baseDir = value; break;
    case PDIR: break;  // the pictures come with full paths in the list
    case DDIR: settings.subDir = value; break;
    case WIDT: settings.spec.width = inRange(1, 320); break;
    case HEIG: settings.spec.height = inRange(1, 240); break;
    case COMP: settings.spec.quality = inRange(1, 100); break;
    case COLO: settings.spec.background = static_cast<quint32>(number) & 0xFFFFFF; break;
    case GREY: settings.spec.greyscale = value == QLatin1String("1"); break;
    case kKeyCount: break;
    }
    return true;
}
}  // namespace

std::optional<ThumbnailerSettings> ReadThumbnailerOptions(const QString& path, QString* error)
{
    const std::optional<QString> text = readWhole(path);
    if (!text) {
        *error = QStringLiteral("cannot read ") + path;
        return std::nullopt;
    }
    const QStringList lines = optionLines(*text);
    if (lines.isEmpty() || lines.first() != generator::kThumbnailerOptionsSection) {
        *error = QStringLiteral("no ") + generator::kThumbnailerOptionsSection + QStringLiteral(" in ") + path;
        return std::nullopt;
    }
    ThumbnailerSettings settings;
    settings.baseDir.clear();
    for (int k = 0; k < kKeyCount; ++k) {
        const QString line = k + 1 < lines.size() ? lines.at(k + 1) : QString();
        const QString prefix = QLatin1String(kKeys[k]) + QLatin1Char('=');
        if (!line.startsWith(prefix))
            continue;
        if (!apply(static_cast<Key>(k), line.mid(prefix.size()), settings))
            break;
    }
    if (settings.baseDir.isEmpty() || !QDir::isAbsolutePath(settings.baseDir)) {
        *error = QStringLiteral("no absolute SDIR in ") + path;
        return std::nullopt;
    }
    return settings;
}

std::optional<QStringList> ReadPictureList(const QString& path)
{
    const std::optional<QString> text = readWhole(path);
    if (!text)
        return std::nullopt;
    QStringList pictures = platform::splitLines(*text);
    pictures.removeAll(QString());
    return pictures;
}

QString ThumbnailDirectory(const ThumbnailerSettings& settings, QString* error)
{
    const QString& sub = settings.subDir;
    if (QDir::isAbsolutePath(sub) || sub.split(QLatin1Char('/')).contains(QLatin1String(".."))) {
        *error = QStringLiteral("refused thumbnail directory ") + sub;
        return {};
    }
    QString dir = settings.baseDir;
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    dir += sub;
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

}  // namespace thumbnailer
