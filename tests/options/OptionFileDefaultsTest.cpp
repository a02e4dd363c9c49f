// Every option file written from the default values is exactly these bytes.
#include "options/CompleteConfigFile.h"
#include "options/HiddenOptionsFile.h"
#include "options/MainOptionsFile.h"
#include "options/NavigationOptionsFile.h"
#include "options/ThumbnailerOptionsFile.h"
#include "support/TempTree.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The main options file's header has no brackets, unlike every other file here; it carries the
// command texts and page settings, with FPDI last.
const QByteArray kMainDefaults =
    "ADDITIONALOPTIONS\r\nNEXT=Next\r\nPREV=Previous\r\nFIRS=First\r\nLAST=Last\r\n"
    "FREE=Free text\r\nBROW=3\r\nTHUS=1\r\nPAGN=page\r\nNEWO=Prename_\r\nONEW=_Postname\r\n"
    "NEWN=NEW_\r\nNNEW=_NEW\r\nFPDI=index\r\n";

// A command configuration holds only the five navigation texts, the same as the first five keys of
// the main file.
const QByteArray kCommandDefaults =
    "[ADDITIONALOPTIONS]\r\nNEXT=Next\r\nPREV=Previous\r\nFIRS=First\r\nLAST=Last\r\n"
    "FREE=Free text\r\n";

// The hidden options hold the page texts and the SFIL, SDIM and SSIZ switches.
const QByteArray kHiddenDefaults =
    "[HIDDENCOMMANDS]\r\nCOMM=This gallery was made with Galvora\r\n"
    "AUTH=Author and copyright: the Galvora team\r\nKEYW=Galvora, gallery, pictures, photos\r\n"
    "PAGT=ZivavizIzavira $count$ of $total$\r\nTARG=_new\r\nALTE=Click me for full view !\r\n"
    "ALTP=All rights to this picture stay with its author\r\nSFIL=0\r\nSDIM=0\r\nSSIZ=0\r\n";

const QByteArray kNavigationDefaults =
    "[NAVIGATIONBAR]\r\nNFIR=|<\r\nNPRE=<<\r\nNNEX=>>\r\nNLAS=>|\r\nNLSE=-|-\r\nNLIN=14\r\n"
    "NFTS=6\r\nCHK1=1\r\nCHK2=1\r\nCHK3=1\r\nCHK4=1\r\nPLA1=1\r\nPLA2=0\r\nPLA3=0\r\nSHW1=0\r\n"
    "SHW2=0\r\nSHW3=0\r\n";

// Pictures in the pages directory itself: no sub-directory.
const QByteArray kThumbnailerDefaults =
    "[ZEMBAQPXTHUMBNAILER]\r\nSDIR=/home/anna/pictures/\r\nPDIR=\r\nDDIR=thumbnails/\r\n"
    "WIDT=040\r\nHEIG=030\r\nCOMP=070\r\nCOLO=0\r\nGREY=0\r\nTIME=100\r\nACTI=1\r\n";

// The complete file joins main, hidden, thumbnailer and navigation keys in one section; its SDIR
// and PDIR come from the base directory and picture sub-directory of the paths.
const QByteArray kCompleteDefaults =
    "[COMPLETECONFIG]\r\nNEXT=Next\r\nPREV=Previous\r\nFIRS=First\r\nLAST=Last\r\n"
    "FREE=Free text\r\nBROW=3\r\nTHUS=1\r\nPAGN=page\r\nNEWO=Prename_\r\nONEW=_Postname\r\n"
    "NEWN=NEW_\r\nNNEW=_NEW\r\nCOMM=This gallery was made with Galvora\r\n"
    "AUTH=Author and copyright: the Galvora team\r\nKEYW=Galvora, gallery, pictures, photos\r\n"
    "PAGT=ZivavizIzavira $count$ of $total$\r\nTARG=_new\r\nALTE=Click me for full view !\r\n"
    "ALTP=All rights to this picture stay with its author\r\nSDIR=/home/anna/\r\n"
    "PDIR=pictures\r\nDDIR=thumbnails/\r\nWIDT=040\r\nHEIG=030\r\nCOMP=070\r\nCOLO=0\r\n"
    "GREY=0\r\nTIME=100\r\nACTI=1\r\nSFIL=0\r\nSDIM=0\r\nSSIZ=0\r\nFPDI=index\r\nNFIR=|<\r\n"
    "NPRE=<<\r\nNNEX=>>\r\nNLAS=>|\r\nNLSE=-|-\r\nNLIN=14\r\nNFTS=6\r\nCHK1=1\r\nCHK2=1\r\n"
    "CHK3=1\r\nCHK4=1\r\nPLA1=1\r\nPLA2=0\r\nPLA3=0\r\nSHW1=0\r\nSHW2=0\r\nSHW3=0\r\n";

}  // namespace

TEST(OptionFileDefaults, EachFileWrittenWithTheDefaultsIsExactlyItsBytes)
{
    // One default GalleryOptions feeds every saver, captured by reference in the lambdas.
    options::GalleryOptions defaults;
    struct Case {
        const char* name;
        // std::function lets savers of different shapes, some needing paths, sit in one array.
        std::function<options::WriteOutcome(const QString&)> save;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"galvoptions.cfg", [&](const QString& p) { return options::saveMainOptionsFile(p, defaults.Additional); },
         kMainDefaults},
        {"a.ccd", [&](const QString& p) { return options::SaveCommandConfig(p, defaults.Additional.Commands); },
         kCommandDefaults},
        {"hcoptions.cfg", [&](const QString& p) { return options::SaveHiddenConfig(p, defaults.Hidden); },
         kHiddenDefaults},
        {"navoptions.cfg",
         [&](const QString& p) { return options::saveNavigationOptionsFile(p, defaults.Navigation); },
         kNavigationDefaults},
        {"ztoptions.cfg",
         [&](const QString& p) {
             // Only the base directory is set, so the PDIR line comes out empty.
             options::DestinationPaths paths;
             paths.ThumbnailBaseDir = QStringLiteral("/home/anna/pictures/");
             return options::saveThumbnailerOptionsFile(p, defaults.Thumbnailer, paths);
         },
         kThumbnailerDefaults},
        {"a.ccc",
         [&](const QString& p) {
             // All three paths are set here, and each shows up as it stands in the SDIR, PDIR and
             // DDIR lines.
             options::DestinationPaths paths;
             paths.ThumbnailBaseDir = QStringLiteral("/home/anna/");
             paths.PictureSubDir = QStringLiteral("pictures");
             paths.ThumbnailSubDir = QStringLiteral("thumbnails/");
             return options::SaveCompleteConfig(p, options::allRecords(defaults, paths));
         },
         kCompleteDefaults},
    };
    testsupport::TempTree tree;
    for (const auto& c : cases) {
        EXPECT_EQ(c.save(tree.path(c.name)), options::WriteOutcome::Written) << c.name;
        EXPECT_EQ(tree.read(c.name), c.bytes) << c.name;
    }
    // These sizes pin the literals themselves, so an edit to a constant cannot pass unnoticed by
    // changing both sides at once.
    EXPECT_EQ(kMainDefaults.size(), 176);
    EXPECT_EQ(kCommandDefaults.size(), 86);
    EXPECT_EQ(kNavigationDefaults.size(), 160);
    // The thumbnailer bytes grow with the SDIR value: 119 fixed bytes plus the 20 of the base
    // directory make 139.
    EXPECT_EQ(kThumbnailerDefaults.size(), 119 + QByteArray("/home/anna/pictures/").size());
    // 51 lines: the section line and 50 keys.
    EXPECT_EQ(kCompleteDefaults.count("\r\n"), 51);
}
