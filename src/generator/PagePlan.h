#pragma once
// How many pages a run writes and what the page files are called.
#include "generator/TemplateCommands.h"

#include <QStringList>

namespace generator {

// The page names as the main window's controls hold them.
struct PageNaming {
    QString PageFileName = QStringLiteral("page");        // ownfilename
    bool UseDifferentFirst = false;                       // usedifferentfirst
    QString FirstPageFileName = QStringLiteral("index");  // differentfilename
    int NumberLength = 4;                                 // ScrollBar4, 1..7
};

// Decimal text of n, left-padded with "0" to `length`; a longer text is never cut.
QString FormatPageNumber(qint64 n, int length);

// The page name + the padded number, without extension ("page0007").
QString NumberedPageName(const PageNaming& naming, qint64 n);

// The file name of page p (0-based) of a run whose first page has the number `firstNumber`: the
// first page's own name when it has one, else the numbered name, with ".html". The one rule for
// a page's name: the plan names its pages with it, and every link to a page of the run (the
// neighbours, the thumbnail strip) and version 2's run read it, so a link never names a page
// that the run does not write.
QString PageFileName(const PageNaming& naming, qint64 firstNumber, qint64 p);

// The names of the first `pageCount` pages, in page order.
QStringList PageFileNames(const PageNaming& naming, qint64 firstNumber, qint64 pageCount);

// Pages for N pictures with T $TPIC$ and P $PIC$: one per picture with $PIC$, one per T
// pictures (the last page may hold fewer) with $TPIC$ alone, none without either.
qint64 PageCountFor(qint64 pictures, qint32 thumbnails, qint32 pictureCommands);

struct PagePlan {
    qint32 ThumbnailsPerTemplate = 0;  // T
    qint32 PicturesPerTemplate = 0;    // P
    qint64 LastPictureIndex = -1;      // R = N - 1
    qint64 PageCount = 0;              // S
    QStringList PageList;              // file names with ".html"

    // The texts the plan announces in the sorting-list window.
    QString tpicLabel() const;   // "Found T $TPIC$ in your template"
    QString picLabel() const;    // "Found P $PIC$ in your template"
    QString pagesLabel() const;  // "Now creating S pages"
};

// The plan for `pictureCount` pictures, numbering the pages from `startNumber`.
PagePlan BuildPageList(const CommandCounts& counts, qint64 pictureCount, qint64 startNumber,
                       const PageNaming& naming);

// PicturesPerPage after a plan: 1 with $PIC$, else T with $TPIC$, else the previous value.
int PicturesPerPageAfter(const PagePlan& plan, int previous);

}  // namespace generator
