/*
 * Computes each command's text for one page from its page context. Link commands test whether the
 * neighbouring page exists and either wrap the encoded link text in a link or give it plain; start
 * and end pairs give an opening tag and "</a>" or nothing; the picture, name, size, count and date
 * commands format the context's facts. Hidden commands turn their index into a comment, meta or
 * title tag around encoded option text.
 */
#include "generator/CommandValues.h"

#include "generator/NavigationBar.h"
#include "generator/PageHelpers.h"
#include "platform/Clock.h"

namespace generator {
namespace {
// The neighbours of page p. "Next" and "last" are tested against the page count, "previous"
// against the page saved before in this run, "first" against p = 0; nothing wraps around.
bool hasNext(const PageContext& page)
{
    // With PageCount 5, pages 0 to 3 have a next page and page 4 has none; a PageCount of 0 gives
    // no next page at all.
    return page.PageIndex < page.PageCount - 1;
}

bool hasPrevious(const PageContext& page)
{
    return !page.PreviousPageName.isEmpty();
}

bool hasFirst(const PageContext& page)
{
    return page.PageIndex > 0;
}

QString nextFile(const PageContext& page)
{
    return page.pageFileName(page.PageIndex + 1);
}

QString lastFile(const PageContext& page)
{
    return page.pageFileName(page.PageCount - 1);
}

QString firstFile(const PageContext& page)
{
    return page.pageFileName(0);
}

QString pictureValue(const PageContext& page)
{
    // Mode 0 uses the picture's file name as ALT text; any other value uses the hidden option's
    // ALT text, HTML-encoded.
    const bool altIsFileName = page.Options.HiddenSwitches.radioPICalternative == 0;
    const QString alt = altIsFileName ? AttributeText(page.PictureName) : HtmlEncode(page.Options.Hidden.PicAltText);
    // On level 1 the sub-path is empty, so the source is the bare name such as "a.jpg"; a deeper
    // level puts the sub-path in front of it.
    const QString source = page.Paths.PictureSubPath + page.PictureName;
    // The height and width attributes come from PictureHeight and PictureWidth, while $DIMENSION$
    // shows RawWidth by RawHeight.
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
    const QString endTag = QStringLiteral("</a>");
    switch (command) {
    case PIC: return pictureValue(page);
    case FILENAME: return HtmlEncode(page.PictureName);
    // A size of 123 gives "123kb".
    case FILESIZE: return QString::number(page.PictureSizeKB) + QStringLiteral("kb");
    case DIMENSION: return QString::number(page.RawWidth) + QLatin1Char('x') + QString::number(page.RawHeight);
    // Without a next page the text is still shown, encoded but not linked.
    case NEXT: return hasNext(page) ? LinkTo(nextFile(page), HtmlEncode(texts.NextText)) : HtmlEncode(texts.NextText);
    case PREVIOUS:
        return hasPrevious(page) ? LinkTo(page.PreviousPageName, HtmlEncode(texts.PreviousText))
                                 : HtmlEncode(texts.PreviousText);
    case FIRST: return hasFirst(page) ? LinkTo(firstFile(page), HtmlEncode(texts.FirstText)) : HtmlEncode(texts.FirstText);
    // $LAST$ tests for a next page, so the last page shows its text without a link to itself.
    case LAST: return hasNext(page) ? LinkTo(lastFile(page), HtmlEncode(texts.LastText)) : HtmlEncode(texts.LastText);
    // Pages count from 1 for the reader: index 0 shows "1".
    case COUNT: return QString::number(page.PageIndex + 1);
    case TOTAL: return QString::number(page.PageCount);
    case DATEENG: return DateEnglish();
    case DATEGER: return DateGerman();
    case TIME: return TimeText();
    case FREETEXT:
        // With the link checker option set, the free text goes in as typed, so its HTML is kept;
        // otherwise it is encoded.
        return page.Options.Main.Linkchecker ? page.Options.Additional.Commands.FreeText
                                             : HtmlEncode(page.Options.Additional.Commands.FreeText);
    case SN: return hasNext(page) ? OpeningTag(nextFile(page)) : empty;
    case EN: return hasNext(page) ? endTag : empty;
    case SP: return hasPrevious(page) ? OpeningTag(page.PreviousPageName) : empty;
    case EP: return hasPrevious(page) ? endTag : empty;
    case SF: return hasFirst(page) ? OpeningTag(firstFile(page)) : empty;
    case EF: return hasFirst(page) ? endTag : empty;
    case SL: return hasNext(page) ? OpeningTag(lastFile(page)) : empty;  // the last page has no "last" link
    case EL: return hasNext(page) ? endTag : empty;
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
    // Reached only for a value outside the cases above, which gives an empty text.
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
    // An index outside 0 to 3 gives an empty text.
    default: return QString();
    }
}

}  // namespace generator
