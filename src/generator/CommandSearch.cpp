#include "generator/CommandSearch.h"

namespace generator {
namespace {
inline char16_t foldAscii(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
}
}  // namespace

qsizetype FindCommand(const QString& line, const QString& key, qsizetype from)
{
    const qsizetype keyLength = key.size();
    const qsizetype lineLength = line.size();
    if (keyLength == 0 || lineLength == 0 || from < 0)
        return -1;
    const char16_t* text = reinterpret_cast<const char16_t*>(line.constData());
    const char16_t* pattern = reinterpret_cast<const char16_t*>(key.constData());
    const char16_t first = foldAscii(pattern[0]);
    // Commands begin with "$" or "<": such a first character is found by the fast plain search.
    const bool firstIsLetter = first >= u'A' && first <= u'Z';
    const QStringView view(line);
    for (qsizetype i = from; i + keyLength <= lineLength; ++i) {
        if (!firstIsLetter) {
            i = view.indexOf(QChar(first), i);
            if (i < 0 || i + keyLength > lineLength)
                return -1;
        } else if (foldAscii(text[i]) != first) {
            continue;
        }
        qsizetype k = 1;
        while (k < keyLength && foldAscii(text[i + k]) == foldAscii(pattern[k]))
            ++k;
        if (k == keyLength)
            return i;
    }
    return -1;
}

QString PadRight12(const QString& text)
{
    return text.size() >= 12 ? text : text.leftJustified(12, QLatin1Char(' '));
}

}  // namespace generator
