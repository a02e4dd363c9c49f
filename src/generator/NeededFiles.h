#pragma once
// The files a template needs beside it: the template's needed-file list (".nef", one name per
// line, kept sorted without regard to letter case) and the copy of those files into the pages
// directory after a run. The list is outside input: a name that could lead out of the
// template's or the pages directory is skipped; an existing file is replaced only after the
// user agreed, and never truncated before its new copy is complete. Failures are reported in
// an "info" box; the copy always goes on with the next file.
#include <QString>
#include <QStringList>

namespace generator {

// The template's path without its extension (from the last "." of the file name) + extension:
// "/layouts/blue.page.html" with ".nef" gives "/layouts/blue.page.nef".
QString TemplateSideFile(const QString& templateFile, const QString& extension);

// Sorts without regard to the case of the ASCII letters; equal names keep their order.
void SortNeededFiles(QStringList& names);

// The needed files of the template, sorted; empty when the ".nef" is missing or unreadable.
QStringList LoadNeededFiles(const QString& templateFile);

// Writes the list whole to the template's ".nef" (CR LF; an empty list gives an empty file).
bool SaveNeededFiles(const QString& templateFile, const QStringList& names);

// The overwrite question: version 3 asks Yes/No, version 2 OK/Cancel.
enum class OverwriteQuestion { YesNo, OkCancel };

// Copies every listed file from the template's directory to destDir (ending with "/"), in list
// order, processing pending events after each.
void CopyNeededFiles(const QStringList& neededFiles, const QString& templateFile,
                     const QString& destDir,
                     OverwriteQuestion question = OverwriteQuestion::YesNo);

}  // namespace generator
