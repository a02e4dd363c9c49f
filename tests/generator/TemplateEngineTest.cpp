/*
 * Tests the template engine and the buffer it works on: saving and loading template text, the
 * command search that folds only ASCII letters, scanning a template to count commands and write a
 * protocol, and replacing keys in the loaded lines. The engine is built on one TemplateBuffer, so
 * a scan loads into that buffer and leaves marks there, and each replacement edits its lines in
 * place until the next load. A pump hook runs test code in the middle of a scan or replacement, to
 * show how nested calls and a buffer swapped mid-run are handled. The last test covers when a load
 * reads the file again and when it serves its kept copy.
 */
#include "generator/CommandSearch.h"
#include "generator/TemplateEngine.h"
#include "support/TempTree.h"

#include <QFile>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <ctime>

using namespace generator;

namespace {
// The buffer is declared before the engine, so it is already built when the engine is constructed
// from it.
struct EngineFixture : ::testing::Test {
    TemplateBuffer buffer;
    TemplateEngine engine{buffer};
    testsupport::TempTree tree;

    // Writes the lines to a file in the temporary tree and scans it. The result is the number of
    // commands found, or -1 when a nested scan is refused.
    qint32 scanLines(const QStringList& lines, const QString& name = QStringLiteral("t.html"))
    {
        return engine.ScanTemplate(tree.writeLines(name, lines));
    }
};
}  // namespace

// A first line that itself begins with U+FEFF must come back unchanged whether or not a byte order
// mark is written before it, so the loader may not take the text's own U+FEFF for a mark.
TEST(TemplateBufferFile, ASavedTemplateThatBeginsWithUFEFFLoadsBackWithIt)
{
    testsupport::TempTree tree;
    for (const bool mark : {false, true}) {
        TemplateBuffer buffer;
        buffer.setLines({QStringLiteral("\uFEFF<p>$PIC$</p>"), QStringLiteral("end")});
        buffer.setByteOrderMark(mark);
        ASSERT_TRUE(buffer.save(tree.path("t.html"), platform::Durability::UserWork));
        TemplateBuffer loaded;
        ASSERT_TRUE(loaded.load(tree.path("t.html")));
        EXPECT_EQ(loaded.lines(), buffer.lines()) << mark;
    }
}

// FindCommand gives the index of the first match, or -1, and folds case only for a to z and A to
// Z. All else is a plain substring match, so "$FILENAME$" is not found in "$FILENAMEWE$", and an
// empty key finds nothing.
TEST(CommandSearch, FoldsOnlyAsciiLetters)
{
    struct Case { const char* line; const char* key; qsizetype expected; };
    // '@' and '[' sit just below and above A to Z, and '`' and '{' just around a to z, each 0x20
    // from its partner as the letters are, so a fold that flipped that bit without a range check
    // would match them.
    const Case cases[] = {
        {"x $pic$", "$PIC$", 2},
        {"$Pic$", "$PIC$", 0},
        {"\u00C4", "\u00E4", -1},          // umlauts match only themselves
        {"$\u017FN$", "$SN$", -1},         // the long s is no "S"
        {"\u212A", "k", -1},               // nor the Kelvin sign a "K"
        {"$filesize$ $navigate$", "$FILESIZE$", 0},   // both ends of a-z fold
        {"$filesize$ $navigate$", "$NAVIGATE$", 11},
        {"$FILESIZE$", "$filesize$", 0},
        {"@", "`", -1},                           // the neighbours of the letters never fold
        {"`", "@", -1},
        {"[", "{", -1},
        {"{", "[", -1},
        {"$FILENAMEWE$", "$FILENAME$", -1},
        {"$TPIC$", "$PIC$", -1},
        {"abc", "", -1},
        {"", "$PIC$", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindCommand(QString::fromUtf8(c.line), QString::fromUtf8(c.key)), c.expected)
            << c.line << " / " << c.key;
}

// Shorter keys get trailing spaces up to twelve. The protocol puts one more space before "found",
// so "$PIC$" is followed by eight spaces there.
TEST(CommandSearch, PadsToTwelveAndNeverCuts)
{
    EXPECT_EQ(PadRight12(QStringLiteral("$PIC$")), QStringLiteral("$PIC$       "));
    EXPECT_EQ(PadRight12(QStringLiteral("$NAVIGATE$")), QStringLiteral("$NAVIGATE$  "));
    EXPECT_EQ(PadRight12(QStringLiteral("$FILENAMEWEU$")), QStringLiteral("$FILENAMEWEU$"));
}

// On "$SN$EN$" the scan finds "$SN$" and replaces it with a mark, leaving "-EN$". The shared
// dollar is spent, so $EN$ is never seen. The total is 2 + 1 + 1 + 1 = 5.
TEST_F(EngineFixture, ScanCountsEachCommandOnceAndDoesNotFindShorterKeysInsideLonger)
{
    EXPECT_EQ(scanLines({"$pic$ $Pic$", "$FILENAMEWE$ $TPIC$", "$SN$EN$", ""}), 5);
    EXPECT_EQ(engine.count(PIC), 2);
    EXPECT_EQ(engine.count(FILENAME), 0);
    EXPECT_EQ(engine.count(FILENAMEWE), 1);
    EXPECT_EQ(engine.count(TPIC), 1);
    EXPECT_EQ(engine.count(SN), 1);  // the two share their middle dollar sign
    EXPECT_EQ(engine.count(EN), 0);
    // The marks stay in the buffer until the next load.
    EXPECT_EQ(buffer.line(0), QStringLiteral("- -"));
}

TEST_F(EngineFixture, ProtocolListsFoundCommandsInListOrderAndTheHiddenOnes)
{
    // The total of 4 counts $TOTAL$, both $PIC$ and $COUNT$, and leaves out the hidden
    // "<!--TITLE-->". Command lines follow the engine's list order, not the order in the line, and
    // hidden commands match in any letter case.
    EXPECT_EQ(scanLines({"<html><!--TITLE-->$TOTAL$ $PIC$ $pic$ $COUNT$ of</html>"}), 4);
    const QStringList expected = {
        "Found commands in t.html",
        "Command $PIC$        found 2time(s)",
        "Command $COUNT$      found 1time(s)",
        "Command $TOTAL$      found 1time(s)",
        "Total found commands: 4",
        "Total found \"hidden\" commands",
        "Not found: <!--comment-->",
        "Not found: <!--metaauthor-->",
        "Not found: <!--metakeywords-->",
        "Found: <!--title-->",
    };
    EXPECT_EQ(engine.protocol(), expected);
    // The four flags follow the protocol's order of hidden commands: comment, metaauthor,
    // metakeywords, title.
    EXPECT_EQ(engine.hiddenFound(), (std::array<bool, 4>{false, false, false, true}));
}

TEST_F(EngineFixture, HiddenCommandAtTheStartOfALineIsFound)
{
    const char* const hidden[] = {"<!--comment-->", "<!--metaauthor-->", "<!--metakeywords-->", "<!--title-->"};
    // The same fixture scans four times, so each scan must start with cleared flags; only the
    // current command is expected to be true.
    for (size_t h = 0; h < std::size(hidden); ++h) {
        scanLines({"<html>", QString::fromLatin1(hidden[h]) + "</html>"});
        std::array<bool, 4> expected{};
        expected[h] = true;
        EXPECT_EQ(engine.hiddenFound(), expected) << hidden[h];
        EXPECT_TRUE(engine.protocol().contains(QStringLiteral("Found: ") + QString::fromLatin1(hidden[h])))
            << hidden[h];
    }
}

TEST_F(EngineFixture, TemplateOfEmptyLinesCountsNothing)
{
    // With nothing found, the protocol keeps only its fixed lines: the header, the total, the
    // hidden header and the four hidden lines, seven in all.
    EXPECT_EQ(scanLines({"", "", ""}), 0);
    EXPECT_EQ(engine.protocol().size(), 7);
    EXPECT_EQ(engine.protocol().at(1), QStringLiteral("Total found commands: 0"));
    EXPECT_EQ(engine.hiddenFound(), (std::array<bool, 4>{}));
}

TEST_F(EngineFixture, UnreadableTemplateIsCountedAsEmptyNotAsTheOldText)
{
    ASSERT_EQ(scanLines({"$PIC$"}), 1);
    // The failed load empties the buffer, so the counts from the earlier "$PIC$" do not carry
    // over.
    EXPECT_EQ(engine.ScanTemplate(tree.path("missing.html")), 0);
    EXPECT_EQ(engine.count(PIC), 0);
    EXPECT_EQ(buffer.lineCount(), 0);
}

TEST_F(EngineFixture, VersionTwoScanKnowsOnlyItsCommandsAndListsNoHiddenOnes)
{
    TemplateBuffer small;
    // The version-two engine knows fewer commands. Here only $PIC$ counts, while $TPIC$,
    // $NAVIGATE$ and the hidden title are ignored, and its protocol stops after the total.
    TemplateEngine v2(small, kVersion2Engine);
    EXPECT_EQ(v2.ScanTemplate(tree.writeLines("v2.html", {"$PIC$ $TPIC$ $NAVIGATE$ <!--title-->"})), 1);
    EXPECT_EQ(v2.count(TPIC), 0);
    EXPECT_EQ(v2.hiddenFound(), (std::array<bool, 4>{}));

    // Its own mark counts as the other's: "$SN$EN$" is one $SN$ in both.
    EXPECT_EQ(v2.ScanTemplate(tree.writeLines("t.html", {"$PIC$ $COUNT$ $pic$", "$SN$EN$"})), 4);
    EXPECT_EQ(v2.protocol(),
              (QStringList{"Found commands in t.html", "Command $PIC$        found 2time(s)",
                           "Command $COUNT$      found 1time(s)", "Command $SN$         found 1time(s)",
                           "Total found commands: 4"}));
    // Its mark is "gefunden" instead of "-". Either way "$SN$EN$" loses its middle dollar, so
    // neither engine counts an $EN$.
    EXPECT_EQ(small.lines(), (QStringList{"gefunden gefunden gefunden", "gefundenEN$"}));
    ASSERT_EQ(scanLines({"$PIC$ $COUNT$ $pic$", "$SN$EN$"}), 4);
    EXPECT_EQ(engine.count(EN), v2.count(EN));
}

// An upper-case key replaces every match, in any letter case, on every line. The call returns
// false, as it does for any key that is not a lower-case slot key.
TEST_F(EngineFixture, ReplacementReplacesEveryOccurrenceInEveryLine)
{
    buffer.setLines({"$COUNT$ of $count$", "none", "", "x$COUNT$"});
    EXPECT_FALSE(engine.ReplaceInEditor(QStringLiteral("$COUNT$"), QStringLiteral("2")));
    EXPECT_EQ(buffer.lines(), (QStringList{"2 of 2", "none", "", "x2"}));
}

// A replacement leaves its value in the line, so a later call can find a key that the value and
// its neighbours form. For example, "$TOT" + "AL" + "$ y" reads "$TOTAL$ y", which the $TOTAL$
// call turns into "7 y".
TEST_F(EngineFixture, CommandThatAValueCompletesIsFoundByTheRowsAfter)
{
    struct Case { const char* line; const char* value; const char* key; const char* expected; };
    const Case cases[] = {
        {"x$FREETEXT$OUNT$", "$C", "$COUNT$", "x7"},              // the value begins it
        {"$TOT$FREETEXT$$ y", "AL", "$TOTAL$", "7 y"},            // the value is its middle
        {"<!--$FREETEXT$-->", "title", "<!--title-->", "7"},      // a hidden command around it
        {"a $FREETEXT$", "<p>$count$</p>", "$COUNT$", "a <p>7</p>"},
    };
    for (const auto& c : cases) {
        buffer.setLines({QString::fromUtf8(c.line), "no command here"});
        engine.ReplaceInEditor(QStringLiteral("$FREETEXT$"), QString::fromUtf8(c.value));
        engine.ReplaceInEditor(QString::fromUtf8(c.key), QStringLiteral("7"));
        EXPECT_EQ(buffer.line(0), QString::fromUtf8(c.expected)) << c.line;
    }
}

// Within one call the inserted text is not searched again, so a value holding its own key ends the
// call instead of repeating, and both "$PIC$" and "$pic$" of the line are still replaced.
TEST_F(EngineFixture, ValueHoldingItsOwnKeyIsNotReplacedAgain)
{
    struct Case { const char* key; const char* value; const char* line; const char* expected; };
    const Case cases[] = {
        {"<!--comment-->", "<!--comment-->", "a<!--comment-->b", "a<!--comment-->b"},
        {"$FILENAME$", "$FILENAME$.jpg", "$FILENAME$", "$FILENAME$.jpg"},
        {"$PIC$", "<img SRC=\"x$PIC$.jpg\">", "$PIC$ $pic$", "<img SRC=\"x$PIC$.jpg\"> <img SRC=\"x$PIC$.jpg\">"},
    };
    for (const auto& c : cases) {
        buffer.setLines({QString::fromUtf8(c.line)});
        engine.ReplaceInEditor(QString::fromUtf8(c.key), QString::fromUtf8(c.value));
        EXPECT_EQ(buffer.line(0), QString::fromUtf8(c.expected)) << c.key;
    }
}

// A lower-case slot key fills only the first remaining slot, matching either letter case, and
// returns true. Once no slot is left it returns false and changes nothing.
TEST_F(EngineFixture, SlotKeyFillsOneSlotPerCallInBufferOrder)
{
    buffer.setLines({"A$TPIC$B$tpic$C", "$TPIC$"});
    const QString slot = QStringLiteral("$tpic$");
    EXPECT_TRUE(engine.ReplaceInEditor(slot, QStringLiteral("1")));
    EXPECT_EQ(buffer.line(0), QStringLiteral("A1B$tpic$C"));
    EXPECT_TRUE(engine.ReplaceInEditor(slot, QStringLiteral("2")));
    EXPECT_EQ(buffer.line(0), QStringLiteral("A1B2C"));
    EXPECT_TRUE(engine.ReplaceInEditor(slot, QStringLiteral("3")));
    EXPECT_EQ(buffer.line(1), QStringLiteral("3"));
    EXPECT_FALSE(engine.ReplaceInEditor(slot, QStringLiteral("4")));
    EXPECT_EQ(buffer.lines(), (QStringList{"A1B2C", "3"}));
}

// Each value brings in a "$TPIC$" that must not count as a slot, so exactly the two template slots
// fill; the cap of ten only keeps the loop finite.
TEST_F(EngineFixture, SlotValueHoldingTheSlotKeyCreatesNoNewSlot)
{
    buffer.setLines({"$TPIC$ $TPIC$"});
    const QString value = QStringLiteral("<a href=\"a$TPIC$.jpg\">");
    int filled = 0;
    while (engine.ReplaceInEditor(QStringLiteral("$tpic$"), value) && filled < 10)
        ++filled;
    EXPECT_EQ(filled, 2);
    EXPECT_EQ(buffer.line(0), value + QLatin1Char(' ') + value);
}

TEST_F(EngineFixture, SlotKeyThatAValueBroughtInOrJoinedIsNoSlot)
{
    struct Case {
        const char* name;
        const char* line;
        const char* key;      // replaced before the slots, by value
        const char* value;
        QStringList fills;    // values of the slots, in order
        const char* expected;
    };
    // Worked for the last case: "1" fills the first slot. Then "" empties the slot inside
    // "$TP$TPIC$IC$", joining "$TP" and "IC$" into a "$TPIC$" that is no slot, so "3" finds none.
    // Replacing the absent "$NONE$" leaves that line as it is.
    const Case cases[] = {
        {"whole key in a value", "$PIC$ $TPIC$", "$PIC$", "a$TPIC$b", {"1", "2"}, "a$TPIC$b 1"},
        {"key that ends in a value", "$PIC$TPIC$ $TPIC$", "$PIC$", "x$", {"1", "2"}, "x$TPIC$ 1"},
        {"key that begins in a value", "$PIC$ $TPIC$", "$PIC$", "$TP", {"1", "2"}, "$TP 1"},
        // An emptied slot brings "$TP" and "IC$" together: they were never side by side.
        {"key joined around an emptied slot", "$TPIC$ $TP$TPIC$IC$", "$NONE$", "", {"1", "", "3"},
         "1 $TPIC$"},
    };
    for (const auto& c : cases) {
        buffer.setLines({QString::fromUtf8(c.line)});
        engine.ReplaceInEditor(QString::fromUtf8(c.key), QString::fromUtf8(c.value));
        qsizetype filled = 0;
        while (filled < c.fills.size() && engine.ReplaceInEditor(QStringLiteral("$tpic$"), c.fills.at(filled)))
            ++filled;
        EXPECT_EQ(buffer.line(0), QString::fromUtf8(c.expected)) << c.name;
        EXPECT_EQ(filled, c.fills.size() - 1) << c.name;  // the last value found no slot
    }
}

TEST_F(EngineFixture, UpperCaseSlotKeyFillsEverySlotAtOnce)
{
    buffer.setLines({"A$TPIC$B$tpic$C", "$TPIC$"});
    // With an upper-case slot key the call acts as an ordinary replacement: it fills all slots at
    // once and returns false.
    EXPECT_FALSE(engine.ReplaceInEditor(QStringLiteral("$TPIC$"), QStringLiteral("x")));
    EXPECT_EQ(buffer.lines(), (QStringList{"AxBxC", "x"}));
}

TEST_F(EngineFixture, SlotSearchStartsAfreshOnANewText)
{
    buffer.setLines({"$TPIC$ $TPIC$"});
    // After setLines the slot search restarts at the top, so "2" fills the only slot of the new
    // text instead of searching past the old first slot.
    EXPECT_TRUE(engine.ReplaceInEditor(QStringLiteral("$tpic$"), QStringLiteral("1")));
    buffer.setLines({"$TPIC$"});
    EXPECT_TRUE(engine.ReplaceInEditor(QStringLiteral("$tpic$"), QStringLiteral("2")));
    EXPECT_EQ(buffer.line(0), QStringLiteral("2"));
}

TEST_F(EngineFixture, NestedReplacementAndEmptyBufferLeaveTheBufferAlone)
{
    // An empty buffer has no slot to fill.
    EXPECT_FALSE(engine.ReplaceInEditor(QStringLiteral("$tpic$"), QStringLiteral("1")));

    buffer.setLines({"$COUNT$", "$COUNT$"});
    bool nestedRan = false;
    // The hook runs while the outer replacement is under way; nestedRan keeps the inner call's
    // pump from running the nested replacement again.
    engine.pump().setHook([&] {
        if (nestedRan)
            return;
        nestedRan = true;
        engine.ReplaceInEditor(QStringLiteral("$COUNT$"), QStringLiteral("nested"));
    });
    engine.ReplaceInEditor(QStringLiteral("$COUNT$"), QStringLiteral("1"));
    EXPECT_TRUE(nestedRan);
    // The nested call changes nothing, and the outer one finishes both lines.
    EXPECT_EQ(buffer.lines(), (QStringList{"1", "1"}));
}

TEST_F(EngineFixture, NestedScanIsRefusedAndBufferReplacedMidReplacementIsNotOverrun)
{
    const QString first = tree.writeLines("a.html", {"$PIC$", "$PIC$", "$PIC$"});
    const QString second = tree.writeLines("b.html", {"$COUNT$"});
    qint32 nested = 0;
    bool once = false;
    engine.pump().setHook([&] {
        if (!once) {
            once = true;
            // A scan started from inside a running scan is refused with -1, and the outer scan
            // still counts all three "$PIC$".
            nested = engine.ScanTemplate(second);
        }
    });
    EXPECT_EQ(engine.ScanTemplate(first), 3);
    EXPECT_EQ(nested, -1);

    // A shorter text loaded while a replacement runs ends that replacement, nothing else.
    buffer.setLines({"$COUNT$", "$COUNT$", "$COUNT$"});
    once = false;
    engine.pump().setHook([&] {
        if (!once) {
            once = true;
            buffer.setLines({"x"});
        }
    });
    // When the hook swaps in a one-row text, the replacement stops instead of going on to the
    // second and third rows of the old text.
    engine.ReplaceInEditor(QStringLiteral("$COUNT$"), QStringLiteral("1"));
    EXPECT_EQ(buffer.lines(), QStringList{"x"});
}

namespace {
// Sets a file's modification time to `secondsAgo` before now, to the nanosecond given.
bool setModified(const QString& path, qint64 secondsAgo, long nanoseconds)
{
    timespec times[2];
    times[0].tv_sec = 0;
    // UTIME_OMIT leaves the access time as it is; only the second entry, the modification time, is
    // set.
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = time(nullptr) - secondsAgo;
    times[1].tv_nsec = nanoseconds;
    // AT_FDCWD resolves a relative path from the working directory, flag 0 follows a symbolic
    // link, and the call returns 0 on success.
    return utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}
}  // namespace

TEST_F(EngineFixture, TemplateIsReadAgainUnlessProvablyUnchanged)
{
    const QString path = tree.writeLines("t.html", {"a$PIC$b"});
    // A time a minute back, with fixed nanoseconds, makes the file old enough for the kept copy to
    // be used, and lets the rewrite below be given the very same time.
    ASSERT_TRUE(setModified(path, 60, 123456789));
    ASSERT_TRUE(buffer.load(path));
    ASSERT_TRUE(buffer.load(path));
    EXPECT_EQ(buffer.filesRead(), 1u);  // old and unchanged: the copy serves

    // Same size, same modification time to the nanosecond: the change time still tells.
    buffer.replaceText(0, 1, 5, QStringLiteral("<img>"));
    // The buffer text was just edited as a page would edit it, and the file now gets new text of
    // the same size and the same modification time.
    tree.writeLines("t.html", {"c$PIC$d"});
    ASSERT_TRUE(setModified(path, 60, 123456789));
    ASSERT_TRUE(buffer.load(path));
    EXPECT_EQ(buffer.lines(), QStringList{"c$PIC$d"});
    EXPECT_EQ(buffer.filesRead(), 2u);
    // Loading another template and then this one again must bring back the file's text, not any
    // edit made in the buffer.
    ASSERT_TRUE(buffer.load(tree.writeLines("other.html", {"x"})));
    ASSERT_TRUE(buffer.load(path));
    EXPECT_EQ(buffer.lines(), QStringList{"c$PIC$d"});  // what a page replaced never comes back

    // A template changed a moment ago may change again within the same file time: read it each time.
    tree.writeLines("t.html", {"e$PIC$f"});
    // The file was just rewritten, so its time is recent and both loads read it.
    const quint64 before = buffer.filesRead();
    ASSERT_TRUE(buffer.load(path));
    ASSERT_TRUE(buffer.load(path));
    EXPECT_EQ(buffer.filesRead(), before + 2);

    QFile::remove(path);
    // A removed file fails to load even though a copy of it was kept.
    EXPECT_FALSE(buffer.load(path));
}
