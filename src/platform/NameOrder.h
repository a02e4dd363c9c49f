#pragma once
// The order of the program's sorted name lists (sorting lists, picture choices, file lists):
// names compared with the ASCII letters A-Z folded to a-z, and names equal that way compared
// code unit by code unit, so every two different names have one fixed order. Other letters
// (umlauts and the like) are never folded. Pure functions; nothing can fail.
#include <QString>
#include <QStringList>

namespace platform {

// Negative, 0 or positive as `a` comes before, equals or comes after `b`.
int CompareNames(const QString& a, const QString& b);

inline bool NameLess(const QString& a, const QString& b)
{
    return CompareNames(a, b) < 0;
}

// Where `name` goes into `names` (already in name order) to keep that order: after every name
// that does not come after it, so equal names keep the order they were added in.
qsizetype NamePosition(const QStringList& names, const QString& name);

// `names` in name order; equal names keep their order.
QStringList SortedByName(QStringList names);

}  // namespace platform
