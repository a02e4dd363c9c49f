#include "windows/Startup.h"

#include "platform/Shell.h"
#include "platform/widgets/WidgetColourDialog.h"
#include "platform/widgets/WidgetFileDialogs.h"
#include "platform/widgets/WidgetMessageBox.h"
#include "generator/GalleryRun.h"
#include "windows/MainWindowGalleryHost.h"
#include "windows/ProgramOptions.h"
#include "windows/ProgramWindows.h"
#include "windows/StayOnTopRule.h"
#include "windows/TForm1.h"

#include <QApplication>
#include <QScreen>

#include <algorithm>

namespace windows {

void setUpApplication(QApplication& app)
{
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    // The windows were laid out for small captions; a compact font keeps them inside.
    QFont font = app.font();
    font.setPointSize(8);
    QApplication::setFont(font);
    // A window that stays on top must not cover what the program opens, from the first box on.
    switchOnStayOnTopRule();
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

QWidget* programMainWindow()
{
    // Found among the windows rather than handed over: the main window's own creation shows
    // boxes before anyone holds it.
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto main = std::find_if(windows.cbegin(), windows.cend(), [](QWidget* window) {
        return qobject_cast<TForm1*>(window) != nullptr;
    });
    return main == windows.cend() ? nullptr : *main;
}

WidgetBoxesAndDialogs::WidgetBoxesAndDialogs()
    : boxes_(platform::setMessageBoxResponder(platform::widgetMessageBoxes(programMainWindow))),
      fileDialogs_(platform::setFileDialogResponder(
          platform::widgetFileDialogs(programMainWindow, choosersMustBeQtsOwn))),
      colourDialog_(platform::setColourDialogResponder(
          platform::widgetColourDialog(programMainWindow, choosersMustBeQtsOwn)))
{
}

WidgetBoxesAndDialogs::~WidgetBoxesAndDialogs()
{
    platform::setColourDialogResponder(std::move(colourDialog_));
    platform::setFileDialogResponder(std::move(fileDialogs_));
    platform::setMessageBoxResponder(std::move(boxes_));
}

int runGalvora(QApplication& app, OptionFileAccess* optionFiles)
{
    setUpApplication(app);
    // In place before the windows are built, and put back only after they are gone.
    const WidgetBoxesAndDialogs boxes;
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
    showMainWindow(main);
    const int code = app.exec();
    main->setGalleryRun(nullptr);
    main->CurrentOptions = {};
    return code;
}

}  // namespace windows
