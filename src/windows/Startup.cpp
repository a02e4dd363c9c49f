#include "windows/Startup.h"

#include "platform/ColourDialog.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "platform/widgets/WidgetColourDialog.h"
#include "platform/widgets/WidgetFileDialogs.h"
#include "platform/widgets/WidgetMessageBox.h"
#include "generator/GalleryRun.h"
#include "windows/MainWindowGalleryHost.h"
#include "windows/ProgramOptions.h"
#include "windows/ProgramWindows.h"
#include "windows/TForm1.h"

#include <QApplication>
#include <QScreen>

namespace windows {

void setUpApplication(QApplication& app)
{
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    // The windows were laid out for small captions; a compact font keeps them inside.
    QFont font = app.font();
    font.setPointSize(8);
    QApplication::setFont(font);
}

void showMainWindow(QWidget* main)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        main->move(screen->availableGeometry().center() - main->rect().center());
    // A window the user left open (the assistant) must not keep the program alive: the main
    // window ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    main->show();
    main->raise();
    main->activateWindow();
}

int runGalvora(QApplication& app, OptionFileAccess* optionFiles)
{
    setUpApplication(app);
    ProgramWindows windows;
    TForm1* main = windows.Form1.get();
    ProgramOptions programOptions(windows);
    main->setOptionFiles(optionFiles ? optionFiles : &programOptions);
    main->CurrentOptions = [&programOptions] { return programOptions.current(); };
    MainWindowGalleryHost host(windows, programOptions);
    // The run gets the real message boxes, clock, tick count and browser start.
    generator::GalleryRun run(main->Generator, main->Levels, host,
                              {platform::widgetMessageBoxes(main), {}, {}, platform::systemShell()});
    main->setGalleryRun(&run);
    platform::installWidgetMessageBoxes(main);
    platform::installWidgetFileDialogs(main);
    platform::installWidgetColourDialog(main);
    showMainWindow(main);
    const int code = app.exec();
    main->setGalleryRun(nullptr);
    main->CurrentOptions = {};
    platform::setMessageBoxResponder({});  // no box or dialog may outlive the windows
    platform::setFileDialogResponder({});
    platform::setColourDialogResponder({});
    return code;
}

}  // namespace windows
