#pragma once
// The look after the thumbnailer: the thumbnailer tells the run nothing (its exit status and its
// complaints go nowhere), so what it left in the thumbnail directory is what the pages will show.
// Called by the gallery run once the thumbnailer has ended; a thumbnail that is missing is
// reported in one box and the run goes on.
#include <QString>
#include <QStringList>

namespace generator {

// Looks in `thumbnailDir` (ending with "/") for a file under the name of each of `pictures`,
// the pictures the thumbnailer was given and those it could not be given. When any is missing,
// one "ERROR" box names them (the first few, and how many in all); otherwise nothing is shown.
void ReportMissingThumbnails(const QString& thumbnailDir, const QStringList& pictures);

}  // namespace generator
