/*
 * List-box helpers that keep entries in platform::fileNameLess order. They insert by binary
 * search, carry out the arrow-button moves, and sort by rewriting texts in place rather than
 * moving items.
 */
#include "windows/NameSortedList.h"

#include "platform/FileLists.h"

#include <QSignalBlocker>
#include <algorithm>

namespace windows {

QStringList itemTexts(const QListWidget* list)
{
    QStringList texts;
    texts.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

int insertByName(QListWidget* list, const QString& name)
{
    // After every entry that does not come after `name` (a binary search over the rows).
    int row = 0;
    int end = list->count();
    // The search finds the first row whose name comes after `name`. With rows a, b, b, c and name
    // b it ends at row 3, after both b's, so equal names keep the order they were inserted in.
    while (row < end) {
        const int middle = row + (end - row) / 2;
        if (platform::fileNameLess(name, list->item(middle)->text()))
            end = middle;
        else
            row = middle + 1;
    }
    list->insertItem(row, name);
    return row;
}

int moveEntry(QListWidget* list, int row, ListMove move)
{
    const int last = list->count() - 1;
    if (row < 0 || row > last)
        return -1;
    // Up and down swap only the texts and leave the item objects in place. The row returned is the
    // neighbour's, where the moved text now stands.
    const auto swapWith = [list, row](int other) {
        const QString moved = list->item(row)->text();
        list->item(row)->setText(list->item(other)->text());
        list->item(other)->setText(moved);
        return other;
    };
    // First and last move the item itself with the list's signals blocked. The old row is
    // returned, because the selection stays on that row.
    const auto takeTo = [list, row](int place) {
        const QSignalBlocker quiet(list);
        list->insertItem(place, list->takeItem(row));
        return row;
    };
    switch (move) {
    case ListMove::Up: return row > 0 ? swapWith(row - 1) : -1;
    case ListMove::Down: return row < last ? swapWith(row + 1) : -1;
    case ListMove::First: return row > 0 ? takeTo(0) : -1;
    case ListMove::Last: return row < last ? takeTo(last) : -1;
    }
    // This is reached only for a value outside the four moves.
    return -1;
}

void sortByName(QListWidget* list)
{
    QStringList sorted = itemTexts(list);
    std::stable_sort(sorted.begin(), sorted.end(), platform::fileNameLess);
    // Only the texts are replaced, so each item object stays in its row.
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setText(sorted.at(i));
}

}  // namespace windows
