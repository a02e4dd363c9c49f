#pragma once
// Sorting lists and the page-label column of the sorting-list window. A sorting list (".vulist",
// kept in the picture directory) holds one picture file name per line, in page order, every
// line ended by CR LF, nothing else; an empty list is an empty file. Lists are outside input:
// an entry that could lead out of the picture directory (isSingleDirectoryEntry, NameChecks.h) is
// dropped when a list is read. Reading fails as a whole (nullopt) when the file cannot be read;
// writing is all or nothing and synced.
#include <QStringList>
#include <optional>

namespace generator {

struct SortingListContents {
    QStringList entries;  // in file order, empty lines included
    int dropped = 0;      // unsafe entries left out
};

// UTF-8, or Windows-1252 when the bytes are not UTF-8; lines end with CR LF, CR or LF.
std::optional<SortingListContents> ReadSortingList(const QString& path);

// One line per entry, each ended by CR LF, UTF-8. False when the file could not be written
// completely; an existing file is then left as it was.
bool WriteSortingList(const QString& path, const QStringList& entries);

// The decimal text of n, left-padded with "0" to 3 digits; longer numbers are not cut.
QString PadPageNumber(qint64 n);

// The page-label column beside the picture list: `rows` labels for the entries top, top + 1, ...
// of a list of `entries` names. With more entries than `picturesPerPage` a label names the page
// ("P001"), else the entry's own position; a change of label steps a band 0, 1, 2, 0, ... that
// puts "", "#" or "  #" in front. Rows without an entry hold one blank. A `picturesPerPage`
// below 1 counts as 1.
QStringList PageLabelColumn(qint64 top, qint64 entries, int picturesPerPage, int rows = 16);

}  // namespace generator
