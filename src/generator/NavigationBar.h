#pragma once
// The navigation bar ($NAVIGATE$) and the page-name links ($APAGE$, $NPAGE$, $PPAGE$),
// built from the run's page list. Pure functions: an index outside the list gives "". Option
// texts are HTML-encoded; page names go into link targets as they are (only '"', '<', '>'
// become entities there, so a pasted name cannot break the tag).
#include "options/OptionGroups.h"

#include <QStringList>

namespace generator {

// First, previous, the numbered links around page p (up to LinkCount div 2 + 1 before it, the
// rest of twice that after it), next and last, separated by the link separator.
QString BuildNavigationBar(const QStringList& pageList, qint64 p,
                           const options::TNavigationOptions& navigation);

// 'A' the page's own file name, 'N' the next, 'P' the previous; "" outside the list.
QString NeighbourPageName(const QStringList& pageList, qint64 index, QChar which);

// The name without its extension unless showExtension.
QString PageNameForDisplay(const QString& name, bool showExtension);

// The shown name (encoded) as plain text, or as a link to the full name; "" for "".
QString PageNameLink(const QString& name, bool plain, bool showExtension);

}  // namespace generator
