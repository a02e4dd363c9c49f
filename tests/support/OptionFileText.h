#pragma once
// Option-file bytes for tests: lines joined and each ended by CR LF, as the program writes them.
#include <QByteArray>
#include <QStringList>

namespace testsupport {

inline QByteArray crlfLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

}  // namespace testsupport
