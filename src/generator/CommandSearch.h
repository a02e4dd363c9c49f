#pragma once
// The one search routine for commands: the leftmost occurrence of a key in a line, with the
// ASCII letters a-z folded onto A-Z and every other character (umlauts too) matching only itself.
#include <QString>

namespace generator {

// Index of the leftmost match of `key` in `line` at or after `from`, or -1. An empty key or
// line never matches.
qsizetype FindCommand(const QString& line, const QString& key, qsizetype from = 0);

// True when `text` holds `key` under the same folding rule.
inline bool ContainsCommand(const QString& text, const QString& key)
{
    return FindCommand(text, key) >= 0;
}

// Appends blanks until the text has at least 12 characters.
QString PadRight12(const QString& text);

}  // namespace generator
