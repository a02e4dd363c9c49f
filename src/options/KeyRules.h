#pragma once
// Building blocks for the key tables of the option files: a key bound to one field of one of
// the records. `Group` names the record (&OptionRecords::Hidden), `Field` its member.
#include "options/OptionFile.h"

namespace options::keyrules {

inline QString decimal(int number)
{
    return QString::number(number);
}

template <auto Group, auto Field>
KeyRule text(const char* key)
{
    return {key, ValueKind::Text, 0, 0,
            [](const OptionRecords& r) -> QString { return (r.*Group)->*Field; },
            [](OptionRecords& r, const QString& value, int) { (r.*Group)->*Field = value; }};
}

// `kind` is ExactFlag or NumberFlag; either way the flag is written "0" or "1".
template <auto Group, auto Field>
KeyRule flag(const char* key, ValueKind kind)
{
    return {key, kind, 0, 1,
            [](const OptionRecords& r) -> QString {
                return (r.*Group)->*Field ? QStringLiteral("1") : QStringLiteral("0");
            },
            [](OptionRecords& r, const QString&, int on) { (r.*Group)->*Field = on != 0; }};
}

// `kind` is ItemCode, LenientNumber or Number; `Format` writes the number.
template <auto Group, auto Field, QString (*Format)(int) = decimal>
KeyRule number(const char* key, ValueKind kind, int low, int high)
{
    return {key, kind, low, high,
            [](const OptionRecords& r) -> QString { return Format((r.*Group)->*Field); },
            [](OptionRecords& r, const QString&, int value) { (r.*Group)->*Field = value; }};
}

// A line that is written but never read.
template <QString (*Value)(const OptionRecords&)>
KeyRule skipped(const char* key)
{
    return {key, ValueKind::Skipped, 0, 0, Value, [](OptionRecords&, const QString&, int) {}};
}

}  // namespace options::keyrules
