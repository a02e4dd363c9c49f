/*
 * Builds the version-2 program object and runs it. The constructor gives the main window the
 * host's options calls and a pointer to the run, and the destructor takes all four links back.
 * runGalvora2 sets up the application, keeps the message boxes and dialogs in place for the
 * program's whole life, shows the main window and returns the message loop's exit code.
 */
#include "edition2/Startup2.h"

#include "edition2/TForm1.h"
#include "edition2/WindowTexts2.h"
#include "platform/Shell.h"
#include "platform/widgets/WidgetMessageBox.h"
#include "windows/Startup.h"

#include <QApplication>

namespace edition2 {

// Members are built in declaration order (windows, host, run), so Form1 and the host already exist
// when the run takes their parts.
Galvora2Program::Galvora2Program(generator::RunServices services)
    : run(windows.Form1->Generator, windows.Form1->Levels, host, std::move(services))
{
    TForm1* main = windows.Form1.get();
    main->LoadOptions = [this](QString& error) { return host.loadOptions(error); };
    main->SaveOptions = [this] { host.saveOptions(); };
    main->CurrentOptions = [this] { return host.currentOptions(); };
    main->setGalleryRun2(&run);
}

// Members go in reverse order, run first. Clearing the links here keeps the main window from
// holding a pointer to a destroyed run or lambdas that capture this.
Galvora2Program::~Galvora2Program()
{
    TForm1* main = windows.Form1.get();
    main->setGalleryRun2(nullptr);
    main->LoadOptions = {};
    main->SaveOptions = {};
    main->CurrentOptions = {};
}

int runGalvora2(QApplication& app)
{
    windows::setUpApplication(app);
    QApplication::setApplicationName(QString::fromLatin1(texts::kApplicationTitle));
    // In place before the windows are built, and put back only after they are gone.
    const windows::WidgetBoxesAndDialogs boxes;
    // The run's boxes belong to the main window too.
    Galvora2Program program(generator::RunServices{
        platform::widgetMessageBoxes(windows::programMainWindow), {}, {}, platform::systemShell()});
    windows::showMainWindow(program.windows.Form1.get());
    return app.exec();
}

}  // namespace edition2
