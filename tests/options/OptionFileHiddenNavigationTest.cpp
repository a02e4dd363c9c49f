// The hidden-command options ("hcoptions.cfg", ".chd" with their buttons) and the navigation-bar
// options ("navoptions.cfg").
#include "options/HiddenOptionsFile.h"
#include "options/NamedOptionSets.h"
#include "options/NavigationOptionsFile.h"
#include "support/OptionFileText.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

using options::LoadResult;
using options::THiddenCommandOptions;
using options::TNavigationOptions;
using Outcome = LoadResult::Outcome;
using testsupport::crlfLines;

namespace {

QStringList hiddenLines()
{
    // The lines of a complete hidden-command file in key order, with every flag on. The tests
    // change lines by index: PAGT at 4, ALTE at 6, and SFIL, SDIM and SSIZ at 8 to 10.
    return {"[HIDDENCOMMANDS]", "COMM=c", "AUTH=a", "KEYW=k", "PAGT=t", "TARG=_top", "ALTE=e",
            "ALTP=p", "SFIL=1", "SDIM=1", "SSIZ=1"};
}

// Every key other than its default; the flags flipped.
QStringList navigationLines()
{
    // The tests change lines by index: NLIN at 6, NFTS at 7, CHK1 at 8 and CHK3 at 10.
    return {"[NAVIGATIONBAR]", "NFIR=1st", "NPRE=prev", "NNEX=next", "NLAS=last", "NLSE=/",
            "NLIN=3", "NFTS=2", "CHK1=0", "CHK2=0", "CHK3=0", "CHK4=0", "PLA1=0", "PLA2=1",
            "PLA3=1", "SHW1=1", "SHW2=1", "SHW3=1"};
}

// The ten flags CHK1 .. SHW3 in file order.
QList<bool> flagsOf(const TNavigationOptions& n)
{
    // One list compared with QList shows every flag at once, and the failure message shows which
    // one differs.
    return {n.UseFirstLink, n.UsePreviousLink, n.UseNextLink, n.UseLastLink, n.ActualPagePlain,
            n.NextPagePlain, n.PreviousPagePlain, n.ActualPageShowExtension,
            n.NextPageShowExtension, n.PreviousPageShowExtension};
}

}  // namespace

TEST(HiddenOptionsFile, OnlyExactlyOneSwitchesAFlagOn)
{
    struct Case { const char* value; bool on; };
    // Only the exact text "1" switches a flag on. Any other number, a word, an empty value, a
    // blank or a leading zero leaves it off.
    const Case cases[] = {
        {"1", true}, {"0", false}, {"2", false}, {"yes", false}, {"", false},
        {" 1", false}, {"1 ", false}, {"01", false},
    };
    testsupport::TempTree tree;
    for (const auto& c : cases) {
        QStringList lines = hiddenLines();
        lines[8] = QStringLiteral("SFIL=") + c.value;
        THiddenCommandOptions options;
        // Starting from the opposite value proves that the load really wrote the flag in each
        // case.
        options.ShowFileName = !c.on;
        const QString path = tree.write("hcoptions.cfg", crlfLines(lines));
        EXPECT_EQ(options::LoadHiddenConfig(path, options).outcome, Outcome::Done) << c.value;
        EXPECT_EQ(options.ShowFileName, c.on) << c.value;
        // SSIZ is the last line, so finding it on shows the read went past SFIL whatever SFIL
        // held.
        EXPECT_TRUE(options.ShowFileSize) << c.value;
    }
}

TEST(HiddenOptionsFile, EveryKeyComesBackAsSavedAndAMissingLineDisplacesTheRest)
{
    testsupport::TempTree tree;
    const QString path = tree.write("hcoptions.cfg", crlfLines(hiddenLines()));
    THiddenCommandOptions loaded;
    ASSERT_EQ(options::LoadHiddenConfig(path, loaded).outcome, Outcome::Done);
    EXPECT_EQ(loaded.CommentText, QStringLiteral("c"));
    EXPECT_EQ(loaded.PicAltText, QStringLiteral("p"));
    ASSERT_EQ(options::SaveHiddenConfig(tree.path("again.chd"), loaded), options::WriteOutcome::Written);
    // Saving what was loaded gives the same bytes, down to the bracketed section line and the CR
    // LF ends.
    EXPECT_EQ(tree.read("again.chd"), crlfLines(hiddenLines()));

    QStringList withoutAlte = hiddenLines();
    // Without ALTE, ALTP moves into ALTE's place and every later line sits one place early. No
    // line from ALTE to SSIZ then matches its key, while TARG before the gap is still applied.
    withoutAlte.removeAt(6);
    THiddenCommandOptions displaced;
    EXPECT_EQ(options::LoadHiddenConfig(tree.write("short.cfg", crlfLines(withoutAlte)), displaced).outcome,
              Outcome::Done);
    EXPECT_EQ(displaced.TpicTarget, QStringLiteral("_top"));
    const THiddenCommandOptions defaults;
    EXPECT_EQ(displaced.TpicAltText, defaults.TpicAltText);
    EXPECT_EQ(displaced.PicAltText, defaults.PicAltText);
    // None of the three flags was applied, so all keep the fresh object's off state.
    EXPECT_FALSE(displaced.ShowFileName || displaced.ShowDimensions || displaced.ShowFileSize);
}

TEST(NavigationOptionsFile, LinkCountAndFontSizeAreClampedAndGarbageThereIsIgnored)
{
    struct Case {
        const char* line;
        int linkCount;
        int fontIndex;
    };
    // NLIN is clamped to 1..15 and NFTS to -1..6. A value that is no number keeps the fresh
    // defaults, 14 and 6, with no conversion error, unlike the flags.
    const Case cases[] = {
        {"NLIN=40", 15, 2}, {"NLIN=0", 1, 2}, {"NLIN=-3", 1, 2}, {"NLIN=007", 7, 2},
        {"NLIN=abc", 14, 2}, {"NLIN=", 14, 2},
        {"NFTS=9", 3, 6}, {"NFTS=-5", 3, -1}, {"NFTS=-1", 3, -1}, {"NFTS=x", 3, 6},
    };
    testsupport::TempTree tree;
    for (const auto& c : cases) {
        QStringList lines = navigationLines();
        const QString line = QString::fromUtf8(c.line);
        // Only the line the case names is replaced, so the other one keeps its file value: NLIN=3
        // gives 3 and NFTS=2 gives 2.
        lines[line.startsWith("NLIN") ? 6 : 7] = line;
        TNavigationOptions options;
        const QString path = tree.write("navoptions.cfg", crlfLines(lines));
        EXPECT_EQ(options::loadNavigationOptionsFile(path, options).outcome, Outcome::Done) << c.line;
        EXPECT_EQ(options.LinkCount, c.linkCount) << c.line;
        EXPECT_EQ(options.CurrentPageFontIndex, c.fontIndex) << c.line;
        // SHW3 is the last line, so finding it on shows the read went on in every case.
        EXPECT_TRUE(options.PreviousPageShowExtension) << c.line;  // the read went on to SHW3
    }
}

TEST(NavigationOptionsFile, NoChosenFontSizeIsSavedAsMinusOne)
{
    testsupport::TempTree tree;
    TNavigationOptions options;
    // -1 means that no font size was chosen.
    options.CurrentPageFontIndex = -1;
    options.NextPagePlain = false;
    options.PreviousPagePlain = true;
    ASSERT_EQ(options::saveNavigationOptionsFile(tree.path("navoptions.cfg"), options),
              options::WriteOutcome::Written);
    const QByteArray bytes = tree.read("navoptions.cfg");
    EXPECT_TRUE(bytes.contains("\r\nNFTS=-1\r\n"));
    // PLA2 and PLA3 come from NextPagePlain and PreviousPagePlain in that order.
    EXPECT_TRUE(bytes.contains("\r\nPLA2=0\r\nPLA3=1\r\n"));
}

TEST(NavigationOptionsFile, AFlagIsOnWhenItsLowEightBitsAreNot0)
{
    struct Case { const char* value; bool on; };
    // The value is parsed as a number and only its low byte is tested. 256 is 0x100, whose low
    // byte is 0, so it is off; 257 gives 1 and is on; -1 has every bit set in two's complement and
    // is on; "+0" parses to 0 and is off.
    const Case cases[] = {
        {"0", false}, {"1", true}, {"2", true}, {"-1", true}, {"256", false}, {"257", true},
        {"007", true}, {"+0", false},
    };
    testsupport::TempTree tree;
    for (const auto& c : cases) {
        QStringList lines = navigationLines();
        lines[8] = QStringLiteral("CHK1=") + c.value;
        TNavigationOptions options;
        options.UseFirstLink = !c.on;
        const QString path = tree.write("navoptions.cfg", crlfLines(lines));
        EXPECT_EQ(options::loadNavigationOptionsFile(path, options).outcome, Outcome::Done) << c.value;
        EXPECT_EQ(options.UseFirstLink, c.on) << c.value;
    }
}

TEST(NavigationOptionsFile, AFlagThatIsNoNumberStopsTheReadAfterTheFlagsBeforeIt)
{
    struct Case { const char* value; const char* message; };
    // Each text that is no whole number stops the read with a conversion error quoting the raw
    // value, even an empty one.
    const Case cases[] = {
        {"x", "'x' is not a valid integer value"},
        {"", "'' is not a valid integer value"},
        {"1.0", "'1.0' is not a valid integer value"},
        {"true", "'true' is not a valid integer value"},
    };
    testsupport::TempTree tree;
    for (const auto& c : cases) {
        QStringList lines = navigationLines();
        lines[10] = QStringLiteral("CHK3=") + c.value;
        TNavigationOptions options;
        const LoadResult result =
            options::loadNavigationOptionsFile(tree.write("navoptions.cfg", crlfLines(lines)), options);
        EXPECT_EQ(result.outcome, Outcome::ConversionError) << c.value;
        EXPECT_EQ(result.message, QString::fromUtf8(c.message));
        // NLSE comes before the flags, so its value "/" was applied before the read stopped.
        EXPECT_EQ(options.LinkSeparator, QStringLiteral("/"));
        // CHK1 and CHK2 applied (off); CHK3 to SHW3 keep their defaults.
        EXPECT_EQ(flagsOf(options),
                  QList<bool>({false, false, true, true, true, false, false, false, false, false}));
    }
}

TEST(NavigationOptionsFile, EveryKeyComesBackAsSaved)
{
    testsupport::TempTree tree;
    TNavigationOptions loaded;
    ASSERT_EQ(options::loadNavigationOptionsFile(tree.write("in.cfg", crlfLines(navigationLines())), loaded)
                  .outcome,
              Outcome::Done);
    ASSERT_EQ(options::saveNavigationOptionsFile(tree.path("navoptions.cfg"), loaded),
              options::WriteOutcome::Written);
    // Loading and then saving gives exactly the input lines, so every key is read and written in
    // its own place.
    EXPECT_EQ(tree.read("navoptions.cfg"), crlfLines(navigationLines()));
}

// The scripted dialogs hand out queued answers and record each dialog shown. The scripted boxes
// record message boxes, and the tests expect none.
class HiddenConfigButtons : public ::testing::Test {
protected:
    testsupport::TempTree tree;
    testsupport::ScriptedFileDialogs dialogs;
    testsupport::ScriptedMessageBoxes boxes;
    THiddenCommandOptions options;
};

TEST_F(HiddenConfigButtons, LoadShowsTheRawTextAsHintWhileTheGuardCleansTheText)
{
    QStringList lines = hiddenLines();
    // The marker stays in the file's PAGT value, so only the callback can remove it.
    lines[4] = QStringLiteral("PAGT=T<!--title-->x");
    // The file lies under own_config_files/hidden_cfg in the base directory, where the dialog is
    // expected to start.
    const QString path = tree.write("base/own_config_files/hidden_cfg/site.chd", crlfLines(lines));
    dialogs.answer({path});
    QString hint;
    // The callback acts like the window's change handling. It keeps the raw title as the hint
    // before removing the marker, so the hint holds the file's text and the options hold the
    // cleaned one.
    const auto label = options::loadHiddenConfigByDialog(tree.path("base/"), options, [&](QLatin1String key) {
        // What the window's change handling does with the title.
        if (key == QLatin1String("PAGT")) {
            hint = options.PageTitleText;
            options.PageTitleText.remove(QStringLiteral("<!--title-->"));
        }
    });
    EXPECT_EQ(label, QStringLiteral("site.chd"));
    EXPECT_EQ(options.PageTitleText, QStringLiteral("Tx"));
    EXPECT_EQ(hint, QStringLiteral("T<!--title-->x"));
    // SSIZ is still applied after the PAGT change, so the read went on to the end.
    EXPECT_TRUE(options.ShowFileSize);

    const auto& dialog = dialogs.dialogs().first();
    EXPECT_EQ(dialog.title, QStringLiteral("LOAD hidden config datas"));
    EXPECT_EQ(dialog.filter, QStringLiteral("Hidden Config Datas (*.chd)"));
    EXPECT_EQ(dialog.defaultSuffix, QStringLiteral("chd"));
    EXPECT_EQ(dialog.directory, tree.path("base/own_config_files/hidden_cfg/"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(HiddenConfigButtons, SaveUsesADialogWithoutTitleAndNamesTheFileEvenWhenItFails)
{
    // Three answers for three saves: a path in a missing directory, a writable path, and an empty
    // text that counts as cancelling.
    dialogs.answer({tree.path("gone/site.chd"), tree.path("site.chd"), QString()});
    // The file's name comes back even though nothing could be written there.
    EXPECT_EQ(options::saveHiddenConfigByDialog(tree.path(), options), QStringLiteral("site.chd"));
    EXPECT_FALSE(tree.exists("gone"));
    EXPECT_EQ(options::saveHiddenConfigByDialog(tree.path(), options), QStringLiteral("site.chd"));
    EXPECT_TRUE(tree.read("site.chd").startsWith("[HIDDENCOMMANDS]\r\n"));
    // An empty answer gives std::nullopt, as a cancelled dialog does.
    EXPECT_EQ(options::saveHiddenConfigByDialog(tree.path(), options), std::nullopt);

    // dialogs() keeps the dialogs in the order shown, so first() is the dialog of the first save.
    EXPECT_EQ(dialogs.dialogs().first().mode, platform::FileDialogMode::Save);
    EXPECT_TRUE(dialogs.dialogs().first().title.isEmpty());
    EXPECT_TRUE(boxes.boxes().isEmpty());
}
