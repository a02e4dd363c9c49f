// The line format shared by every option file: numbers, line splitting, the section line, the
// encodings, and the all-or-nothing writer. The main options file serves as the example file.
#include "options/CompleteConfigFile.h"
#include "options/MainOptionsFile.h"
#include "options/NavigationOptionsFile.h"
#include "platform/Files.h"
#include "support/FileSizeLimit.h"
#include "support/OptionFileText.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

using options::LoadResult;
using options::TAdditionalOptions;
using options::WriteOutcome;
using Outcome = LoadResult::Outcome;
using testsupport::crlfLines;

TEST(OptionFileNumbers, OnlyASignAndDecimalDigitsWithin32BitsAreNumbers)
{
    // Each case pairs a text with the number parseOptionNumber must return, so leading zeros, an
    // explicit plus sign and both 32-bit limits are all accepted.
    struct Case { const char* text; int number; };
    // The lowest value is spelt -2147483647 - 1 because 2147483648 is no int literal, so negating
    // it would not give an int.
    const Case numbers[] = {
        {"0", 0}, {"7", 7}, {"007", 7}, {"-1", -1}, {"+5", 5},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
    };
    for (const auto& c : numbers)
        EXPECT_EQ(options::parseOptionNumber(QString::fromUtf8(c.text)), c.number) << c.text;

    // Each of these texts must give std::nullopt: an empty text, a sign alone, blanks on either
    // side, a separator, hex and exponent forms, a doubled sign, values one past either limit, and
    // a digit outside ASCII.
    const char* const refused[] = {
        "", "+", "-", " 1", "1 ", "1,5", "0x10", "1e3", "--1", "2147483648", "-2147483649",
        "99999999999999999999", "\xD9\xA1" /* an Arabic-Indic digit one */,
    };
    for (const char* text : refused)
        EXPECT_EQ(options::parseOptionNumber(QString::fromUtf8(text)), std::nullopt) << text;
}

TEST(OptionFileReading, LinesEndAtCarriageReturnAndCharacter26EndsTheFile)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* next;
        const char* previous;
    };
    // Keys are matched by their place in the file, so an extra empty line takes PREV's place and
    // leaves the fresh default "Previous". Character 26 ends the whole file, so NEXT stops at "ab"
    // and nothing after it is read.
    const Case cases[] = {
        {"CR LF", "ADDITIONALOPTIONS\r\nNEXT=a\r\nPREV=b\r\n", "a", "b"},
        {"CR only", "ADDITIONALOPTIONS\rNEXT=a\rPREV=b\r", "a", "b"},
        {"lone LF stays in the line", "ADDITIONALOPTIONS\r\nNEXT=a\nb\r\nPREV=c\r\n", "a\nb", "c"},
        {"LF before CR", "ADDITIONALOPTIONS\r\nNEXT=a\n\rPREV=b\r\n", "a\n", "b"},
        {"CR CR is an empty line", "ADDITIONALOPTIONS\r\nNEXT=a\r\rPREV=b\r\n", "a", "Previous"},
        {"last line without CR", "ADDITIONALOPTIONS\r\nNEXT=a\r\nPREV=b", "a", "b"},
        {"26 mid-line", "ADDITIONALOPTIONS\r\nNEXT=ab\x1A" "cd\r\nPREV=X\r\n", "ab", "Previous"},
    };
    // Every case writes the same file name in one tree, so each load sees only that case's bytes.
    testsupport::TempTree tree;
    for (const auto& c : cases) {
        // A fresh options object for each case lets the default PREV text show whenever the PREV
        // line is not reached.
        TAdditionalOptions options;
        const LoadResult result =
            options::loadMainOptionsFile(tree.write("galvoptions.cfg", c.bytes), options);
        EXPECT_EQ(result.outcome, Outcome::Done) << c.name;
        EXPECT_EQ(options.Commands.NextText, QString::fromUtf8(c.next)) << c.name;
        EXPECT_EQ(options.Commands.PreviousText, QString::fromUtf8(c.previous)) << c.name;
    }
}

TEST(OptionFileReading, AFirstLineOtherThanTheSectionChangesNothing)
{
    enum class File { Main, Command, Navigation, Complete };
    struct Case {
        const char* name;
        File file;
        QByteArray bytes;
    };
    // Each loader wants its own exact first line. The main file wants a bare ADDITIONALOPTIONS,
    // the command file the bracketed form and the navigation file "[NAVIGATIONBAR]", and the
    // complete loader refuses the main file's line. Because only CR ends a line, the LF case runs
    // the first line on into the next one.
    const Case cases[] = {
        {"main file with brackets", File::Main, "[ADDITIONALOPTIONS]\r\nNEXT=changed\r\n"},
        {"lower case", File::Main, "additionaloptions\r\nNEXT=changed\r\n"},
        {"trailing blank", File::Main, "ADDITIONALOPTIONS \r\nNEXT=changed\r\n"},
        {"byte-order mark", File::Main, "\xEF\xBB\xBF" "ADDITIONALOPTIONS\r\nNEXT=changed\r\n"},
        {"LF line ends", File::Main, "ADDITIONALOPTIONS\nNEXT=changed\n"},
        {"26 inside the section", File::Main, "ADDITIONAL\x1AOPTIONS\r\nNEXT=changed\r\n"},
        {"empty file", File::Main, ""},
        {"command file without brackets", File::Command, "ADDITIONALOPTIONS\r\nNEXT=changed\r\n"},
        {"navigation trailing blank", File::Navigation, "[NAVIGATIONBAR] \r\nNFIR=changed\r\n"},
        {"main file as complete", File::Complete, "ADDITIONALOPTIONS\r\nNEXT=changed\r\n"},
    };
    testsupport::TempTree tree;
    for (const auto& c : cases) {
        const QString path = tree.write("file", c.bytes);
        options::GalleryOptions gallery;
        options::DestinationPaths paths;
        // The records hold pointers into gallery and paths, so a complete load writes into the
        // same gallery whose parts are checked below.
        options::OptionRecords records = options::allRecords(gallery, paths);
        LoadResult result;
        switch (c.file) {
        case File::Main: result = options::loadMainOptionsFile(path, gallery.Additional); break;
        case File::Command: result = options::LoadCommandConfig(path, gallery.Additional.Commands); break;
        case File::Navigation:
            result = options::loadNavigationOptionsFile(path, gallery.Navigation);
            break;
        case File::Complete: result = options::LoadCompleteConfig(path, records); break;
        }
        // Both parts are compared with their defaults whichever loader ran, so a refused file may
        // change neither its own part nor the other one.
        EXPECT_EQ(result.outcome, Outcome::WrongSection) << c.name;
        EXPECT_EQ(gallery.Additional, TAdditionalOptions()) << c.name;
        EXPECT_EQ(gallery.Navigation, options::TNavigationOptions()) << c.name;
    }
}

TEST(OptionFileReading, AFileThatCannotBeOpenedChangesNothing)
{
    testsupport::TempTree tree;
    TAdditionalOptions options;
    // The path names a file that was never written.
    const LoadResult result = options::loadMainOptionsFile(tree.path("missing.cfg"), options);
    EXPECT_EQ(result.outcome, Outcome::NotOpened);
    // A file that cannot be opened is an outcome, not an error.
    EXPECT_FALSE(result.isError());
    EXPECT_EQ(options, TAdditionalOptions());
}

TEST(OptionFileReading, AReadErrorIsReportedWithTheSystemsCodeAndChangesNothing)
{
    // Reading the process's own memory file from offset 0 fails with EIO on Linux.
    TAdditionalOptions options;
    const LoadResult result = options::loadMainOptionsFile(QStringLiteral("/proc/self/mem"), options);
    EXPECT_EQ(result.outcome, Outcome::IoError);
    EXPECT_TRUE(result.isError());
    // The message gives the system's numeric code, which for EIO on Linux is 5.
    EXPECT_EQ(result.message, QStringLiteral("I/O error 5"));
    EXPECT_EQ(options, TAdditionalOptions());
}

TEST(OptionFileReading, AWindows1252FileIsReadWithItsUmlauts)
{
    testsupport::TempTree tree;
    // The bytes are Windows-1252, as the expected texts show: 0xE4 and 0xFC are umlauts and 0x80
    // is the euro sign. Each literal is split after its hex escape because an escape would
    // otherwise take the next hex letters, such as the "c" of "chste".
    const QString path = tree.write("galvoptions.cfg",
                                    "ADDITIONALOPTIONS\r\nNEXT=N\xE4" "chste\r\nPREV=Zur\xFC" "ck \x80\r\n");
    TAdditionalOptions options;
    EXPECT_EQ(options::loadMainOptionsFile(path, options).outcome, Outcome::Done);
    EXPECT_EQ(options.Commands.NextText, QStringLiteral("N\u00E4chste"));
    EXPECT_EQ(options.Commands.PreviousText, QStringLiteral("Zur\u00FCck \u20AC"));
}

TEST(OptionFileReading, EachAppliedValueReachesTheWindowAtOnceInFileOrder)
{
    // The window side cleans a text in its change handling; what it writes back stays, and the
    // read goes on with the next key. After the conversion error nothing more arrives.
    testsupport::TempTree tree;
    // FIRZ misses the FIRS key, and BROW=7 selects nothing. THUS with an empty value is a
    // conversion error, so PAGN is never reached.
    const QString path = tree.write("galvoptions.cfg", crlfLines({
        "ADDITIONALOPTIONS", "NEXT=x$next$y", "PREV=p", "FIRZ=misspelt", "LAST=l", "FREE=f",
        "BROW=7", "THUS=", "PAGN=never"}));
    TAdditionalOptions options;
    QStringList seen;
    // The callback runs with each key as soon as its value is applied, and what it changes in
    // options stays after the load.
    const LoadResult result = options::loadMainOptionsFile(path, options, [&](QLatin1String key) {
        seen << key;
        if (key == QLatin1String("NEXT"))
            options.Commands.NextText.remove(QStringLiteral("$next$"));
    });
    // FIRS and BROW are absent because nothing was applied for them.
    EXPECT_EQ(seen, QStringList({"NEXT", "PREV", "LAST", "FREE"}));
    EXPECT_EQ(options.Commands.NextText, QStringLiteral("xy"));
    EXPECT_EQ(result.outcome, Outcome::ConversionError);
    EXPECT_EQ(result.path, path);
}

TEST(OptionFileWriting, LineBreaksAndCharacter26AreDroppedSoLaterKeysStayInPlace)
{
    testsupport::TempTree tree;
    TAdditionalOptions options;
    // The NEXT text holds a lone CR, a lone LF, character 26 and a closing CR LF, none of which
    // may reach the file.
    options.Commands.NextText = QStringLiteral("a\rb\nc") + QChar(26) + QStringLiteral("d\r\n");
    options.Commands.FreeText = QStringLiteral("ends here");
    const QString path = tree.path("galvoptions.cfg");
    ASSERT_EQ(options::saveMainOptionsFile(path, options), WriteOutcome::Written);
    // With those characters dropped, NEXT stays on one line and PREV follows it at once.
    EXPECT_TRUE(tree.read("galvoptions.cfg").startsWith("ADDITIONALOPTIONS\r\nNEXT=abcd\r\nPREV="));

    TAdditionalOptions loaded;
    // FreeText is cleared first, so a loaded "ends here" proves that FREE was read in its own
    // place.
    loaded.Commands.FreeText.clear();
    ASSERT_EQ(options::loadMainOptionsFile(path, loaded).outcome, Outcome::Done);
    EXPECT_EQ(loaded.Commands.NextText, QStringLiteral("abcd"));
    EXPECT_EQ(loaded.Commands.FreeText, QStringLiteral("ends here"));
}

TEST(OptionFileWriting, AFailedWriteLeavesTheOldFileAsItWas)
{
    testsupport::TempTree tree;
    const QByteArray old = crlfLines({"ADDITIONALOPTIONS", "NEXT=kept"});
    const QString path = tree.write("galvoptions.cfg", old);
    TAdditionalOptions options;
    // 400 characters take the file well past the 100-byte limit set below.
    options.Commands.FreeText = QString(400, QLatin1Char('x'));
    {
        // The limit lives only inside this block, so the reads that follow are outside it.
        testsupport::FileSizeLimit limit(100);
        EXPECT_EQ(options::saveMainOptionsFile(path, options), WriteOutcome::Failed);
    }
    EXPECT_EQ(tree.read("galvoptions.cfg"), old);
    // files() lists what the tree holds, so a temporary file left over from the failed write would
    // show here.
    EXPECT_EQ(tree.files(), QStringList({"galvoptions.cfg"}));  // no temporary file left
}

TEST(OptionFileWriting, AFileMarkedReadOnlyIsNotWrittenEvenByRoot)
{
    testsupport::TempTree tree;
    const QByteArray old = crlfLines({"ADDITIONALOPTIONS", "NEXT=kept"});
    const QString path = tree.write("galvoptions.cfg", old);
    ASSERT_TRUE(platform::setReadOnlyFile(path, true));
    // The outcome must be NotCreated even when the tests run as root, who could otherwise write a
    // file marked read-only.
    EXPECT_EQ(options::saveMainOptionsFile(path, TAdditionalOptions()), WriteOutcome::NotCreated);
    EXPECT_EQ(tree.read("galvoptions.cfg"), old);
}

TEST(OptionFileWriting, AMissingDirectoryMeansNoFile)
{
    testsupport::TempTree tree;
    // The writer does not create the missing directory: the outcome is NotCreated and "gone" is
    // still absent afterwards.
    EXPECT_EQ(options::saveMainOptionsFile(tree.path("gone/galvoptions.cfg"), TAdditionalOptions()),
              WriteOutcome::NotCreated);
    EXPECT_FALSE(tree.exists("gone"));
}
