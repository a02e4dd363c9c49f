#pragma once
// The navigation bar ($NAVIGATE$) and the page-name links ($APAGE$, $NPAGE$, $PPAGE$),
// built from the run's page list.
#include "options/OptionGroups.h"

#include <QStringList>

namespace generator {

QString BuildNavigationBar(const QStringList& pageList, qint64 p,
                           const options::TNavigationOptions& navigation);

// 'A' the page's own file name, 'N' the next, 'P' the previous; "" outside the list.
QString NeighbourPageName(const QStringList& pageList, qint64 index, QChar which);

QString PageNameForDisplay(const QString& name, bool showExtension);

QString PageNameLink(const QString& name, bool plain, bool showExtension);

}  // namespace generator
