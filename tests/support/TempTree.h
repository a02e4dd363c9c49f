#pragma once
// A temporary directory tree for one test, removed afterwards, with helpers to write files.
#include "support/QtPrinters.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

class TempTree {
public:
    TempTree();
    // Absolute path of `relative` inside the tree ("" gives the root, ending with "/").
    QString path(const QString& relative = QString()) const;
    // Writes bytes, creating the directories on the way; returns the absolute path.
    QString write(const QString& relative, const QByteArray& bytes) const;
    // Writes lines joined and ended by CR LF, UTF-8.
    QString writeLines(const QString& relative, const QStringList& lines) const;
    QString mkdir(const QString& relative) const;
    QByteArray read(const QString& relative) const;
    bool exists(const QString& relative) const;
    // The file names (not paths) directly inside a directory of the tree, sorted.
    QStringList files(const QString& relativeDir = QString()) const;

private:
    QTemporaryDir dir_;
};

}  // namespace testsupport
