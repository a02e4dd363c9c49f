/*
 * Reads and writes sorting lists through the platform text-file helpers, and builds the page-label
 * column beside the picture list. Reading keeps the entries that pass isSingleDirectoryEntry and
 * counts the others. The label column gives each visible row a page or position label, with a band
 * prefix that steps whenever the label changes.
 */
#include "generator/SortingList.h"

#include "generator/PagePlan.h"
#include "generator/NameChecks.h"
#include "platform/TextFiles.h"

#include <algorithm>

namespace generator {

std::optional<SortingListContents> ReadSortingList(const QString& path)
{
    const auto file = platform::readTextLines(path);
    if (!file)
        return std::nullopt;
    SortingListContents contents;
    for (const QString& entry : file->lines) {
        if (isSingleDirectoryEntry(entry))  // an empty line stays as an empty entry
            contents.entries << entry;
        else
            ++contents.dropped;
    }
    return contents;
}

bool WriteSortingList(const QString& path, const QStringList& entries)
{
    return platform::writeTextLines(path, entries, platform::Durability::UserWork);
}

QString PadPageNumber(qint64 n)
{
    return FormatPageNumber(n, 3);
}

QStringList PageLabelColumn(qint64 top, qint64 entries, int picturesPerPage, int rows)
{
    const qint64 perPage = std::max(1, picturesPerPage);
    QStringList column;
    QString previous;
    int band = 0;
    for (int r = 0; r < rows; ++r) {
        const qint64 i = top + r;
        // A negative top also lands here, so rows above the list come out as blanks too.
        if (i < 0 || i >= entries) {
            column << QStringLiteral(" ");
            continue;
        }
        // Pages count from 1: with 4 pictures per page, entry 5 gives 5 / 4 + 1 = 2, which is
        // "P002".
        const qint64 page = i / perPage + 1;
        const QString pageLabel = QLatin1Char('P') + PadPageNumber(page);
        const QString label = entries > perPage ? pageLabel : QLatin1Char('P') + PadPageNumber(i + 1);
        // The band only advances when this row's label differs from the previous row's page label,
        // and it wraps from 2 back to 0. The first shown row always keeps band 0.
        if (!previous.isEmpty() && previous != label && ++band == 3)
            band = 0;
        previous = pageLabel;
        static const QString kBands[] = {QString(), QStringLiteral("#"), QStringLiteral("  #")};
        column << kBands[band] + label;
    }
    return column;
}

}  // namespace generator
