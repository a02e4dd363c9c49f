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

// The moves of the picture lists' arrow buttons. Up and down swap the entry with its neighbour
// and it stays selected; first and last take it to that end and the selection stays on its row.
// Returns the row to select, or -1 when the move does nothing (no selection, already there).
enum class ListMove { Up, Down, First, Last };
int moveEntry(QListWidget* list, int row, ListMove move);

// Puts the entries in name order, rewriting the rows in place (equal names keep their order).
void sortByName(QListWidget* list);

}  // namespace windows
