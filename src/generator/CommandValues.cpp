#include "generator/CommandValues.h"

#include "generator/NavigationBar.h"
#include "generator/PageHelpers.h"
#include "platform/Clock.h"

namespace generator {
namespace {
QString link(const QString& target, const QString& text)
{
    return QStringLiteral("<a href=\"") + LinkTarget(target) + QStringLiteral("\">") + text
        + QStringLiteral("</a>");
}

QString openingTag(const QString& target)
{
    return QStringLiteral("<a href=\"") + LinkTarget(target) + QStringLiteral("\">");
}

// The neighbours of page p. "Next" and "last" are tested against the page count, "previous"
// against the page saved before in this run, "first" against p = 0; nothing wraps around.
struct Neighbours {
    bool hasNext = false, hasPrevious = false, hasFirst = false, hasLast = false;
    QString next, previous, first, last;
};

Neighbours neighboursOf(const PageContext& page)
{
    const qint64 p = page.PageIndex;
    const qint64 F = page.FirstPageNumber;
    Neighbours n;
    n.hasNext = p < page.PageCount - 1;
    n.hasLast = n.hasNext;
    n.hasFirst = p > 0;
    n.hasPrevious = !page.PreviousPageName.isEmpty();
    n.next = NumberedPageName(page.Naming, F + p + 1) + QStringLiteral(".html");
    n.last = NumberedPageName(page.Naming, F + page.PageCount - 1) + QStringLiteral(".html");
    n.first = page.Naming.UseDifferentFirst
        ? page.Naming.FirstPageFileName + QStringLiteral(".html")
        : NumberedPageName(page.Naming, F) + QStringLiteral(".html");
    n.previous = page.PreviousPageName;
    return n;
}

QString pictureValue(const PageContext& page)
{
    const bool altIsFileName = page.Options.HiddenSwitches.radioPICalternative == 0;
    const QString alt = altIsFileName ? AttributeText(page.PictureName) : HtmlEncode(page.Options.Hidden.PicAltText);
    const QString source = page.Paths.PictureSubPath + page.PictureName;
    return QStringLiteral("<img SRC=\"") + LinkTarget(source) + QStringLiteral("\" ALT=\"") + alt + QStringLiteral("\" NOSAVE height=")
        + QString::number(page.PictureHeight) + QStringLiteral(" width=")
        + QString::number(page.PictureWidth) + QStringLiteral(">");
}
}  // namespace

QString CommandValue(Command command, const PageContext& page)
{
    const auto& texts = page.LinkTexts;
    const auto& nav = page.Options.Navigation;
    const QString empty;
    // Only the link commands need the neighbours' names.
    const bool linkCommand = (command >= NEXT && command <= LAST) || (command >= SN && command <= EL);
    const Neighbours n = linkCommand ? neighboursOf(page) : Neighbours{};
    switch (command) {
    case PIC: return pictureValue(page);
    case FILENAME: return HtmlEncode(page.PictureName);
    case FILESIZE: return QString::number(page.PictureSizeKB) + QStringLiteral("kb");
    case DIMENSION: return QString::number(page.RawWidth) + QLatin1Char('x') + QString::number(page.RawHeight);
    case NEXT: return n.hasNext ? link(n.next, HtmlEncode(texts.NextText)) : HtmlEncode(texts.NextText);
    case PREVIOUS:
        return n.hasPrevious ? link(n.previous, HtmlEncode(texts.PreviousText)) : HtmlEncode(texts.PreviousText);
    case FIRST: return n.hasFirst ? link(n.first, HtmlEncode(texts.FirstText)) : HtmlEncode(texts.FirstText);
    case LAST: return n.hasLast ? link(n.last, HtmlEncode(texts.LastText)) : HtmlEncode(texts.LastText);
    case COUNT: return QString::number(page.PageIndex + 1);
    case TOTAL: return QString::number(page.PageCount);
    case DATEENG: return DateEnglish();
    case DATEGER: return DateGerman();
    case TIME: return platform::currentDateTime().time().toString(QStringLiteral("hh:mm:ss"));
    case FREETEXT:
        return page.Options.Main.Linkchecker ? page.Options.Additional.Commands.FreeText
                                             : HtmlEncode(page.Options.Additional.Commands.FreeText);
    case SN: return n.hasNext ? openingTag(n.next) : empty;
    case EN: return n.hasNext ? QStringLiteral("</a>") : empty;
    case SP: return n.hasPrevious ? openingTag(n.previous) : empty;
    case EP: return n.hasPrevious ? QStringLiteral("</a>") : empty;
    case SF: return n.hasFirst ? openingTag(n.first) : empty;
    case EF: return n.hasFirst ? QStringLiteral("</a>") : empty;
    case SL: return n.hasLast ? openingTag(n.last) : empty;
    case EL: return n.hasLast ? QStringLiteral("</a>") : empty;
    case FILENAMEWEU: return HtmlEncode(NameWithoutExtension(page.PictureName, 1));
    case FILENAMEWED: return HtmlEncode(NameWithoutExtension(page.PictureName, 2));
    case FILENAMEWE: return HtmlEncode(NameWithoutExtension(page.PictureName, 0));
    case TPIC: return empty;  // filled slot by slot by the thumbnail strip
    case NAVIGATE: return BuildNavigationBar(page.PageList, page.PageIndex, nav);
    case APAGE:
        return PageNameLink(NeighbourPageName(page.PageList, page.PageIndex, QLatin1Char('A')),
                            nav.ActualPagePlain, nav.ActualPageShowExtension);
    case NPAGE:
        return PageNameLink(NeighbourPageName(page.PageList, page.PageIndex, QLatin1Char('N')),
                            nav.NextPagePlain, nav.NextPageShowExtension);
    case PPAGE:
        return PageNameLink(NeighbourPageName(page.PageList, page.PageIndex, QLatin1Char('P')),
                            nav.PreviousPagePlain, nav.PreviousPageShowExtension);
    }
    return empty;
}

QString HiddenCommandValue(int hiddenIndex, const PageContext& page)
{
    const auto& hidden = page.Options.Hidden;
    switch (hiddenIndex) {
    case 0: return QStringLiteral("<!--") + HtmlEncode(hidden.CommentText) + QStringLiteral("-->");
    case 1:
        return QStringLiteral("<meta name=\"Author\" content=\"") + HtmlEncode(hidden.AuthorText)
            + QStringLiteral("\">");
    case 2:
        return QStringLiteral("<meta name=\"Keywords\" content=\"") + HtmlEncode(hidden.KeywordsText)
            + QStringLiteral("\">");
    case 3: return QStringLiteral("<title>") + HtmlEncode(hidden.PageTitleText) + QStringLiteral("</title>");
    default: return QString();
    }
}

}  // namespace generator
