// The bridge to the thumbnailer and the browsers: exchange files byte for byte, the start
// requests and their error boxes through a scripted shell, and the wait for the thumbnailer,
// ended by a fake program and by the real one.
#include "generator/ExternalPrograms.h"
#include "options/ThumbnailerFiles.h"
#include "options/FixedOptionFiles.h"
#include "options/ThumbnailerOptionsFile.h"
#include "platform/Events.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/ScriptedShell.h"
#include "support/TempTree.h"
#include "support/TestJpeg.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>

using generator::BrowserChoice;
using generator::ThumbnailerEnd;
using options::BrowserSelection;
using testsupport::ScriptedMessageBoxes;
using testsupport::ScriptedShell;
using testsupport::TempTree;

namespace {
// Each test gets a temporary tree as program directory, holding an empty thumbnailer folder where
// the exchange files go; boxes_ records every message box shown.
class ExternalPrograms : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setProgramDir(tree_.path());
        tree_.mkdir("thumbnailer");
    }
    void TearDown() override { platform::setProgramDir(QString()); }

    // The wait for the thumbnailer watches this file and ends once it is gone.
    bool markerThere() const { return tree_.exists("thumbnailer/ZembaActive.txt"); }

    // Hooks that record the busy window's states. A wait that has gone on far too long is
    // ended by removing the marker, so a fault shows as a wrong duration instead of a test
    // that never returns.
    generator::ThumbnailerWaitHooks recordingHooks()
    {
        // Owned by timerOwner_, so the timer is dropped with the fixture if the wait ended sooner;
        // ten seconds is above every duration the tests accept.
        QTimer::singleShot(10000, &timerOwner_, [] { QFile::remove(options::ThumbnailerMarkerPath()); });
        generator::ThumbnailerWaitHooks hooks;
        // Each show or hide of the busy window appends true or false, so a normal wait leaves
        // {true, false}.
        hooks.showCreationWindow = [this](bool visible) { windowStates_ << visible; };
        return hooks;
    }

    QObject timerOwner_;  // its timers die with the test
    TempTree tree_;
    ScriptedMessageBoxes boxes_;
    QList<bool> windowStates_;
};

const QList<bool> kShownThenHidden = {true, false};

// PATH set to one directory of stand-in programs (executable empty files) for one test.
class StandInPath {
public:
    StandInPath(const TempTree& tree, const QStringList& programs)
        : saved_(qgetenv("PATH"))
    {
        const QString bin = tree.mkdir("bin");
        for (const QString& program : programs) {
            // Each program is a file holding only a shebang line, made executable for its owner so
            // a PATH lookup finds it.
            QFile file(tree.write("bin/" + program, "#!/bin/sh\n"));
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        }
        // PATH is replaced, not extended, so only these programs are found; the destructor puts
        // the old value back.
        qputenv("PATH", bin.toLocal8Bit());
    }
    ~StandInPath() { qputenv("PATH", saved_); }

private:
    QByteArray saved_;
};
}  // namespace

TEST_F(ExternalPrograms, FileListHoldsOnePathPerPictureInListOrder)
{
    // Each name is joined to the directory with a single separator and written as UTF-8 with CRLF
    // endings. Names that are not plain file names (empty, dot, dot-dot, with a slash or a
    // newline) are left out, so the last case keeps only ok.jpg.
    struct Case { const char* name; QString dir; QStringList pictures; QByteArray bytes; };
    const Case cases[] = {
        {"three pictures", "/x/Pics", {"a.jpg", "b.jpg", "c.jpg"},
         "/x/Pics/a.jpg\r\n/x/Pics/b.jpg\r\n/x/Pics/c.jpg\r\n"},
        {"separator not doubled", "/x/Pics/", {"b.jpg", "a.jpg"}, "/x/Pics/b.jpg\r\n/x/Pics/a.jpg\r\n"},
        {"root", "/", {"a.jpg"}, "/a.jpg\r\n"},
        {"no pictures", "/x", {}, ""},
        {"names that are no bare file names", "/x",
         {"../up.jpg", ".", "..", "", "sub/a.jpg", "two\nlines.jpg", "ok.jpg"}, "/x/ok.jpg\r\n"},
        {"umlauts in UTF-8", "/x/B\u00E4r", {"\u00FC.jpg"}, "/x/B\xC3\xA4r/\xC3\xBC.jpg\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is rewritten in each round and the whole file is compared, so a shorter list
        // must not leave lines of an earlier one.
        ASSERT_TRUE(generator::WriteThumbnailerFileList(c.dir, c.pictures));
        EXPECT_EQ(tree_.read("thumbnailer/filelist.dat"), c.bytes);
    }
    EXPECT_TRUE(boxes_.boxes().isEmpty());
}

TEST_F(ExternalPrograms, MarkerHoldsItsSingleLine)
{
    ASSERT_TRUE(generator::WriteThumbnailerMarker());
    EXPECT_EQ(tree_.read("thumbnailer/ZembaActive.txt"), QByteArray("ZembaThumbNailerActive\r\n"));
}

TEST_F(ExternalPrograms, ExchangeFilesThatCannotBeWrittenAreReportedAndNothingIsStarted)
{
    // With the thumbnailer folder gone neither the list nor the marker can be written. Each
    // failure gives one ERROR box, and RunThumbnailer returns NotStarted with no shell request and
    // no busy window.
    QDir(tree_.path("thumbnailer")).removeRecursively();
    ScriptedShell shell;
    EXPECT_FALSE(generator::WriteThumbnailerFileList("/x/", {"a.jpg"}));
    EXPECT_EQ(generator::RunThumbnailer(recordingHooks()), ThumbnailerEnd::NotStarted);
    EXPECT_TRUE(shell.requests().isEmpty());
    EXPECT_TRUE(windowStates_.isEmpty());
    ASSERT_EQ(boxes_.boxes().size(), 2);
    EXPECT_EQ(boxes_.captions(), QStringList({"ERROR", "ERROR"}));
    EXPECT_EQ(boxes_.texts().at(0), "Unable to write the file\r" + tree_.path("thumbnailer/filelist.dat")
                                        + "\rThe thumbnails are not created !");
    EXPECT_TRUE(boxes_.texts().at(1).contains(tree_.path("thumbnailer/ZembaActive.txt")));
}

TEST_F(ExternalPrograms, ThumbnailerStartsInItsDirectoryWithSixSeparateArguments)
{
    ScriptedShell shell;
    generator::StartThumbnailer();
    ASSERT_EQ(shell.requests().size(), 1);
    const platform::ShellRequest& r = shell.requests().first();
    EXPECT_EQ(r.verb, QString());
    EXPECT_EQ(r.file, "ZembaQpxThumbNailer");
    // The six values arrive as separate list entries, not as one command string.
    EXPECT_EQ(r.arguments, QStringList({"?", "2", "3", "4", "5", "1"}));
    EXPECT_EQ(r.directory, tree_.path("thumbnailer"));
    EXPECT_EQ(r.show, platform::SW_SHOWNORMAL);
}

TEST_F(ExternalPrograms, StartProgramRemovesExactlyOneTrailingSeparator)
{
    struct Case { const char* given; const char* passed; };
    // Only one trailing separator is removed: /a/b// becomes /a/b/, and an empty directory stays
    // empty.
    const Case cases[] = {{"/a/b//", "/a/b/"}, {"/a/b/", "/a/b"}, {"/a/b", "/a/b"}, {"", ""}};
    ScriptedShell shell;
    for (const Case& c : cases)
        generator::StartProgram("p", {}, c.given);
    ASSERT_EQ(shell.requests().size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(shell.requests().at(i).directory, cases[i].passed) << cases[i].given;
}

TEST_F(ExternalPrograms, EachShellErrorShowsItsTableTextInAProblemBox)
{
    struct Case { int code; const char* browser; const char* program; };
    const Case cases[] = {
        {0, "Not enough memory", "Not enough memory"},
        {2, "File not found", "File not found"},
        {3, "Directory not found", "Directory not found"},
        {5, "Error with not shared file", "Error with not shared file"},
        {6, "Library needs seperate datasegments for every task",
         "Library needs seperate datasegments for every task"},
        {8, "Not enough memory", "Not enough memory"},
        {10, "Wrong Windows-Version", "Wrong Windows-Version"},
        {11, "Illegal filetyp", "Illegal filetyp"},
        {12, "Wrong system for the selected application", "Wrong system for the selected application"},
        {13, "Application for MS-DOS 4.0.", "Application for MS-DOS 4.0."},
        {14, "Unknown filetyp", "Unknown filetyp"},
        {15, "Illegal try to start a realmode application",
         "Illegal try to start a realmode application"},
        {16, "Illegal try to start a second instanz", "Illegal try to start a second instance"},
        {19, "Unknown filetyp", "Unknown filetyp"},
        {20, "Missing dynamic link libary", "Missing dynamic linklibrary"},
        {21, "Aplication needs 32bit-system", "Aplication needs 32bit-system"},
        {1, "", ""},
        {31, "", ""},  // no program for this kind of document: an empty box
        {32, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ScriptedMessageBoxes boxes;
        ScriptedShell shell;
        // Two answers with the same code, one for StartBrowser and one for StartProgram. The two
        // texts differ only for codes 16 and 20, and codes 1, 31 and 32 give a box with empty
        // text.
        shell.answer({{c.code, 0}, {c.code, 0}});
        generator::StartBrowser("/x/index.html", BrowserChoice::Default);
        generator::StartProgram("p", {}, "/x/");
        ASSERT_EQ(boxes.boxes().size(), 2);
        EXPECT_EQ(boxes.texts(), QStringList({c.browser, c.program}));
        EXPECT_EQ(boxes.captions(), QStringList({"Problem", "Problem"}));
        for (const auto& box : boxes.boxes())
            EXPECT_EQ(box.flags, platform::MB_OK | platform::MB_ICONERROR);
    }
    ScriptedMessageBoxes boxes;
    ScriptedShell shell;
    shell.answer({{33, 0}, {33, 0}});
    generator::StartBrowser("/x/index.html", BrowserChoice::Netscape);
    generator::StartProgram("p", {}, "/x/");
    EXPECT_TRUE(boxes.boxes().isEmpty()) << "33 is success";
}

TEST_F(ExternalPrograms, ShowInBrowserStartsTheBrowserOfTheCheckedButton)
{
    const QString document = "/x/my gallery/index.html";  // one argument, blanks and all
    struct Case {
        BrowserSelection checked;
        bool starts;
        QString verb, file;
        QStringList arguments;
    };
    // Default opens the document itself with the open verb, the named browsers get the document as
    // their single argument, and None starts nothing; every start is maximised with no directory.
    const Case cases[] = {
        {BrowserSelection::None, false, {}, {}, {}},
        {BrowserSelection::Default, true, "open", document, {}},
        {BrowserSelection::Netscape, true, {}, "netscape", {document}},
        {BrowserSelection::Iexplore, true, {}, "iexplore", {document}},
    };
    // All four names are on PATH, so each named browser is found under its own name.
    const StandInPath path(tree_, {"netscape", "iexplore", "firefox", "chromium"});
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.checked));
        ScriptedShell shell;
        generator::ShowInBrowser(document, c.checked);
        ASSERT_EQ(shell.requests().size(), c.starts ? 1 : 0);
        if (!c.starts)
            continue;
        const platform::ShellRequest& r = shell.requests().first();
        EXPECT_EQ(r.verb, c.verb);
        EXPECT_EQ(r.file, c.file);
        EXPECT_EQ(r.arguments, c.arguments);
        EXPECT_EQ(r.directory, QString());
        EXPECT_EQ(r.show, platform::SW_SHOWMAXIMIZED);
    }
    EXPECT_TRUE(boxes_.boxes().isEmpty());
}

TEST_F(ExternalPrograms, ANamedBrowserNotInstalledIsStoodInForByAnInstalledOneOfItsKind)
{
    struct Case {
        const char* name;
        QStringList installed;
        QString netscape, iexplore;
    };
    // The rows fix part of the order of preference: firefox-esr goes before seamonkey, and
    // chromium-browser before google-chrome.
    const Case cases[] = {
        {"own names first", {"netscape", "firefox", "iexplore", "chromium"}, "netscape", "iexplore"},
        {"first stand-in in order", {"seamonkey", "firefox-esr", "google-chrome", "chromium-browser"},
         "firefox-esr", "chromium-browser"},
        {"the last stand-ins", {"seamonkey", "google-chrome"}, "seamonkey", "google-chrome"},
        {"a browser of the other kind does not stand in", {"firefox"}, "firefox", "iexplore"},
        {"none installed: the own name, which is not found", {}, "netscape", "iexplore"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempTree tree;
        const StandInPath path(tree, c.installed);
        ScriptedShell shell;
        generator::StartBrowser("/x/index.html", BrowserChoice::Netscape);
        generator::StartBrowser("/x/index.html", BrowserChoice::Iexplore);
        ASSERT_EQ(shell.requests().size(), 2);
        EXPECT_EQ(shell.requests()[0].file, c.netscape);
        EXPECT_EQ(shell.requests()[1].file, c.iexplore);
    }
}

TEST_F(ExternalPrograms, ABrowserMissingFromThePathOrAMissingDocumentIsFileNotFound)
{
    const QByteArray path = qgetenv("PATH");
    // PATH points at an empty directory, so neither named browser is found. The Default start runs
    // after PATH is restored and fails because the document is missing, and each of the three
    // gives File not found in a Problem box.
    qputenv("PATH", tree_.mkdir("empty-bin").toLocal8Bit());
    const QString document = tree_.write("index.html", "<html></html>");
    generator::ShowInBrowser(document, BrowserSelection::Netscape);
    generator::ShowInBrowser(document, BrowserSelection::Iexplore);
    qputenv("PATH", path);
    generator::ShowInBrowser(tree_.path("missing.html"), BrowserSelection::Default);
    EXPECT_EQ(boxes_.texts(), QStringList({"File not found", "File not found", "File not found"}));
    EXPECT_EQ(boxes_.captions(), QStringList({"Problem", "Problem", "Problem"}));
}

TEST(WaitWithMessages, ProcessesEventsAtLeastOnceAndEndsWhenMoreThanTheTimeHasPassed)
{
    // Rounds of event processing for a tick count that moves by `step` at every read.
    struct Case { const char* name; quint32 firstTick; quint32 step; quint32 ms; int rounds; };
    // The wait reads the ticks once before and once after each round, stopping once more than ms
    // has passed, and elapsed time survives the wrap of the counter. With step 100 and 1000 ms,
    // ten rounds make exactly 1000, which is not more, so an eleventh round runs.
    const Case cases[] = {
        {"zero, the count moved on at once", 1000, 100, 0, 1},
        {"zero, a frozen count moving by one", 1000, 1, 0, 1},
        {"exactly the time is not yet more", 1000, 100, 1000, 11},
        {"the counter wraps during the wait", 0xFFFFFF00u, 100, 1000, 11},
        {"a step longer than the wait", 5, 5000, 1000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        quint32 next = c.firstTick;
        int reads = 0;
        // Each read returns the current value and then advances it by step; the previous source is
        // restored after the wait, so later code sees the real ticks.
        const platform::TickSource previous = platform::setTickSource([&] {
            ++reads;
            const quint32 now = next;
            next += c.step;
            return now;
        });
        bool pendingEventRan = false;
        QObject owner;
        // A zero-time timer posted before the wait shows whether the wait processes pending
        // events.
        QTimer::singleShot(0, &owner, [&] { pendingEventRan = true; });
        platform::WaitWithMessages(c.ms);
        platform::setTickSource(previous);
        EXPECT_TRUE(pendingEventRan);
        EXPECT_EQ(reads - 1, c.rounds);  // one read at the start, one after each round
    }
}

TEST_F(ExternalPrograms, WaitGoesOnUntilTheThumbnailerRemovesTheMarker)
{
    ScriptedShell shell;
    QList<bool> visibleWhileWorking;
    QObject owner;  // the thumbnailer's end goes with the test if the wait gave up before it
    // With no process id the wait can end only by the marker's removal, which this timer performs
    // after 1400 ms, after saving the window states seen so far.
    shell.onRequest([&](const platform::ShellRequest&) -> std::optional<platform::ShellResult> {
        QTimer::singleShot(1400, &owner, [&] {
            visibleWhileWorking = windowStates_;
            QFile::remove(options::ThumbnailerMarkerPath());
        });
        return std::nullopt;  // started; the process id is unknown
    });
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(generator::RunThumbnailer(recordingHooks()), ThumbnailerEnd::Finished);
    // At least the 1400 ms until the removal; under 5000 ms shows that the wait notices it soon
    // after, well before the ten-second fallback.
    EXPECT_GE(clock.elapsed(), 1400);
    EXPECT_LT(clock.elapsed(), 5000);
    // While the work went on, the busy window had been shown and not yet hidden.
    EXPECT_EQ(visibleWhileWorking, QList<bool>{true});
    EXPECT_EQ(windowStates_, kShownThenHidden);
    EXPECT_TRUE(boxes_.boxes().isEmpty());
}

TEST_F(ExternalPrograms, AFailedStartRemovesTheMarkerAndSkipsTheWait)
{
    ScriptedShell shell;
    // The shell answers file not found, so the marker written before the start is removed again
    // and the wait is skipped. The run ends within a second, while the busy window is still shown
    // and hidden.
    shell.answer({{platform::SE_ERR_FNF, 0}});
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(generator::RunThumbnailer(recordingHooks()), ThumbnailerEnd::NotStarted);
    EXPECT_LT(clock.elapsed(), 900);
    EXPECT_FALSE(markerThere());
    EXPECT_EQ(windowStates_, kShownThenHidden);
    EXPECT_EQ(boxes_.texts(), QStringList({"File not found"}));
    EXPECT_EQ(boxes_.captions(), QStringList({"Problem"}));
}

TEST_F(ExternalPrograms, AThumbnailerThatEndsAndLeavesItsMarkerEndsTheWait)
{
    ScriptedShell shell;
    shell.onRequest([](const platform::ShellRequest&) -> std::optional<platform::ShellResult> {
        // A real short process is started and its id returned with a success code; the wait ends
        // when that process is gone, although the marker stays until the run removes it.
        qint64 pid = 0;
        if (!QProcess::startDetached(QStringLiteral("sleep"), {QStringLiteral("0.3")}, QString(), &pid))
            return platform::ShellResult{platform::SE_ERR_FNF, 0};
        return platform::ShellResult{platform::kShellSuccess, pid};
    });
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(generator::RunThumbnailer(recordingHooks()), ThumbnailerEnd::ProcessEnded);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_FALSE(markerThere());
    EXPECT_EQ(windowStates_, kShownThenHidden);
}

TEST_F(ExternalPrograms, RealThumbnailerMakesTheListedThumbnailsAndTheWaitEnds)
{
    // The built thumbnailer is copied from the build's bin directory into the tree's thumbnailer
    // folder.
    const QString program = tree_.path("thumbnailer/") + options::kThumbnailerProgram;
    ASSERT_TRUE(QFile::copy(QStringLiteral(GALVORA_BIN_DIR "/thumbnailer/") + options::kThumbnailerProgram,
                            program));
    // Pictures one level below the pages directory; the options file as the program writes it.
    const QString pictures = tree_.mkdir("pages/2004");
    testsupport::TestJpeg::make(320, 240).save(pictures + "a.jpg");
    testsupport::TestJpeg::make(240, 320).save(pictures + "b.jpg");
    options::TThumbnailerOptions thumbnails;
    thumbnails.ThumbnailDirName = "small";
    // Level 2 makes pages/ the pages directory and 2004 the picture subdirectory, so the
    // thumbnails go to pages/small, beside 2004.
    options::DestinationPaths paths = options::ComputeDestinationPaths(pictures, 2, "small");
    ASSERT_EQ(options::saveThumbnailerOptionsFile(
                  options::FixedOptionFiles::pathOf(options::FixedFile::Thumbnailer), thumbnails, paths),
              options::WriteOutcome::Written);
    // MakeThumbnails writes the list, starts the thumbnailer and waits; both pictures, one
    // landscape and one portrait, come out under their own names.
    EXPECT_EQ(generator::MakeThumbnails(pictures, {"a.jpg", "b.jpg"}, recordingHooks()),
              ThumbnailerEnd::Finished);
    EXPECT_EQ(tree_.files("pages/small"), QStringList({"a.jpg", "b.jpg"}));
    EXPECT_FALSE(markerThere());
    EXPECT_TRUE(boxes_.boxes().isEmpty());
}
