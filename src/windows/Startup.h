#pragma once
// The start of the version-3 program: application title and font, the message boxes, the
// fifteen windows, the main window's first show, the message loop until it closes.
#include "platform/ColourDialog.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"

class QApplication;
class QWidget;

namespace windows {

class OptionFileAccess;

// The program's main window from the start of its creation on (the program has one); null while
// there is none.
QWidget* programMainWindow();

// The real message boxes and dialogs, for the life of the object, owned by the program's main
// window. Made before any window is built, so that a box the windows' creation shows (the first
// thumbnail list's) is seen and belongs to the main window that is being built. Puts back what
// was installed before.
class WidgetBoxesAndDialogs {
public:
    WidgetBoxesAndDialogs();
    ~WidgetBoxesAndDialogs();
    WidgetBoxesAndDialogs(const WidgetBoxesAndDialogs&) = delete;
    WidgetBoxesAndDialogs& operator=(const WidgetBoxesAndDialogs&) = delete;

private:
    platform::MessageBoxResponder boxes_;
    platform::FileDialogResponder fileDialogs_;
    platform::ColourDialogResponder colourDialog_;
};

// Sets the application title and the compact font the windows are laid out for, and switches on
// the window rule (StayOnTopRule.h). Each program calls it first, before any window or box.
void setUpApplication(QApplication& app);

// Centres the main window, shows it in front and lets only its close end the program.
void showMainWindow(QWidget* main);

// Runs the program in `app`; returns the exit code of the message loop. `optionFiles` (may be
// null) is handed to the main window for its option files.
int runGalvora(QApplication& app, OptionFileAccess* optionFiles = nullptr);

}  // namespace windows
