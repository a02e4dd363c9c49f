#include "edition2/Startup2.h"

#include "edition2/TForm1.h"
#include "edition2/WindowTexts2.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "platform/widgets/WidgetFileDialogs.h"
#include "platform/widgets/WidgetMessageBox.h"
#include "windows/Startup.h"

#include <QApplication>
#include <QScreen>

namespace edition2 {

Galvora2Program::Galvora2Program(generator::RunServices services)
    : run(windows.Form1->Generator, windows.Form1->Levels, host, std::move(services))
{
    TForm1* main = windows.Form1.get();
    main->LoadOptions = [this](QString& error) { return host.loadOptions(error); };
    main->SaveOptions = [this] { host.saveOptions(); };
    main->CurrentOptions = [this] { return host.currentOptions(); };
    main->setGalleryRun2(&run);
}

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
    int code = 0;
    {
        ProgramWindows2* windows = nullptr;
        std::unique_ptr<Galvora2Program> program;
        // The run's boxes belong to the main window, which exists only inside the program.
        program = std::make_unique<Galvora2Program>(generator::RunServices{
            [&windows](const platform::MessageBoxRequest& box) {
                return platform::widgetMessageBoxes(windows ? windows->Form1.get() : nullptr)(box);
            },
            {}, {}, platform::systemShell()});
        windows = &program->windows;
        TForm1* main = windows->Form1.get();
        platform::installWidgetMessageBoxes(main);
        platform::installWidgetFileDialogs(main);
        windows::showMainWindow(main);
        code = app.exec();
    }
    platform::setMessageBoxResponder({});
    platform::setFileDialogResponder({});
    return code;
}

}  // namespace edition2
