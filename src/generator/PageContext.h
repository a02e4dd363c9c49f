#pragma once
// What one page of a gallery run knows when its commands get their values: the page's place in
// the run, its picture and that picture's facts, the neighbours' names, the paths and the
// option values as the windows show them now.
#include "options/DestinationPaths.h"
#include "generator/PagePlan.h"
#include "options/OptionGroups.h"

#include <QStringList>

namespace generator {

struct PageContext {
    qint64 PageIndex = 0;          // p, 0-based
    qint64 PageCount = 0;          // S
    qint64 LastPictureIndex = -1;  // R
    qint64 FirstPageNumber = 1;    // F: page p has the number F + p
    QStringList PictureList;
    QStringList PageList;
    QString PictureDir;            // the picture directory, ending with "/"
    options::DestinationPaths Paths;
    PageNaming Naming;
    QString FirstListedPicture;    // first picture when the sorting-list window was left

    // The page's own picture and its facts.
    QString PictureName;
    qint64 PictureSizeKB = 0;
    int PictureWidth = 10;         // as written into $PIC$ (fitted with AspectRatio)
    int PictureHeight = 10;
    int RawWidth = 0;              // the picture's upright size for $DIMENSION$; 0 x 0 if unreadable
    int RawHeight = 0;

    QString PreviousPageName;      // file saved just before in this run; "" on the first page

    options::TCommandOptions LinkTexts;  // read once when the run locks the main window
    options::GalleryOptions Options;     // everything else, as the windows show it now

    // The file name of page `index` of this run, as the plan names it.
    QString pageFileName(qint64 index) const { return PageFileName(Naming, FirstPageNumber, index); }
};

}  // namespace generator
