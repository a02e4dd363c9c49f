/*
 * Creates the fifteen windows, then wires them to each other once all of them exist. The main
 * window gets its picture viewer, and the hidden-options window gets the file-list window's five
 * lamps and the navigation window. The destination and copy windows get each other and the main
 * window, and the sorting windows get readers of the main window's state. The main window receives
 * the whole set last of these calls. Destruction resets each pointer by hand in reverse order, and
 * inCreationOrder lists the same order, so a new window belongs in all three places.
 */
#include "windows/ProgramWindows.h"

#include "windows/TCreationWindow.h"
#include "windows/TForm1.h"
#include "windows/NameSortedList.h"
#include "windows/TForm2.h"
#include "windows/TQuickinfo.h"
#include "windows/TThumbnailerOpt.h"
#include "windows/Tcopywin.h"
#include "windows/Tdestinationwin.h"
#include "windows/Tfilelistedit.h"
#include "windows/Tfilelistwindow.h"
#include "windows/Thiddenoptwindow.h"
#include "windows/Tinfofenster.h"
#include "windows/Tnavigationsleistewindow.h"
#include "windows/Tshowfullpicture.h"
#include "windows/Twebassistentwindow.h"
#include "windows/Twinrichedit.h"

#include <QListWidget>

namespace windows {

ProgramWindows::ProgramWindows()
{
    Form1 = std::make_unique<TForm1>();
    infofenster = std::make_unique<Tinfofenster>();
    showfullpicture = std::make_unique<Tshowfullpicture>();
    destinationwin = std::make_unique<Tdestinationwin>();
    copywin = std::make_unique<Tcopywin>();
    filelistwindow = std::make_unique<Tfilelistwindow>();
    ThumbnailerOpt = std::make_unique<TThumbnailerOpt>();
    CreationWindow = std::make_unique<TCreationWindow>();
    hiddenoptwindow = std::make_unique<Thiddenoptwindow>();
    winrichedit = std::make_unique<Twinrichedit>();
    webassistentwindow = std::make_unique<Twebassistentwindow>();
    navigationsleistewindow = std::make_unique<Tnavigationsleistewindow>();
    Quickinfo = std::make_unique<TQuickinfo>();
    filelistedit = std::make_unique<Tfilelistedit>();
    Form2 = std::make_unique<TForm2>();
    // Wiring starts only after the last window exists, because some calls pass windows that were
    // created after the one they are given to.
    Form1->setViewer(showfullpicture.get());
    hiddenoptwindow->setUseLamps({filelistwindow->MyLed6, filelistwindow->MyLed7,
                                  filelistwindow->MyLed8, filelistwindow->MyLed9,
                                  filelistwindow->MyLed10});
    hiddenoptwindow->setNavigationWindow(navigationsleistewindow.get());
    destinationwin->setWindows(Form1.get(), copywin.get());
    copywin->setWindows(Form1.get(), destinationwin.get());
    webassistentwindow->AssistantDir = Form1->AssistantDir;
    Form1->setWindows(this);
    connectSortingWindows();
}

void ProgramWindows::connectSortingWindows()
{
    const TForm1* form = Form1.get();
    // Each reader asks the main window at the time of the call, so both windows see the current
    // picture directory, not the one it had at start-up.
    const auto pictureDirectory = [form] { return form->PictureDirectory; };
    filelistwindow->filelistedit = filelistedit.get();
    filelistwindow->PictureDirectory = pictureDirectory;
    filelistedit->PictureDirectory = pictureDirectory;
    // The texts are read anew from the main window's ListView1 items on each call.
    filelistwindow->ThumbnailCaptions = [form] { return itemTexts(form->ListView1); };
}

ProgramWindows::~ProgramWindows()
{
    // Reverse order of creation; the main window goes last.
    Form2.reset();
    filelistedit.reset();
    Quickinfo.reset();
    navigationsleistewindow.reset();
    webassistentwindow.reset();
    winrichedit.reset();
    hiddenoptwindow.reset();  // before the lamps it switches
    CreationWindow.reset();
    ThumbnailerOpt.reset();
    filelistwindow.reset();
    copywin.reset();
    destinationwin.reset();
    showfullpicture.reset();
    infofenster.reset();
    // The main window drops its pointer to the set before it is destroyed, when every other window
    // is already gone.
    if (Form1)
        Form1->setWindows(nullptr);
    Form1.reset();
}

QList<QWidget*> ProgramWindows::inCreationOrder() const
{
    return {Form1.get(),          infofenster.get(),        showfullpicture.get(),
            destinationwin.get(), copywin.get(),            filelistwindow.get(),
            ThumbnailerOpt.get(), CreationWindow.get(),     hiddenoptwindow.get(),
            winrichedit.get(),    webassistentwindow.get(), navigationsleistewindow.get(),
            Quickinfo.get(),      filelistedit.get(),       Form2.get()};
}

}  // namespace windows
