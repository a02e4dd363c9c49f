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

// The commands a text holds, as bits: bit c for template command c, bit kCommandCount + h for
// hidden command h (TemplateCommands.h), matched by the rule of FindCommand.
using CommandSet = quint64;
CommandSet CommandsIn(QStringView text);
// The bit of a command key in any letter case; 0 for a text that is no command.
CommandSet CommandBit(QStringView key);

// Appends blanks until the text has at least 12 characters.
QString PadRight12(const QString& text);

}  // namespace generator
