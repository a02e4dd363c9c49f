/*
 * Derives a run's page plan from the template's command counts and the number of pictures: how
 * many pages there are and what each page file is called. BuildPageList fills a PagePlan through
 * PageCountFor and PageFileNames, and PageFileNames names each page through PageFileName.
 */
#include "generator/PagePlan.h"

namespace generator {

QString FormatPageNumber(qint64 n, int length)
{
    QString text = QString::number(n);
    // FormatPageNumber(7, 4) gives "0007", and FormatPageNumber(12345, 4) gives "12345".
    if (text.size() < length)
        text.prepend(QString(length - text.size(), QLatin1Char('0')));
    return text;
}

QString NumberedPageName(const PageNaming& naming, qint64 n)
{
    return naming.PageFileName + FormatPageNumber(n, naming.NumberLength);
}

QString PageFileName(const PageNaming& naming, qint64 firstNumber, qint64 p)
{
    // Only page 0 takes the separate first name. Later pages keep their numbers firstNumber + p,
    // so with firstNumber 1 the second page is "page0002.html" and number 1 goes unused.
    const QString name = p == 0 && naming.UseDifferentFirst ? naming.FirstPageFileName
                                                             : NumberedPageName(naming, firstNumber + p);
    return name + QStringLiteral(".html");
}

QStringList PageFileNames(const PageNaming& naming, qint64 firstNumber, qint64 pageCount)
{
    QStringList names;
    names.reserve(pageCount);
    for (qint64 p = 0; p < pageCount; ++p)
        names << PageFileName(naming, firstNumber, p);
    return names;
}

qint64 PageCountFor(qint64 pictures, qint32 thumbnails, qint32 pictureCommands)
{
    if (pictureCommands > 0)
        return pictures;
    // With $PIC$ present, 10 pictures give 10 pages whatever T is. With T = 4 alone, 10 / 4 = 2
    // and the remainder 2 adds one page, giving 3 pages.
    if (thumbnails > 0)
        return pictures / thumbnails + (pictures % thumbnails != 0 ? 1 : 0);
    return 0;
}

QString PagePlan::tpicLabel() const
{
    return QStringLiteral("Found ") + QString::number(ThumbnailsPerTemplate)
        + QStringLiteral(" $TPIC$ in your template");
}

QString PagePlan::picLabel() const
{
    return QStringLiteral("Found ") + QString::number(PicturesPerTemplate)
        + QStringLiteral(" $PIC$ in your template");
}

QString PagePlan::pagesLabel() const
{
    return QStringLiteral("Now creating ") + QString::number(PageCount) + QStringLiteral(" pages");
}

PagePlan BuildPageList(const CommandCounts& counts, qint64 pictureCount, qint64 startNumber,
                       const PageNaming& naming)
{
    PagePlan plan;
    plan.ThumbnailsPerTemplate = counts[TPIC];
    plan.PicturesPerTemplate = counts[PIC];
    // With no pictures this is -1, and PageCount is 0.
    plan.LastPictureIndex = pictureCount - 1;
    plan.PageCount = PageCountFor(pictureCount, plan.ThumbnailsPerTemplate, plan.PicturesPerTemplate);
    plan.PageList = PageFileNames(naming, startNumber, plan.PageCount);
    return plan;
}

int PicturesPerPageAfter(const PagePlan& plan, int previous)
{
    // $PIC$ wins over $TPIC$ here, as in PageCountFor.
    if (plan.PicturesPerTemplate != 0)
        return 1;
    if (plan.ThumbnailsPerTemplate != 0)
        return plan.ThumbnailsPerTemplate;
    return previous;
}

}  // namespace generator
