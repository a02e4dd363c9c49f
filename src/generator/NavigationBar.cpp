/*
 * Builds HTML for page navigation from the run's page list. The bar appends each element followed
 * by the separator and chops the one left at the end. The window of page numbers is sized from
 * LinkCount, so fewer pages before the current one leave room for more after it. The other
 * functions pick a neighbour's name and shape a name for display or as a link.
 */
#include "generator/NavigationBar.h"

#include "generator/PageHelpers.h"

#include <QStringBuilder>

namespace generator {

namespace {

// The size attribute of the current page's number, by font index; "" writes no font element.
QString FontSizeAttribute(int fontIndex)
{
    // Index 2 and any index outside 0 to 6 fall to the default, so the current number then gets no
    // font element.
    switch (fontIndex) {
    case 0: return QStringLiteral("-2");
    case 1: return QStringLiteral("-1");
    case 3: return QStringLiteral("+1");
    case 4: return QStringLiteral("+2");
    case 5: return QStringLiteral("+3");
    case 6: return QStringLiteral("+4");
    default: return QString();
    }
}

}  // namespace

QString BuildNavigationBar(const QStringList& pageList, qint64 p,
                           const options::TNavigationOptions& navigation)
{
    const qint64 pageCount = pageList.size();
    if (p < 0 || p >= pageCount)
        return QString();
    const QString first = HtmlEncode(navigation.FirstLinkText);
    const QString previous = HtmlEncode(navigation.PreviousLinkText);
    const QString next = HtmlEncode(navigation.NextLinkText);
    const QString last = HtmlEncode(navigation.LastLinkText);
    const QString sep = HtmlEncode(navigation.LinkSeparator);

    // Example: LinkCount 5 gives half 3. At index 1 of 20 pages, before is 1 and afterEnd is
    // min(6, 19) = 6, so number 1 comes before the current 2 and numbers 3 to 7 follow. At index
    // 10, before is 3 and afterEnd is 13, giving 8 to 10, then 11, then 12 to 14.
    const qint64 half = navigation.LinkCount / 2 + 1;
    const qint64 before = std::min(half, p);
    const qint64 afterEnd = std::min(p + 2 * half - before, pageCount - 1);

    // The bar is built front to back in one string: first, previous, the numbers, next, last.
    const bool firstLink = navigation.UseFirstLink && pageList.first() != pageList.at(p);
    const bool previousLink = navigation.UsePreviousLink && p >= 1;
    const bool nextLink = navigation.UseNextLink && p + 1 < pageCount;
    // Compared by name, as the bar always did: a page named like the first or last has none.
    const bool lastLink = navigation.UseLastLink && pageList.last() != pageList.at(p);
    QString body;
    // Only a capacity guess from the element count and the name length; the result does not depend
    // on it.
    body.reserve((afterEnd - p + before + 5) * (pageList.at(p).size() + sep.size() + 24));
    const auto element = [&](const QString& text) {
        body += text;
        body += sep;
    };
    if (firstLink)
        element(LinkTo(pageList.first(), first));
    if (previousLink)
        element(LinkTo(pageList.at(p - 1), previous));
    for (qint64 q = p - before; q < p; ++q)
        element(LinkTo(pageList.at(q), QString::number(q + 1)));
    const QString font = FontSizeAttribute(navigation.CurrentPageFontIndex);
    if (font.isEmpty())
        element(QString::number(p + 1));
    else
        element(QLatin1String("<font size=") % font % QLatin1Char('>') % QString::number(p + 1)
                % QLatin1String("</font>"));
    for (qint64 q = p + 1; q <= afterEnd; ++q)
        element(LinkTo(pageList.at(q), QString::number(q + 1)));
    if (nextLink)
        element(LinkTo(pageList.at(p + 1), next));
    if (lastLink)
        element(LinkTo(pageList.last(), last));

    // Every element added a separator, so the last one is removed; an empty separator leaves the
    // body unchanged.
    if (body.endsWith(sep))
        body.chop(sep.size());
    return body;
}

QString NeighbourPageName(const QStringList& pageList, qint64 index, QChar which)
{
    const qint64 pageCount = pageList.size();
    if (index < 0 || index >= pageCount)
        return QString();
    if (which == QLatin1Char('A'))
        return pageList.at(index);
    // Example: for the list a, b, c at index 2, 'N' gives "" and 'P' gives b.
    if (which == QLatin1Char('N') && index + 1 < pageCount)
        return pageList.at(index + 1);
    if (which == QLatin1Char('P') && index >= 1)
        return pageList.at(index - 1);
    return QString();
}

QString PageNameForDisplay(const QString& name, bool showExtension)
{
    if (showExtension)
        return name;
    // The last dot counts: "page.1.html" shows as "page.1", and a name without a dot stays whole.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString PageNameLink(const QString& name, bool plain, bool showExtension)
{
    // An empty name yields nothing at all, not an empty anchor.
    if (name.isEmpty())
        return QString();
    const QString text = HtmlEncode(PageNameForDisplay(name, showExtension));
    return plain ? text : LinkTo(name, text);
}

}  // namespace generator
