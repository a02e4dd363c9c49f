/*
 * Starts the thumbnailer and browsers through the platform shell and turns shell failure codes
 * into message boxes. A thumbnail run writes the picture list and a marker file, starts the
 * program, then waits with messages processed until the marker is gone or the process has ended. A
 * browser start uses the default handler or the first installed program of the chosen kind.
 */
#include "generator/ExternalPrograms.h"

#include "generator/NameChecks.h"
#include "options/ThumbnailerFiles.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/TextFiles.h"

#include <QFile>

namespace generator {
namespace {
// One row per shell code, with the text for a failed browser start and the one for a failed
// program start; only a few rows differ.
struct ShellErrorText {
    int code;
    const char* browser;
    const char* program;
};

// The texts as the program has always shown them, spelling included.
constexpr ShellErrorText kShellErrors[] = {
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
};

// Linear search; an unlisted code gives nullptr, which the text functions turn into an empty
// string.
const ShellErrorText* findShellError(int code)
{
    for (const ShellErrorText& row : kShellErrors)
        if (row.code == code)
            return &row;
    return nullptr;
}

void showProblem(const QString& text)
{
    platform::MessageBox(text, QStringLiteral("Problem"), platform::MB_OK | platform::MB_ICONERROR);
}

void showWriteError(const QString& path)
{
    platform::MessageBox(QStringLiteral("Unable to write the file\r") + path
                             + QStringLiteral("\rThe thumbnails are not created !"),
                         QStringLiteral("ERROR"), platform::MB_OK);
}

constexpr quint32 kFirstWaitMs = 1000;
constexpr quint32 kMarkerPollMs = 50;
}  // namespace

BrowserChoice BrowserChoiceFor(options::BrowserSelection checked)
{
    switch (checked) {
    case options::BrowserSelection::None: return BrowserChoice::None;
    case options::BrowserSelection::Netscape: return BrowserChoice::Netscape;
    case options::BrowserSelection::Iexplore: return BrowserChoice::Iexplore;
    case options::BrowserSelection::Default: break;
    }
    // Default, and any value outside the listed cases, give BrowserChoice::Default.
    return BrowserChoice::Default;
}

QString StartBrowserErrorText(int code)
{
    const ShellErrorText* row = findShellError(code);
    return row ? QString::fromLatin1(row->browser) : QString();
}

QString StartProgramErrorText(int code)
{
    const ShellErrorText* row = findShellError(code);
    return row ? QString::fromLatin1(row->program) : QString();
}

bool WriteThumbnailerFileList(const QString& pictureDir, const QStringList& pictureList)
{
    // Each kept name is written as the picture directory with a trailing slash plus the name;
    // names not on one line are left out of the list.
    const QString dir = platform::withTrailingSlash(pictureDir);
    QStringList lines;
    for (const QString& name : pictureList)
        if (isPictureNameOnOneLine(name))
            lines << dir + name;
    const QString path = options::ThumbnailerFileListPath();
    if (platform::writeTextLines(path, lines, platform::Durability::Regenerable))
        return true;
    showWriteError(path);
    return false;
}

bool WriteThumbnailerMarker()
{
    return platform::writeTextLines(options::ThumbnailerMarkerPath(), {options::kThumbnailerMarkerLine},
                                   platform::Durability::Regenerable);
}

platform::ShellResult StartProgram(const QString& fileName, const QStringList& parameters,
                                   QString directory)
{
    // Only one trailing slash is removed before the directory reaches the shell.
    if (directory.endsWith(QLatin1Char('/')))
        directory.chop(1);
    const platform::ShellResult result = platform::ShellExecute(
        {QString(), fileName, parameters, directory, platform::SW_SHOWNORMAL});
    // A code of 32 or below counts as a failure; the box is shown here, and the result is still
    // returned so the caller can stop.
    if (result.code <= 32)
        showProblem(StartProgramErrorText(result.code));
    return result;
}

platform::ShellResult StartThumbnailer()
{
    // Fixed arguments the thumbnailer ignores; each goes as it is, "?" included.
    return StartProgram(options::kThumbnailerProgram,
                        {QStringLiteral("?"), QStringLiteral("2"), QStringLiteral("3"),
                         QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("1")},
                        options::ThumbnailerDir());
}

ThumbnailerEnd RunThumbnailer(const ThumbnailerWaitHooks& hooks)
{
    const QString marker = options::ThumbnailerMarkerPath();
    // The marker is written before the start, since the wait below ends only once it disappears.
    if (!WriteThumbnailerMarker()) {
        showWriteError(marker);
        return ThumbnailerEnd::NotStarted;
    }
    auto showBusy = [&](bool visible) {
        if (hooks.showCreationWindow)
            hooks.showCreationWindow(visible);
    };
    showBusy(true);
    const platform::ShellResult started = StartThumbnailer();
    // StartProgram has already reported the failure; the marker is removed and the busy window
    // hidden before returning.
    if (started.code <= 32) {
        QFile::remove(marker);
        showBusy(false);
        return ThumbnailerEnd::NotStarted;
    }
    // One long first wait, then a poll every kMarkerPollMs while the marker exists.
    platform::WaitWithMessages(kFirstWaitMs);
    // Stays Finished unless the process is found ended with the marker still there: a successful
    // remove then reports ProcessEnded, and a failed one means the marker was already gone.
    ThumbnailerEnd end = ThumbnailerEnd::Finished;
    while (platform::pathExists(marker)) {
        // A process id of 0 or below means none is known, and only the marker ends the wait.
        if (started.processId > 0 && !platform::processRunning(started.processId)) {
            // It may have removed the marker just before it ended.
            if (QFile::remove(marker))
                end = ThumbnailerEnd::ProcessEnded;
            break;
        }
        platform::WaitWithMessages(kMarkerPollMs);
    }
    // Both ways out of the wait end here, so the busy window shown above is hidden again.
    showBusy(false);
    return end;
}

ThumbnailerEnd MakeThumbnails(const QString& pictureDir, const QStringList& pictureList,
                              const ThumbnailerWaitHooks& hooks)
{
    // A failed list write has already shown its box, and the thumbnailer is not started.
    if (!WriteThumbnailerFileList(pictureDir, pictureList))
        return ThumbnailerEnd::NotStarted;
    return RunThumbnailer(hooks);
}

QString NamedBrowserProgram(BrowserChoice choice)
{
    // The first name is the browser's own; the others are the installed browsers of its kind
    // that stand in for it here.
    static const QStringList netscape = {QStringLiteral("netscape"), QStringLiteral("firefox"),
                                         QStringLiteral("firefox-esr"), QStringLiteral("seamonkey")};
    static const QStringList iexplore = {QStringLiteral("iexplore"), QStringLiteral("chromium"),
                                         QStringLiteral("chromium-browser"),
                                         QStringLiteral("google-chrome")};
    const QStringList& names = choice == BrowserChoice::Netscape ? netscape : iexplore;
    for (const QString& name : names) {
        // The first name that platform::findProgram locates wins.
        if (!platform::findProgram(name).isEmpty())
            return name;
    }
    return names.first();  // found nowhere: its start fails with "File not found" as before
}

void StartBrowser(const QString& document, BrowserChoice choice)
{
    platform::ShellResult result;
    switch (choice) {
    // None starts nothing and shows nothing, so the unset result is never checked.
    case BrowserChoice::None:
        return;
    case BrowserChoice::Default:
        // Default hands the document itself to the shell with the "open" verb; the named kinds
        // start the program with the document as its only argument.
        result = platform::ShellExecute(
            {QStringLiteral("open"), document, {}, QString(), platform::SW_SHOWMAXIMIZED});
        break;
    case BrowserChoice::Netscape:
    case BrowserChoice::Iexplore:
        result = platform::ShellExecute({QString(), NamedBrowserProgram(choice), {document},
                                         QString(), platform::SW_SHOWMAXIMIZED});
        break;
    }
    // A failure shows the browser wording of the code's text.
    if (result.code <= 32)
        showProblem(StartBrowserErrorText(result.code));
}

void ShowInBrowser(const QString& document, options::BrowserSelection checked)
{
    StartBrowser(document, BrowserChoiceFor(checked));
}

}  // namespace generator
