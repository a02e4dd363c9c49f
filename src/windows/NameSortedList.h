#pragma once
// List boxes kept in the file-list order (platform/FileLists.h) by insertion, never by Qt's own
// sorting: Qt's is case-sensitive and re-sorts on every change, which would undo the user's moves
// in a list that is sorted only while a switch is on.
#include <QListWidget>
#include <QStringList>

namespace windows {

QStringList itemTexts(const QListWidget* list);

// Inserts `name` where the name order puts it; returns its row.
int insertByName(QListWidget* list, const QString& name);

// Puts the entries in name order, rewriting the rows in place (equal names keep their order).
void sortByName(QListWidget* list);

}  // namespace windows
