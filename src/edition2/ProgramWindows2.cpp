/*
 * Creates the six version-2 windows in a fixed order and links them to each other. The destination
 * and copy windows each get the main window and the other one, and the main window gets the viewer
 * and the whole set. The destructor clears the main window's pointer to the set first; members are
 * destroyed in reverse order, so Form1, declared first, outlives the other windows.
 */
#include "edition2/ProgramWindows2.h"

#include "edition2/TForm1.h"
#include "edition2/Tfilelistwindow.h"
#include "edition2/WindowTexts2.h"
#include "windows/Tcopywin.h"
#include "windows/Tdestinationwin.h"
#include "windows/Tinfofenster.h"
#include "windows/Tshowfullpicture.h"

namespace edition2 {

ProgramWindows2::ProgramWindows2()
    : Form1(std::make_unique<TForm1>()),
      infofenster(std::make_unique<windows::Tinfofenster>(nullptr, windows::Edition::Version2)),
      showfullpicture(std::make_unique<windows::Tshowfullpicture>(nullptr, windows::Edition::Version2)),
      destinationwin(std::make_unique<windows::Tdestinationwin>(nullptr, windows::Edition::Version2)),
      copywin(std::make_unique<windows::Tcopywin>(nullptr, windows::Edition::Version2)),
      filelistwindow(std::make_unique<Tfilelistwindow>())
{
    // Both links are set only after every window exists, since each of the two windows needs the
    // other.
    destinationwin->setWindows(Form1.get(), copywin.get());
    copywin->setWindows(Form1.get(), destinationwin.get());
    Form1->setViewer(showfullpicture.get());
    // The main window can reach the other windows through this set until the destructor clears the
    // pointer.
    Form1->setWindows2(this);
}

ProgramWindows2::~ProgramWindows2()
{
    Form1->setWindows2(nullptr);
}

QList<QWidget*> ProgramWindows2::inCreationOrder() const
{
    // The same order as the initialiser list, which follows the order the members are declared in.
    return {Form1.get(), infofenster.get(), showfullpicture.get(), destinationwin.get(),
            copywin.get(), filelistwindow.get()};
}

}  // namespace edition2
