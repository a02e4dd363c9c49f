#include "windows/NameSortedList.h"

#include "platform/FileLists.h"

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

void sortByName(QListWidget* list)
{
    QStringList sorted = itemTexts(list);
    std::stable_sort(sorted.begin(), sorted.end(), platform::fileNameLess);
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setText(sorted.at(i));
}

}  // namespace windows
