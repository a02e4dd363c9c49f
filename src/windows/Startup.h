#pragma once
// The start of the version-3 program: application title and font, the message boxes, the
// fifteen windows, the main window's first show, the message loop until it closes.
class QApplication;
class QWidget;

namespace windows {

class OptionFileAccess;

// Sets the application title and the compact font the windows are laid out for.
void setUpApplication(QApplication& app);

// Centres the main window, shows it in front and lets only its close end the program.
void showMainWindow(QWidget* main);

// Runs the program in `app`; returns the exit code of the message loop. `optionFiles` (may be
// null) is handed to the main window for its option files.
int runGalvora(QApplication& app, OptionFileAccess* optionFiles = nullptr);

}  // namespace windows
