/*
 * Orders names by ASCII-folded code units, then by length, then ordinally as the last tie-break,
 * giving every two different names one fixed order.
 */
#include "platform/NameOrder.h"

#include <algorithm>

namespace platform {
namespace {
char16_t foldAscii(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}
}  // namespace

int CompareNames(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = foldAscii(a.at(i).unicode());
        const char16_t y = foldAscii(b.at(i).unicode());
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    // Reached only when the names differ at most in letter case; the result is clamped to -1, 0 or
    // 1.
    const int ordinal = QString::compare(a, b, Qt::CaseSensitive);
    return (ordinal > 0) - (ordinal < 0);
}

qsizetype NamePosition(const QStringList& names, const QString& name)
{
    // upper_bound skips every equal name, so a new name goes after its equals.
    const auto at = std::upper_bound(names.cbegin(), names.cend(), name, NameLess);
    return at - names.cbegin();
}

QStringList SortedByName(QStringList names)
{
    std::stable_sort(names.begin(), names.end(), NameLess);
    return names;
}

}  // namespace platform
