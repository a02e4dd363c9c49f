/*
 * Files and folders under one temporary directory that lives as long as the object. Every method
 * takes a path relative to it and joins the two with a plain slash.
 */
#include "support/TempTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace testsupport {

TempTree::TempTree()
{
    EXPECT_TRUE(dir_.isValid());
}

QString TempTree::path(const QString& relative) const
{
    return dir_.path() + QLatin1Char('/') + relative;
}

QString TempTree::write(const QString& relative, const QByteArray& bytes) const
{
    const QString full = path(relative);
    // Creates missing parent folders first, so write("a/b/c.txt", ...) works in an empty tree.
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile file(full);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << full.toStdString();
    // The file closes when it goes out of scope, which flushes the bytes before write returns.
    file.write(bytes);
    return full;
}

QString TempTree::writeLines(const QString& relative, const QStringList& lines) const
{
    QByteArray bytes;
    // The same CR LF line ending as crlfLines.
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return write(relative, bytes);
}

QString TempTree::mkdir(const QString& relative) const
{
    const QString full = path(relative);
    QDir().mkpath(full);
    // The result always ends in a slash, so a caller can append a file name: mkdir("out") gives
    // the tree's path followed by "/out/".
    return full.endsWith(QLatin1Char('/')) ? full : full + QLatin1Char('/');
}

QByteArray TempTree::read(const QString& relative) const
{
    QFile file(path(relative));
    // A missing or unreadable file reads as empty.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool TempTree::exists(const QString& relative) const
{
    return QFileInfo::exists(path(relative));
}

QStringList TempTree::files(const QString& relativeDir) const
{
    // Only files, not folders, sorted by name; a missing folder gives an empty list.
    return QDir(path(relativeDir)).entryList(QDir::Files, QDir::Name);
}

}  // namespace testsupport
