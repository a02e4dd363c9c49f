#include "platform/FileLists.h"

#include <QDir>

#include <algorithm>

namespace platform {
namespace {
QChar asciiLower(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ? QChar(c.unicode() + 32) : c;
}

void sortNames(QStringList& names)
{
    std::sort(names.begin(), names.end(), fileNameLess);
}

QStringList entries(const QString& directory, QDir::Filters filters)
{
    if (directory.isEmpty())
        return {};
    // Hidden entries (names starting with ".") stay out: QDir::Hidden is not asked for.
    QStringList names = QDir(directory).entryList(filters | QDir::NoDotAndDotDot, QDir::Unsorted);
    names.removeIf([](const QString& name) { return name.startsWith(QLatin1Char('.')); });
    sortNames(names);
    return names;
}
}  // namespace

bool fileNameLess(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QChar x = asciiLower(a[i]);
        const QChar y = asciiLower(b[i]);
        if (x != y)
            return x.unicode() < y.unicode();
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;  // only the letter case differs: a fixed order all the same
}

bool matchesMask(const QString& name, const QString& mask)
{
    // "*" any run of characters, "?" one character, everything else itself (letter case of
    // A-Z folded). Greedy with one back-track point, as "*" needs no more.
    qsizetype n = 0, m = 0, starMask = -1, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == QLatin1Char('*')) {
            starMask = m++;
            starName = n;
        } else if (m < mask.size()
                   && (mask[m] == QLatin1Char('?') || asciiLower(mask[m]) == asciiLower(name[n]))) {
            ++m;
            ++n;
        } else if (starMask >= 0) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == QLatin1Char('*'))
        ++m;
    return m == mask.size();
}

QStringList listFiles(const QString& directory, const QString& mask)
{
    QStringList names = entries(directory, QDir::Files);
    names.removeIf([&mask](const QString& name) { return !matchesMask(name, mask); });
    return names;
}

QStringList listSubdirectories(const QString& directory)
{
    return entries(directory, QDir::Dirs);
}

QString normalisedDirectory(const QString& directory)
{
    if (directory.isEmpty())
        return QString();
    return QDir::cleanPath(QDir(directory).absolutePath());
}

}  // namespace platform
