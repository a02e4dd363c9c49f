/*
 * Builds the program's windows in a program directory of its own, with every message box answered
 * OK. It chooses the folder while the smallest base size is set, then switches to the requested
 * base size and presses the refresh button once per benchmark iteration. When the windows are
 * gone, the previous message box responder and an empty program directory are put back, so later
 * benchmarks see neither.
 */
#include "ThumbnailListLoad.h"

#include "platform/MessageBox.h"
#include "platform/ProgramDir.h"
#include "windows/ProgramWindows.h"
#include "windows/TForm1.h"
#include "windows/controls/DirectoryLists.h"
#include "windows/controls/TRadioGroup.h"

#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>

namespace bench {

void loadThumbnailListRepeatedly(benchmark::State& state, const QString& folder, int basesize,
                                 int expected)
{
    QTemporaryDir programDir;
    // The directory is handed on with a trailing slash, since QTemporaryDir::path() gives none.
    platform::setProgramDir(programDir.path() + QLatin1Char('/'));
    const platform::MessageBoxResponder previous =
        platform::setMessageBoxResponder([](const platform::MessageBoxRequest&) { return platform::IDOK; });
    {
        // This block ends the windows' lifetime before the responder and the program directory are
        // restored below.
        windows::ProgramWindows programWindows;
        windows::TForm1* form = programWindows.Form1.get();
        // The smallest base size while the directory is chosen: its first load is not timed.
        form->basesize->setItemIndex(2);
        form->DirectoryListBox1->setDirectory(QDir(folder).absolutePath());
        // Set after the directory is chosen, so only the loads inside the loop run at the
        // requested size.
        form->basesize->setItemIndex(basesize);
        for (auto _ : state) {
            form->Button29Click();  // loads the listed pictures again
            // The number of items in the list after each load must equal the expected picture
            // count, or the whole case is marked as failed.
            if (form->ListView1->count() != expected)
                state.SkipWithError("not every picture was loaded");
        }
    }
    platform::setMessageBoxResponder(previous);
    platform::setProgramDir(QString());
}

}  // namespace bench
