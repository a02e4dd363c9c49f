/*
 * Finds commands in text with ASCII letters folded to upper case. FindCommand gives the leftmost
 * match of one key, while CommandsIn and CommandBit use a table of every template and hidden key,
 * built and folded once on first use and indexed by each template key's second character.
 * CommandsIn jumps between "$" and "!" characters and tests only the keys that could start there.
 */
#include "generator/CommandSearch.h"

#include "generator/TemplateCommands.h"

#include <bit>
#include <string>

namespace generator {
namespace {
// Subtracting 32 maps a-z onto A-Z, e.g. u'e' (101) becomes u'E' (69).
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
    // Example: line "x$pic$" with key "$PIC$": the plain search finds "$" at 1, the other four
    // characters match after folding, and 1 is returned.
    for (qsizetype i = from; i + keyLength <= lineLength; ++i) {
        if (!firstIsLetter) {
            // After a failed candidate the loop's ++i moves one character on, so the next plain
            // search starts past it.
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

namespace {
struct KeyTable {
    std::array<std::u16string, kCommandCount + kHiddenTemplateCommands.size()> keys;
    KeyTable()
    {
        for (size_t c = 0; c < kTemplateCommands.size(); ++c)
            keys[c] = QString::fromLatin1(kTemplateCommands[c]).toStdU16String();
        for (size_t h = 0; h < kHiddenTemplateCommands.size(); ++h)
            keys[kTemplateCommands.size() + h] = QString::fromLatin1(kHiddenTemplateCommands[h]).toStdU16String();
        for (std::u16string& key : keys)
            for (char16_t& c : key)
                c = foldAscii(c);
        // Bit c in the entry for a key's second character marks template command c as a candidate;
        // the "& 0x7F" keeps the index inside the 128 entries.
        for (size_t c = 0; c < kTemplateCommands.size(); ++c)
            bySecond[keys[c][1] & 0x7F] |= quint32(1) << c;
    }
    // The template commands by the (folded, ASCII) character after their "$".
    std::array<quint32, 128> bySecond{};
};

const KeyTable& keyTable()
{
    static const KeyTable table;
    return table;
}

// Whether `key` (folded) stands at `at` in `text`, letters folded.
bool keyAt(QStringView text, qsizetype at, const std::u16string& key)
{
    if (at + static_cast<qsizetype>(key.size()) > text.size())
        return false;
    const char16_t* t = reinterpret_cast<const char16_t*>(text.data()) + at;
    for (size_t k = 0; k < key.size(); ++k)
        if (foldAscii(t[k]) != key[k])
            return false;
    return true;
}
}  // namespace

CommandSet CommandsIn(QStringView text)
{
    const auto& keys = keyTable().keys;
    const qsizetype n = text.size();
    CommandSet found = 0;
    // Every key begins with "$" or "<!--"; both are rare in page text, so the library's fast
    // search for "$" and "!" passes over the rest.
    for (qsizetype at = text.indexOf(QLatin1Char('$')); at >= 0 && at + 1 < n;
         at = text.indexOf(QLatin1Char('$'), at + 1)) {
        // The loop condition stops at a "$" in the last position, which has no second character to
        // look up.
        const char16_t second = foldAscii(text[at + 1].unicode());
        // A non-ASCII second character has no table entry, so no template key can start here.
        if (second >= 0x80)
            continue;
        // Clearing the lowest set bit each round visits every candidate once, lowest command
        // first.
        for (quint32 candidates = keyTable().bySecond[second]; candidates != 0; candidates &= candidates - 1) {
            const int c = std::countr_zero(candidates);
            if (keyAt(text, at, keys[static_cast<size_t>(c)]))
                found |= CommandSet(1) << c;
        }
    }
    // Starting at 1 and requiring bang + 2 < n keeps the "<" before and the "--" after inside the
    // text; only then are the hidden keys tried at the "<".
    for (qsizetype bang = text.indexOf(QLatin1Char('!'), 1); bang >= 1 && bang + 2 < n;
         bang = text.indexOf(QLatin1Char('!'), bang + 1)) {
        if (text[bang - 1] != u'<' || text[bang + 1] != u'-' || text[bang + 2] != u'-')
            continue;
        for (size_t h = kTemplateCommands.size(); h < keys.size(); ++h)
            if (keyAt(text, bang - 1, keys[h]))
                found |= CommandSet(1) << h;
    }
    return found;
}

CommandSet CommandBit(QStringView key)
{
    const auto& table = keyTable();
    // A "$" key is looked up through the second-character candidates; any other text is compared
    // only with the hidden keys.
    if (key.size() >= 2 && key[0] == u'$') {
        const char16_t second = foldAscii(key[1].unicode());
        if (second >= 0x80)
            return 0;
        for (quint32 candidates = table.bySecond[second]; candidates != 0; candidates &= candidates - 1) {
            const auto c = static_cast<size_t>(std::countr_zero(candidates));
            // The length test makes the match exact, so a command followed by more text gives 0.
            if (static_cast<qsizetype>(table.keys[c].size()) == key.size() && keyAt(key, 0, table.keys[c]))
                return CommandSet(1) << c;
        }
        return 0;
    }
    for (size_t h = kTemplateCommands.size(); h < table.keys.size(); ++h)
        if (static_cast<qsizetype>(table.keys[h].size()) == key.size() && keyAt(key, 0, table.keys[h]))
            return CommandSet(1) << h;
    return 0;
}

QString PadRight12(const QString& text)
{
    // For example "abc" gets nine blanks; a text of 12 or more characters comes back unchanged.
    return text.size() >= 12 ? text : text.leftJustified(12, QLatin1Char(' '));
}

}  // namespace generator
