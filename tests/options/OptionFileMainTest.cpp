// The main options file "galvoptions.cfg", the command configurations (".ccd") and the two
// buttons that load and save them.
#include "options/MainOptionsFile.h"
#include "options/NamedOptionSets.h"
#include "platform/Files.h"
#include "platform/ProgramDir.h"
#include "support/LastItem.h"
#include "support/OptionFileText.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

using options::BrowserSelection;
using options::LoadResult;
using options::TAdditionalOptions;
using Outcome = LoadResult::Outcome;
using testsupport::crlfLines;

namespace {

// A file in which every key has a value other than its default.
QStringList changedLines()
{
    // Index 0 is the section line. Then NEXT to FREE sit at 1 to 5, BROW at 6, THUS at 7, PAGN at
    // 8, NEWO at 9 and FPDI at 13.
    return {"ADDITIONALOPTIONS", "NEXT=n", "PREV=p", "FIRS=f", "LAST=l", "FREE=x", "BROW=0",
            "THUS=2", "PAGN=pg", "NEWO=a", "ONEW=b", "NEWN=c", "NNEW=d", "FPDI=start"};
}

// The values as the file writes them, key by key.
QStringList valuesOf(const TAdditionalOptions& options)
{
    // The records hold non-const pointers, so the const options need const_cast to be pointed at.
    options::OptionRecords records{.Commands = const_cast<options::TCommandOptions*>(&options.Commands),
                                   .Additional = const_cast<TAdditionalOptions*>(&options)};
    QStringList values;
    // One "KEY=value" line per rule, in the same order as changedLines without its section line,
    // which expectedWith depends on.
    for (const auto& rule : options::mainOptionKeys())
        values << QLatin1String(rule.key) + QLatin1Char('=') + rule.value(records);
    return values;
}

// The values of `changedLines` for the keys named, the defaults for the others.
QStringList expectedWith(const QStringList& appliedKeys)
{
    // The default lines come first, and each applied key then takes the changedLines line one
    // place further on. For example, NEXT at index 0 becomes changedLines()[1], "NEXT=n".
    QStringList values = valuesOf(TAdditionalOptions());
    for (qsizetype i = 0; i < values.size(); ++i) {
        // left(4) is the four-letter key of a "KEY=value" line.
        if (appliedKeys.contains(values[i].left(4)))
            values[i] = changedLines().at(i + 1);
    }
    return values;
}

LoadResult loadLines(const testsupport::TempTree& tree, const QStringList& lines,
                     TAdditionalOptions& options)
{
    // Each call rewrites the same file, replacing the one from the previous case.
    return options::loadMainOptionsFile(tree.write("galvoptions.cfg", crlfLines(lines)), options);
}

}  // namespace

TEST(MainOptionsFile, MissingAndDisplacedLinesMissTheirKeysSilently)
{
    const QStringList allKeys = {"NEXT", "PREV", "FIRS", "LAST", "FREE", "BROW", "THUS",
                                 "PAGN", "NEWO", "ONEW", "NEWN", "NNEW", "FPDI"};
    // The first five keys are the command texts.
    const QStringList commandKeys = allKeys.mid(0, 5);
    const auto allBut = [&](const char* key) {
        QStringList keys = allKeys;
        keys.removeOne(QLatin1String(key));
        return keys;
    };
    struct Case {
        const char* name;
        QStringList lines;
        QStringList applied;
    };
    QStringList withoutBrowser = changedLines();
    // Removing BROW moves THUS and every later line up one place, so from BROW on no line matches
    // its key and only the command texts apply.
    withoutBrowser.removeAt(6);
    QStringList extraLine = changedLines();
    // An inserted line takes BROW's place and pushes each later line down one, with the same
    // effect as a missing line.
    extraLine.insert(6, "EXTRA=1");
    QStringList misspelt = changedLines();
    // A misspelt key loses only its own value, since the lines after it still sit in their places.
    misspelt[8] = "PAGX=foo";
    QStringList lowerCase = changedLines();
    // Keys are matched exactly up to the equals sign, so case and blanks matter.
    lowerCase[1] = "next=Foo";
    QStringList blankBeforeEquals = changedLines();
    blankBeforeEquals[1] = "NEXT =Foo";
    QStringList longer = changedLines();
    // Lines after FPDI, even a second NEXT and an empty line, are ignored.
    longer << "NEXT=after the end" << "";
    const Case cases[] = {
        {"no BROW line", withoutBrowser, commandKeys},
        {"extra line after FREE", extraLine, commandKeys},
        {"misspelt PAGN", misspelt, allBut("PAGN")},
        {"key in lower case", lowerCase, allBut("NEXT")},
        {"blank before =", blankBeforeEquals, allBut("NEXT")},
        {"ends after THUS", changedLines().mid(0, 8), allKeys.mid(0, 7)},
        {"lines after FPDI", longer, allKeys},
    };
    testsupport::TempTree tree;
    for (const auto& c : cases) {
        TAdditionalOptions options;
        EXPECT_EQ(loadLines(tree, c.lines, options).outcome, Outcome::Done) << c.name;
        EXPECT_EQ(valuesOf(options), expectedWith(c.applied)) << c.name;
    }
}

TEST(MainOptionsFile, OnlyTheSixthCharacterOfTheBrowserLineCounts)
{
    struct Case { const char* value; BrowserSelection browser; };
    // Only the character right after "BROW=" counts: 0, 1 and 3 choose, so "12" counts as 1 and
    // "3x" as 3. Any other character, or none, leaves the selection alone.
    const Case cases[] = {
        {"0", BrowserSelection::None},     {"1", BrowserSelection::Iexplore},
        {"12", BrowserSelection::Iexplore}, {"3x", BrowserSelection::Default},
        // Anything else leaves the radio buttons as they were.
        {"7", BrowserSelection::Netscape}, {"", BrowserSelection::Netscape},
        {" 1", BrowserSelection::Netscape}, {"-1", BrowserSelection::Netscape},
        {"1\xCC\x81", BrowserSelection::Netscape},  // a "1" with an accent is no "1"
    };
    testsupport::TempTree tree;
    for (const auto& c : cases) {
        TAdditionalOptions options;
        // Netscape is the starting selection, so a case that changes nothing shows Netscape.
        options.Browser = BrowserSelection::Netscape;
        QStringList lines = changedLines();
        lines[6] = QStringLiteral("BROW=") + c.value;
        EXPECT_EQ(loadLines(tree, lines, options).outcome, Outcome::Done) << c.value;
        EXPECT_EQ(options.Browser, c.browser) << c.value;
        // FPDI is the last line; finding it in every case shows that no BROW value stops the read.
        EXPECT_EQ(options.FirstPageFileName, QStringLiteral("start")) << c.value;
    }
}

TEST(MainOptionsFile, TheBaseSizeIsTheSixthCharacterAndANonDigitStopsTheRead)
{
    struct Case {
        const char* value;
        int item;             // after the load
        const char* message;  // "" when the read goes on
    };
    // The character right after "THUS=" is read: 0 and 2 are taken, "25" counts as 2, and 5 and 9
    // leave the fresh 1. Any non-digit, or no character at all, is a conversion error that quotes
    // that one character and stops the read.
    const Case cases[] = {
        {"0", 0, ""}, {"2", 2, ""}, {"25", 2, ""}, {"5", 1, ""}, {"9", 1, ""},
        {"", 1, "'' is not a valid integer value"},
        {"x2", 1, "'x' is not a valid integer value"},
        {"-1", 1, "'-' is not a valid integer value"},
        {"+1", 1, "'+' is not a valid integer value"},
        // The sixth character is a whole character, never half of one.
        {"\xF0\x9F\x98\x80" "1", 1, "'\xF0\x9F\x98\x80' is not a valid integer value"},
        {"e\xCC\x81" "1", 1, "'e\xCC\x81' is not a valid integer value"},
        {"1\xCC\x81", 1, "'1\xCC\x81' is not a valid integer value"},
    };
    testsupport::TempTree tree;
    for (const auto& c : cases) {
        TAdditionalOptions options;
        QStringList lines = changedLines();
        lines[7] = QStringLiteral("THUS=") + c.value;
        const LoadResult result = loadLines(tree, lines, options);
        EXPECT_EQ(options.ThumbnailListBaseSize, c.item) << c.value;
        // An empty message marks a case in which the read goes on.
        if (*c.message) {
            EXPECT_EQ(result.outcome, Outcome::ConversionError) << c.value;
            EXPECT_EQ(result.message, QString::fromUtf8(c.message));
            // NEXT to BROW applied, PAGN to FPDI as they were.
            EXPECT_EQ(valuesOf(options).mid(0, 6), changedLines().mid(1, 6)) << c.value;
            EXPECT_EQ(valuesOf(options).mid(7), valuesOf(TAdditionalOptions()).mid(7)) << c.value;
        } else {
            EXPECT_EQ(result.outcome, Outcome::Done) << c.value;
            EXPECT_EQ(options.FirstPageFileName, QStringLiteral("start")) << c.value;
        }
    }
}

TEST(MainOptionsFile, ValuesAreTakenVerbatimAndWhole)
{
    // field points to a QString member, so one table covers both PageFileName and
    // NewBeforeOriginal, each read through options.*c.field.
    struct Case { const char* line; QString TAdditionalOptions::*field; QString value; };
    // A value is everything after the first equals sign, unchanged: blanks, a second equals sign,
    // an empty text and a text longer than twenty characters all arrive whole.
    const Case cases[] = {
        {"PAGN= a b ", &TAdditionalOptions::PageFileName, " a b "},
        {"PAGN=a=b", &TAdditionalOptions::PageFileName, "a=b"},
        {"PAGN=", &TAdditionalOptions::PageFileName, ""},
        {"NEWO=far longer than the twenty characters one may type", &TAdditionalOptions::NewBeforeOriginal,
         "far longer than the twenty characters one may type"},
    };
    testsupport::TempTree tree;
    for (const auto& c : cases) {
        QStringList lines = changedLines();
        const QString line = QString::fromUtf8(c.line);
        // The line replaces PAGN at index 8 or NEWO at index 9.
        lines[line.startsWith("PAGN") ? 8 : 9] = line;
        TAdditionalOptions options;
        EXPECT_EQ(loadLines(tree, lines, options).outcome, Outcome::Done) << c.line;
        EXPECT_EQ(options.*c.field, c.value) << c.line;
    }
}

TEST(MainOptionsFile, EveryKeyComesBackAsSavedWithAnyTextAndAnyLength)
{
    QString everyCharacter;
    // Every code point from 0x20 to 0xFF. The loop stops at 0x100, which char16_t holds without
    // wrapping.
    for (char16_t c = 0x20; c <= 0xFF; ++c)
        everyCharacter += QChar(c);
    TAdditionalOptions saved;
    // The five texts fill the fields in the order NEXT, PREV, FIRS, LAST, FREE. They cover umlauts
    // and the euro sign, every Latin-1 character, and a 300-character text.
    saved.Commands = {QStringLiteral("\u00E4\u00F6\u00FC\u00DF\u20AC"), everyCharacter,
                      QStringLiteral("1st"), QStringLiteral("end"), QString(300, QLatin1Char('f'))};
    saved.Browser = BrowserSelection::None;
    saved.ThumbnailListBaseSize = 0;
    saved.PageFileName = QStringLiteral("seite");
    saved.NewBeforeOriginal = QStringLiteral("a");
    saved.NewAfterOriginal = QStringLiteral("b");
    saved.NewBeforeNumber = QStringLiteral("c");
    saved.NewAfterNumber = QStringLiteral("d");
    saved.FirstPageFileName = QStringLiteral("start");

    testsupport::TempTree tree;
    const QString path = tree.path("galvoptions.cfg");
    ASSERT_EQ(options::saveMainOptionsFile(path, saved), options::WriteOutcome::Written);
    TAdditionalOptions loaded;
    EXPECT_EQ(options::loadMainOptionsFile(path, loaded).outcome, Outcome::Done);
    // Comparing whole objects catches any key that does not come back as saved.
    EXPECT_EQ(loaded, saved);
}

TEST(CommandConfig, HoldsTheFiveCommandTextsOnly)
{
    testsupport::TempTree tree;
    options::TCommandOptions saved{"n", "p", "f", "l", "free"};
    const QString path = tree.path("links.ccd");
    ASSERT_EQ(options::SaveCommandConfig(path, saved), options::WriteOutcome::Written);
    // A command file has the bracketed section line and only the five command keys.
    EXPECT_EQ(tree.read("links.ccd"),
              crlfLines({"[ADDITIONALOPTIONS]", "NEXT=n", "PREV=p", "FIRS=f", "LAST=l", "FREE=free"}));
    options::TCommandOptions loaded;
    EXPECT_EQ(options::LoadCommandConfig(path, loaded).outcome, Outcome::Done);
    EXPECT_EQ(loaded, saved);

    // A main options file, whatever it holds, is no command configuration.
    const QString main = tree.write("galvoptions.cfg", crlfLines(changedLines()));
    options::TCommandOptions untouched;
    // The main file starts with the bare section line, so the command loader refuses it before
    // applying anything.
    EXPECT_EQ(options::LoadCommandConfig(main, untouched).outcome, Outcome::WrongSection);
    EXPECT_EQ(untouched, options::TCommandOptions());
}

class CommandConfigButtons : public ::testing::Test {
protected:
    // The command buttons look under the program directory, so it is pointed at the tree. TearDown
    // clears it again so that no later test sees the temporary path.
    void SetUp() override { platform::setProgramDir(tree.path()); }
    void TearDown() override { platform::setProgramDir(QString()); }

    testsupport::TempTree tree;
    testsupport::ScriptedFileDialogs dialogs;
    testsupport::ScriptedMessageBoxes boxes;
    options::TCommandOptions commands;
};

TEST_F(CommandConfigButtons, LoadStartsInTheCommandFolderAndNamesTheChosenFile)
{
    const QString path = tree.write("own_config_files/command_cfg/holiday.ccd",
                                    crlfLines({"[ADDITIONALOPTIONS]", "NEXT=weiter"}));
    dialogs.answer({path});
    // The label is the chosen file's name without its directory.
    EXPECT_EQ(options::loadCommandConfigByDialog(commands), QStringLiteral("holiday.ccd"));
    EXPECT_EQ(commands.NextText, QStringLiteral("weiter"));

    ASSERT_EQ(dialogs.dialogs().size(), 1);
    const auto& dialog = dialogs.dialogs().first();
    EXPECT_EQ(dialog.mode, platform::FileDialogMode::Open);
    EXPECT_EQ(dialog.title, QStringLiteral("LOAD command config datas"));
    EXPECT_EQ(dialog.filter, QStringLiteral("Command Config Datas (*.ccd)"));
    EXPECT_EQ(dialog.defaultSuffix, QStringLiteral("ccd"));
    EXPECT_EQ(dialog.directory, tree.path("own_config_files/command_cfg/"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(CommandConfigButtons, AFileThatCannotBeUsedChangesOnlyTheLabel)
{
    // This file was never written: the load fails quietly and the commands stay at their defaults.
    dialogs.answer({tree.path("own_config_files/command_cfg/gone.ccd")});
    EXPECT_EQ(options::loadCommandConfigByDialog(commands), QStringLiteral("gone.ccd"));
    EXPECT_EQ(commands, options::TCommandOptions());

    const QByteArray old = crlfLines({"[ADDITIONALOPTIONS]", "NEXT=old"});
    const QString locked = tree.write("own_config_files/command_cfg/locked.ccd", old);
    ASSERT_TRUE(platform::setReadOnlyFile(locked, true));
    dialogs.answer({locked});
    // The read-only file is not written, but its name still comes back as the label.
    EXPECT_EQ(options::saveCommandConfigByDialog(commands), QStringLiteral("locked.ccd"));
    EXPECT_EQ(tree.read("own_config_files/command_cfg/locked.ccd"), old);
    EXPECT_EQ(testsupport::lastOf(dialogs.dialogs()).title, QStringLiteral("SAVE command config datas"));
    EXPECT_EQ(testsupport::lastOf(dialogs.dialogs()).mode, platform::FileDialogMode::Save);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(CommandConfigButtons, ACancelledDialogDoesNothing)
{
    // With no answers queued, each dialog acts as cancelled, so both buttons give std::nullopt.
    EXPECT_EQ(options::loadCommandConfigByDialog(commands), std::nullopt);
    EXPECT_EQ(options::saveCommandConfigByDialog(commands), std::nullopt);
    // Each button showed exactly one dialog, and the tree stays empty.
    EXPECT_EQ(dialogs.dialogs().size(), 2);
    EXPECT_EQ(tree.files(), QStringList());
    EXPECT_TRUE(boxes.boxes().isEmpty());
}
