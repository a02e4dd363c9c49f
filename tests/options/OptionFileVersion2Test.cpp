// The version-2 program's main options file: 11 keys on the same file format, and what each
// program takes from the other's file.
#include "options/MainOptionsFile.h"
#include "support/OptionFileText.h"
#include "support/TempTree.h"

#include <QFile>
#include <gtest/gtest.h>

using options::BrowserSelection;
using options::LoadResult;
using options::TAdditionalOptions;
using Outcome = LoadResult::Outcome;
using testsupport::crlfLines;

namespace {

// A missing file records a test failure but still returns. A file that cannot be opened gives
// empty bytes, so the caller's own comparison fails too.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.exists()) << path.toStdString();
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST(Version2MainOptionsFile, DefaultsAreWrittenAsElevenKeysWithoutPageNames)
{
    testsupport::TempTree tree;
    const QString path = tree.path("galvoptions.cfg");
    ASSERT_EQ(options::saveVersion2MainOptionsFile(path, TAdditionalOptions()),
              options::WriteOutcome::Written);
    // The header line, then eleven keys in a fixed order with BROW=3 and THUS=1 as defaults; there
    // is no PAGN or FPDI line.
    EXPECT_EQ(readAll(path),
              QByteArray("ADDITIONALOPTIONS\r\nNEXT=Next\r\nPREV=Previous\r\nFIRS=First\r\n"
                         "LAST=Last\r\nFREE=Free text\r\nBROW=3\r\nTHUS=1\r\nNEWO=Prename_\r\n"
                         "ONEW=_Postname\r\nNEWN=NEW_\r\nNNEW=_NEW\r\n"));
}

TEST(Version2MainOptionsFile, EachProgramReadsTheOthersFileUpToThePageName)
{
    testsupport::TempTree tree;
    // The version-3 layout has PAGN between THUS and NEWO and ends with FPDI.
    const QString v3 = tree.write("v3.cfg", crlfLines({"ADDITIONALOPTIONS", "NEXT=n", "PREV=p", "FIRS=f",
                                                       "LAST=l", "FREE=x", "BROW=0", "THUS=2", "PAGN=pg",
                                                       "NEWO=a", "ONEW=b", "NEWN=c", "NNEW=d", "FPDI=s"}));
    TAdditionalOptions read2;
    // The version-2 loader applies keys by position: the seven before PAGN are applied and nothing
    // after, yet the outcome is Done.
    EXPECT_EQ(options::loadVersion2MainOptionsFile(v3, read2).outcome, Outcome::Done);
    EXPECT_EQ(read2.Commands.NextText, "n");
    EXPECT_EQ(read2.Commands.FreeText, "x");
    // BROW=0 selects no browser.
    EXPECT_EQ(read2.Browser, BrowserSelection::None);
    EXPECT_EQ(read2.ThumbnailListBaseSize, 2);
    EXPECT_EQ(read2.NewBeforeOriginal, TAdditionalOptions().NewBeforeOriginal);  // PAGN meets NEWO
    EXPECT_EQ(read2.NewAfterNumber, TAdditionalOptions().NewAfterNumber);

    TAdditionalOptions changed;
    changed.Commands.NextText = "n2";
    changed.ThumbnailListBaseSize = 0;
    changed.NewBeforeOriginal = "a2";
    // The version-2 saver writes no page name, as the next check shows.
    changed.PageFileName = "never";
    const QString v2 = tree.path("v2.cfg");
    ASSERT_EQ(options::saveVersion2MainOptionsFile(v2, changed), options::WriteOutcome::Written);
    EXPECT_FALSE(readAll(v2).contains("never"));
    TAdditionalOptions read3;
    // The version-3 loader reads this file through THUS and then stops applying. So NextText and
    // the base size 0 arrive, but NewBeforeOriginal keeps its default even though the file holds
    // "a2".
    EXPECT_EQ(options::loadMainOptionsFile(v2, read3).outcome, Outcome::Done);
    EXPECT_EQ(read3.Commands.NextText, "n2");
    EXPECT_EQ(read3.ThumbnailListBaseSize, 0);
    EXPECT_EQ(read3.PageFileName, "page");  // NEWO meets PAGN: nothing more applied
    EXPECT_EQ(read3.NewBeforeOriginal, "Prename_");

    TAdditionalOptions back;
    // Read by its own loader, the same file gives every key back, "a2" included.
    EXPECT_EQ(options::loadVersion2MainOptionsFile(v2, back).outcome, Outcome::Done);
    EXPECT_EQ(back.NewBeforeOriginal, "a2");
}

TEST(Version2MainOptionsFile, BadBaseSizeStopsAfterTheEarlierKeysAndALongFreeTextStaysWhole)
{
    testsupport::TempTree tree;
    // 300 characters show that FREE is taken whole, with no length cut.
    const QString longText(300, QLatin1Char('y'));
    const QString path = tree.write("galvoptions.cfg",
                                    crlfLines({"ADDITIONALOPTIONS", "NEXT=n", "PREV=p", "FIRS=f", "LAST=l",
                                               "FREE=" + longText, "BROW=12", "THUS=", "NEWO=a"}));
    TAdditionalOptions read;
    const LoadResult result = options::loadVersion2MainOptionsFile(path, read);
    EXPECT_EQ(result.outcome, Outcome::ConversionError);
    EXPECT_EQ(result.message, "'' is not a valid integer value");
    EXPECT_EQ(read.Commands.FreeText, longText);
    EXPECT_EQ(read.Browser, BrowserSelection::Iexplore);
    EXPECT_EQ(read.NewBeforeOriginal, "Prename_");
}
