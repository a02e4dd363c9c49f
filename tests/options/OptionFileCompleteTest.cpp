// Complete configurations (".ccc") and the two "File" menu commands with their boxes.
#include "options/CompleteConfigFile.h"
#include "options/MainOptionsFile.h"
#include "options/NamedOptionSets.h"
#include "platform/Files.h"
#include "platform/ProgramDir.h"
#include "support/LastItem.h"
#include "support/OptionFileText.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TempTree.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using options::GalleryOptions;
using options::LoadResult;
using Outcome = LoadResult::Outcome;
using testsupport::crlfLines;

namespace {

// Every applied key away from its default. Line n of the file is index n - 1.
QStringList completeLines()
{
    // Index 0 is the section line and indices 1 to 50 hold the keys, so a full file is 51 lines;
    // the tests below use THUS at index 7, DDIR at 22, COLO at 26, TIME and ACTI at 28 and 29,
    // NLIN at 39 and CHK1 at 41.
    return {"[COMPLETECONFIG]",
            "NEXT=n", "PREV=p", "FIRS=f", "LAST=l", "FREE=x", "BROW=1", "THUS=0", "PAGN=pg",
            "NEWO=a", "ONEW=b", "NEWN=c", "NNEW=d",
            "COMM=cm", "AUTH=au", "KEYW=kw", "PAGT=pt", "TARG=_top", "ALTE=ae", "ALTP=ap",
            "SDIR=/elsewhere/", "PDIR=sub", "DDIR=thumbs", "WIDT=100", "HEIG=080", "COMP=090",
            "COLO=65280", "GREY=1", "TIME=100", "ACTI=1",
            "SFIL=1", "SDIM=1", "SSIZ=1", "FPDI=start",
            "NFIR=1st", "NPRE=prev", "NNEX=next", "NLAS=last", "NLSE=/", "NLIN=3", "NFTS=2",
            "CHK1=0", "CHK2=0", "CHK3=0", "CHK4=0", "PLA1=0", "PLA2=1", "PLA3=1", "SHW1=1",
            "SHW2=1", "SHW3=1"};
}

// The values of every key as the file writes them, keyed by line.
QStringList valuesOf(GalleryOptions& options, options::DestinationPaths& paths)
{
    // Each rule in completeConfigKeys renders its own value from the records, so the list follows
    // the file's key order and lines up index for index with completeLines.
    const options::OptionRecords records = options::allRecords(options, paths);
    QStringList values{QStringLiteral("[COMPLETECONFIG]")};
    for (const auto& rule : options::completeConfigKeys())
        values << QLatin1String(rule.key) + QLatin1Char('=') + rule.value(records);
    return values;
}

// Each test gets a fresh temporary tree as program directory and a default gallery, with
// ThumbnailBaseDir and ThumbnailSubDir fixed so the SDIR and DDIR lines are predictable.
class CompleteConfig : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The dialogs' start folder lies under the program directory (see the save dialog check),
        // which here is the temporary tree; TearDown clears it so no later test points at a
        // removed folder.
        platform::setProgramDir(tree.path());
        paths.ThumbnailBaseDir = QStringLiteral("/home/anna/");
        paths.ThumbnailSubDir = QStringLiteral("thumbnails/");
    }
    void TearDown() override { platform::setProgramDir(QString()); }

    // Writes the lines with CRLF endings to set.ccc and loads it through records over gallery and
    // paths, so a successful load changes both fixture members, which current() then reads.
    LoadResult load(const QStringList& lines)
    {
        options::OptionRecords records = options::allRecords(gallery, paths);
        return options::LoadCompleteConfig(tree.write("set.ccc", crlfLines(lines)), records);
    }
    // The file as it would be saved now.
    QStringList current() { return valuesOf(gallery, paths); }
    // The file as a default GalleryOptions would save it; ThumbnailSubDir is reset because a load
    // rewrites it from DDIR (see the separator test), while base and picture paths stay as the
    // fixture holds them, matching the SDIR and PDIR lines a load never changes.
    QStringList defaults()
    {
        GalleryOptions fresh;
        options::DestinationPaths freshPaths = paths;
        freshPaths.ThumbnailSubDir = QStringLiteral("thumbnails/");
        return valuesOf(fresh, freshPaths);
    }
    // `completeLines` for lines first..last (1-based), the defaults elsewhere; the paths and
    // the constant lines are never read, so they show what `paths` holds.
    QStringList expected(int first, int last)
    {
        QStringList values = defaults();
        for (int line = first; line <= last; ++line) {
            const QString key = completeLines().at(line - 1).left(4);
            if (key != "SDIR" && key != "PDIR" && key != "TIME" && key != "ACTI")
                values[line - 1] = completeLines().at(line - 1);
        }
        return values;
    }

    testsupport::TempTree tree;
    GalleryOptions gallery;
    options::DestinationPaths paths;
};

}  // namespace

// Loads the full list, saves, resets every stored group and loads the saved file again: the stored
// groups must match the first load, and three switches changed only in between must come through
// the save and the reload untouched.
TEST_F(CompleteConfig, EveryAppliedKeyComesBackAndUnstoredSwitchesStayAsTheyAre)
{
    ASSERT_EQ(load(completeLines()).outcome, Outcome::Done);
    GalleryOptions saved = gallery;
    gallery.Main.usedifferentfirst = true;
    gallery.HiddenSwitches.usetargetcommand = true;
    gallery.ThumbnailSwitches.BorderWidth = 4;
    const QString path = tree.path("round.ccc");
    ASSERT_EQ(options::SaveCompleteConfig(path, options::allRecords(gallery, paths)),
              options::WriteOutcome::Written);

    // Starts from defaults but copies the three switch groups, so the reload has to restore
    // everything the file stores, while any write to those switches would show.
    GalleryOptions reset;
    reset.Main = gallery.Main;
    reset.HiddenSwitches = gallery.HiddenSwitches;
    reset.ThumbnailSwitches = gallery.ThumbnailSwitches;
    gallery = reset;
    // A load sets ThumbnailSubDir from DDIR, so it is put back to the default before the reload,
    // just as gallery is.
    paths.ThumbnailSubDir = QStringLiteral("thumbnails/");
    options::OptionRecords records = options::allRecords(gallery, paths);
    ASSERT_EQ(options::LoadCompleteConfig(path, records).outcome, Outcome::Done);

    EXPECT_EQ(gallery.Additional, saved.Additional);
    EXPECT_EQ(gallery.Hidden, saved.Hidden);
    EXPECT_EQ(gallery.Navigation, saved.Navigation);
    EXPECT_EQ(gallery.Thumbnailer, saved.Thumbnailer);
    EXPECT_TRUE(gallery.Main.usedifferentfirst);
    EXPECT_TRUE(gallery.HiddenSwitches.usetargetcommand);
    EXPECT_EQ(gallery.ThumbnailSwitches.BorderWidth, 4);
    EXPECT_EQ(paths.ThumbnailBaseDir, QStringLiteral("/home/anna/"));  // SDIR is not read
}

TEST_F(CompleteConfig, ShortAndDisplacedFilesApplyWhatMatches)
{
    struct Case {
        const char* name;
        QStringList lines;
        int first;  // lines applied
        int last;
    };
    QStringList withoutConstants = completeLines();
    // Drops indices 28 and 29, so SFIL moves up to where TIME belongs; expected(2, 28) then
    // applies only NEXT through GREY, the keys still in their places.
    withoutConstants.remove(28, 2);  // TIME and ACTI
    const Case cases[] = {
        {"ends after line 20", completeLines().mid(0, 20), 2, 20},
        {"no TIME and ACTI lines", withoutConstants, 2, 28},
        {"nothing after the section", {"[COMPLETECONFIG]"}, 0, -1},
    };
    // gallery and ThumbnailSubDir are reset every round because each load writes into the shared
    // fixture.
    for (const auto& c : cases) {
        gallery = GalleryOptions();
        paths.ThumbnailSubDir = QStringLiteral("thumbnails/");
        EXPECT_EQ(load(c.lines).outcome, Outcome::Done) << c.name;
        EXPECT_EQ(current(), expected(c.first, c.last)) << c.name;
    }
}

TEST_F(CompleteConfig, ANumberThatCannotBeConvertedStopsAfterTheLinesBeforeIt)
{
    struct Case {
        const char* line;
        int index;            // in completeLines: the lines before it are applied
        const char* message;  // "" when the value is ignored and the read goes on
    };
    // THUS, COLO and CHK1 stop the load with a conversion error, while a bad NLIN number is
    // skipped and the load carries on.
    const Case cases[] = {
        {"THUS=", 7, "'' is not a valid integer value"},
        {"COLO=blue", 26, "'blue' is not a valid integer value"},
        {"CHK1=x", 41, "'x' is not a valid integer value"},
        {"NLIN=x", 39, ""},
    };
    for (const auto& c : cases) {
        gallery = GalleryOptions();
        paths.ThumbnailSubDir = QStringLiteral("thumbnails/");
        QStringList lines = completeLines();
        lines[c.index] = QString::fromUtf8(c.line);
        const LoadResult result = load(lines);
        QStringList wanted = expected(2, *c.message ? c.index : 51);
        if (*c.message) {
            EXPECT_EQ(result.outcome, Outcome::ConversionError) << c.line;
            EXPECT_EQ(result.message, QString::fromUtf8(c.message));
        } else {
            EXPECT_EQ(result.outcome, Outcome::Done) << c.line;
            // The skipped NLIN value leaves its default in place, so only that entry differs from
            // the full file.
            wanted[c.index] = defaults().at(c.index);
        }
        EXPECT_EQ(current(), wanted) << c.line;
    }
}

TEST_F(CompleteConfig, DirectoryNameLosesItsSeparatorUntilThePathsAreComputedAgain)
{
    // A trailing slash and a trailing backslash are both dropped from the loaded name, and the
    // same stripped value lands in ThumbnailSubDir.
    for (const char* ddir : {"DDIR=thumbs/", "DDIR=thumbs\\"}) {
        QStringList lines = completeLines();
        lines[22] = QString::fromUtf8(ddir);
        ASSERT_EQ(load(lines).outcome, Outcome::Done);
        EXPECT_EQ(gallery.Thumbnailer.ThumbnailDirName, QStringLiteral("thumbs")) << ddir;
        EXPECT_EQ(paths.ThumbnailSubDir, QStringLiteral("thumbs")) << ddir;
    }
    // Saved right away, DDIR holds the string as it stands.
    ASSERT_EQ(options::SaveCompleteConfig(tree.path("again.ccc"), options::allRecords(gallery, paths)),
              options::WriteOutcome::Written);
    // The DDIR line carries thumbs with no separator, since ThumbnailSubDir still holds the
    // stripped value when the records are built.
    EXPECT_TRUE(tree.read("again.ccc").contains("\r\nDDIR=thumbs\r\nWIDT="));
}

// Adds scripted file dialogs and message boxes that record what the commands show; each queued
// answer goes to the next dialog in turn.
class CompleteConfigCommands : public CompleteConfig {
protected:
    options::OptionRecords records() { return options::allRecords(gallery, paths); }
    testsupport::ScriptedFileDialogs dialogs;
    testsupport::ScriptedMessageBoxes boxes;
};

TEST_F(CompleteConfigCommands, SaveReportsSuccessAndFailureInItsBoxes)
{
    const QByteArray old = "keep me";
    const QString locked = tree.write("own_config_files/complete_cfg/locked.ccc", old);
    // Read-only, so the second save must fail and leave the old bytes in place.
    ASSERT_TRUE(platform::setReadOnlyFile(locked, true));
    // Two answers for two saves: the first writes a new file beside the locked one, the second
    // tries the read-only file.
    dialogs.answer({tree.path("own_config_files/complete_cfg/new.ccc"), locked});
    options::saveCompleteConfigByDialog(records());
    options::saveCompleteConfigByDialog(records());

    EXPECT_EQ(boxes.captions(), QStringList({"Info", "ERROR"}));
    EXPECT_EQ(boxes.texts(),
              QStringList({"Saved \"Complete Configuration File\" !\r\"Command options\", \"Special "
                           "options\", \"Thumbnail options\", \"Hidden options\"\rand the options "
                           "for $navigate$, $apage$, $npage$ and $ppage$",
                           "Unable to save \"Complete Configuration File\" !\rPlease try again"}));
    // Only the success box's flags are checked here.
    EXPECT_EQ(boxes.boxes().first().flags, platform::MB_OK);
    EXPECT_EQ(tree.read("own_config_files/complete_cfg/locked.ccc"), old);
    // One CRLF per line of a complete file: the section line and 50 keys.
    EXPECT_EQ(tree.read("own_config_files/complete_cfg/new.ccc").count("\r\n"), 51);

    const auto& dialog = dialogs.dialogs().first();
    EXPECT_EQ(dialog.mode, platform::FileDialogMode::Save);
    EXPECT_EQ(dialog.title, QStringLiteral("Save complete configuration"));
    EXPECT_EQ(dialog.filter, QStringLiteral("Conplete configuration file (*.ccc)"));
    EXPECT_EQ(dialog.defaultSuffix, QStringLiteral("ccc"));
    // The save dialog opens in own_config_files/complete_cfg under the program directory.
    EXPECT_EQ(dialog.directory, tree.path("own_config_files/complete_cfg/"));
}

TEST_F(CompleteConfigCommands, LoadReportsOtherFilesAsUnableAndShortFilesAsLoaded)
{
    struct Case { const char* name; QByteArray bytes; const char* caption; };
    // The two files with another header and the empty file are refused; a complete file cut after
    // PREV still loads and applies NEXT and PREV.
    const Case cases[] = {
        {"main options file", crlfLines({"ADDITIONALOPTIONS", "NEXT=n"}), "ERROR"},
        {"hidden options file", crlfLines({"[HIDDENCOMMANDS]", "COMM=c"}), "ERROR"},
        {"empty file", "", "ERROR"},
        {"short complete file", crlfLines(completeLines().mid(0, 3)), "Info"},
    };
    for (const auto& c : cases) {
        gallery = GalleryOptions();
        // One answer per round; boxes accumulate across rounds, so lastOf picks the box this round
        // showed.
        dialogs.answer({tree.write("chosen.ccc", c.bytes)});
        options::OptionRecords target = records();
        options::loadCompleteConfigByDialog(target);
        ASSERT_FALSE(boxes.boxes().isEmpty());
        EXPECT_EQ(testsupport::lastOf(boxes.captions()), QLatin1String(c.caption)) << c.name;
        // Only the Info case starts with 'I': a loaded file sets NextText to n, while every
        // refused file leaves the default Next.
        EXPECT_EQ(gallery.Additional.Commands.NextText,
                  QLatin1String(*c.caption == 'I' ? "n" : "Next")) << c.name;
    }
    // The first box belongs to the first case, the refused main options file.
    EXPECT_EQ(boxes.texts().first(),
              QStringLiteral("Unable to load \"Complete Configuration File\" !\rPlease try again"));
    EXPECT_EQ(testsupport::lastOf(boxes.texts()),
              QStringLiteral("Loaded \"Complete Configuration File\" !\r\"Command options\", \"Special "
                             "options\", \"Thumbnail options\", \"Hidden options\"\rand the options "
                             "for $navigate$, $apage$, $npage$ and $ppage$"));
    const auto& dialog = dialogs.dialogs().first();
    EXPECT_EQ(dialog.mode, platform::FileDialogMode::Open);
    EXPECT_EQ(dialog.title, QStringLiteral("Load complete configuration"));
}

TEST_F(CompleteConfigCommands, AConversionErrorShowsOnlyItsOwnBox)
{
    QStringList lines = completeLines();
    // An empty THUS value at index 7 cannot be converted.
    lines[7] = QStringLiteral("THUS=");
    dialogs.answer({tree.write("bad.ccc", crlfLines(lines))});
    options::OptionRecords target = records();
    options::loadCompleteConfigByDialog(target);
    // Neither the Unable nor the Loaded box follows the error box.
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.texts().first(), QStringLiteral("'' is not a valid integer value"));
    EXPECT_EQ(boxes.captions().first(), QCoreApplication::applicationName());
    // As the same error looks when the option files are loaded at start-up.
    EXPECT_EQ(boxes.boxes().first().flags, platform::MB_OK | platform::MB_ICONERROR);
    // BROW comes before the broken line and is applied; PAGN comes after it and keeps its default
    // page.
    EXPECT_EQ(gallery.Additional.Browser, options::BrowserSelection::Iexplore);
    EXPECT_EQ(gallery.Additional.PageFileName, QStringLiteral("page"));
}

TEST_F(CompleteConfigCommands, ACancelledDialogShowsNoBoxAndChangesNothing)
{
    // No answer is scripted, so both dialogs end cancelled: the load changes nothing, the save
    // writes no file, and no box is shown either way.
    options::OptionRecords target = records();
    options::loadCompleteConfigByDialog(target);
    options::saveCompleteConfigByDialog(target);
    EXPECT_EQ(dialogs.dialogs().size(), 2);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(current(), defaults());
    EXPECT_TRUE(tree.files().isEmpty());
}
