#pragma once
// The bridge to the programs outside the system: the thumbnailer (its exchange files, its start
// and the wait for its end), the browser that shows a page, and the general program start with
// its table of shell error texts. Runs on the window thread; a start that fails is shown in a
// "Problem" box and the caller goes on, a thumbnailer that cannot be told what to do is not
// started (an "ERROR" box names the file).
#include "options/OptionGroups.h"
#include "platform/Shell.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace generator {

// The generator's own browser codes; the main options file numbers the same buttons otherwise.
enum class BrowserChoice { None = 0, Default = 1, Netscape = 2, Iexplore = 3 };

// The code of the browser radio button that is checked.
BrowserChoice BrowserChoiceFor(options::BrowserSelection checked);

// The "Problem" box texts by shell result code; "" for a code the tables do not name. The two
// differ only for 16 and 20.
QString StartBrowserErrorText(int code);
QString StartProgramErrorText(int code);

// Writes ProgramDir + "thumbnailer/filelist.dat": per picture, in list order, one line of the
// picture directory (with one trailing "/") + the name, CR LF. A name that is not a bare file
// name is left out. False after an "ERROR" box naming the file when it could not be written:
// then the thumbnailer must not be started, or it would work on an old list.
bool WriteThumbnailerFileList(const QString& pictureDir, const QStringList& pictureList);

// Writes the marker file with its single line; false when it could not be written.
bool WriteThumbnailerMarker();

// Starts `fileName` with `parameters` (each one argument, never split or expanded) in
// `directory`, of which one trailing "/" is removed. A result of 32 or less is shown in a
// "Problem" box with the program-start text.
platform::ShellResult StartProgram(const QString& fileName, const QStringList& parameters,
                                   QString directory);

// Starts the thumbnailer in its directory with its six fixed arguments.
platform::ShellResult StartThumbnailer();

// What the thumbnailer wait asks of the windows.
struct ThumbnailerWaitHooks {
    // true: show the busy window TCreationWindow and start its Timer1; false: hide and stop.
    std::function<void(bool visible)> showCreationWindow;
};

enum class ThumbnailerEnd {
    Finished,      // the thumbnailer removed the marker
    NotStarted,    // the marker could not be written or the start failed; no wait
    ProcessEnded,  // the thumbnailer ended and left its marker, which is removed now
};

// Marker, busy window, start, at least one second of waiting with events going on, then a look
// at the marker every few milliseconds until it is gone or the thumbnailer has ended; the busy
// window is hidden again. A Stop of the run does not end the wait: the thumbnailer would go on
// writing into the gallery while the run ends. Call only after WriteThumbnailerFileList succeeded.
ThumbnailerEnd RunThumbnailer(const ThumbnailerWaitHooks& hooks = {});

// What a run does when it wants thumbnails: the picture list, then RunThumbnailer. A list that
// cannot be written ends it there (NotStarted, after the "ERROR" box).
ThumbnailerEnd MakeThumbnails(const QString& pictureDir, const QStringList& pictureList,
                              const ThumbnailerWaitHooks& hooks = {});

// The program started for "Netscape browser" or "Iexplore browser": its own name when it is found
// (in the working directory or on PATH), else the first installed of the browsers that stand in
// for it (firefox, firefox-esr, seamonkey; chromium, chromium-browser, google-chrome), else its
// own name.
QString NamedBrowserProgram(BrowserChoice choice);

// Starts the browser of `choice` on the document (None starts nothing). A result of 32 or less
// is shown in a "Problem" box with the browser-start text.
void StartBrowser(const QString& document, BrowserChoice choice);

// Shows a local file in the browser whose radio button is checked.
void ShowInBrowser(const QString& document, options::BrowserSelection checked);

}  // namespace generator
