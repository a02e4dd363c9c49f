/*
 * Builds the main window in two stages. The three-argument constructor makes the generator for the
 * edition, the fixed 710 by 494 client area, the menu, every control group and the two timers,
 * none of them started. completeCreation then runs FormCreate, shows the lists' first states,
 * connects the handlers and starts the timers, in that order, so nothing built or filled before it
 * sets off a handler. The version-3 constructor runs both stages; a window made by the other
 * constructor alone has no handlers connected and no timers running.
 */
#include "windows/TForm1.h"

#include "windows/MainWindowLook.h"
#include "windows/WindowSetup.h"
#include "windows/controls/TButtonTabs.h"
#include "windows/controls/TFormAutoSize.h"
#include "windows/controls/TrectLabel.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace windows {
namespace {
constexpr int kClientWidth = 710;
constexpr int kClientHeight = 494;

// A pointer to the look's item function, so each menu line below reads item(menu, name, caption).
constexpr auto item = &look::menuItem;
using look::topMenu;

// Adds a command straight onto the menu bar, with no menu under it, and gives it the object name.
QAction* topAction(QMenuBar* bar, const char* name, const char* caption)
{
    QAction* action = bar->addAction(QString::fromLatin1(caption));
    action->setObjectName(QLatin1String(name));
    return action;
}
}  // namespace

// Delegates the building to the three-argument constructor for the version-3 edition with default
// texts, then completes it.
TForm1::TForm1(QWidget* parent) : TForm1(Edition::Version3, MainWindowTexts{}, parent)
{
    completeCreation();
}

TForm1::TForm1(Edition edition, const MainWindowTexts& texts, QWidget* parent)
    : QMainWindow(parent), Generator(engineEdition(edition)), texts_(texts)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(kApplicationTitle));
    // Asks the application's event loop to exit with code 0.
    EndProgram = [] { QCoreApplication::quit(); };
    // Every new set of destination paths is told to the thumbnailer through its options file.
    Levels.SaveThumbnailerOptions = [this](const options::DestinationPaths&) {
        // The paths handed in are left unused here.
        SaveThumbnailerOptions();
    };

    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    ClientArea->setFixedSize(kClientWidth, kClientHeight);
    look::paintDark(ClientArea);
    setCentralWidget(ClientArea);

    // buildMenu comes first because the final resize reads MainMenu1's height.
    buildMenu();
    buildLeftColumn();
    buildDisplayArea();
    buildLowerLeft();
    buildSourceTab();
    buildCommandTab();
    buildSpecialTab();
    buildBrowserTab();
    buildHelpTab();
    buildThumbnailPanel();
    buildCopyControls();
    buildPreviewPanel();
    buildTemplatePanels();
    buildLevelsPanel();
    buildBusyPanels();
    buildParkedControls();

    // Created here, but connected only in connectHandlers.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Timer1 fires every second and Timer2 every 30 s, once completeCreation starts them.
    Timer1->setInterval(1000);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(30000);

    FormAutoSize1 = new controls::TFormAutoSize(this, kClientHeight, true, ClientArea);
    // The window is the client area plus the menu bar: with a bar 21 pixels high, that gives 710
    // by 515.
    resize(kClientWidth, kClientHeight + MainMenu1->sizeHint().height());
}

void TForm1::completeCreation()
{
    FormCreate();
    // The start directory's lists are filled already; their change handlers do not run while the
    // window is built (they would run the level logic and write option files).
    showListStates();
    // Handlers are connected once every control has its first state, so building the window
    // runs none of them.
    connectHandlers();
    // Started last, so their first timeouts find Timer1Timer and Timer2Timer already connected.
    Timer1->start();
    Timer2->start();
}

TForm1::~TForm1() = default;

void TForm1::buildMenu()
{
    // QMainWindow::menuBar() makes the bar on its first call, and the window owns it.
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    File1 = topMenu(MainMenu1, "File1", "File");
    Loadcompleteconfiguration1 =
        item(File1, "Loadcompleteconfiguration1", "Load complete configuration");
    Savecompleteconfiguration1 =
        item(File1, "Savecompleteconfiguration1", "Save complete configuration");
    Close1 = item(File1, "Close1", "Close");

    Layout1 = topMenu(MainMenu1, "Layout1", "Layout control");
    Selectpagetemplate1 = item(Layout1, "Selectpagetemplate1", "Select page template");
    Showlayoutinfo1 = item(Layout1, "Showlayoutinfo1", "Show template info (needed files)");
    Showlayoutprotocol1 =
        item(Layout1, "Showlayoutprotocol1", "Show template protocol (found commands)");
    Showlayout1 = item(Layout1, "Showlayout1", "Show template (internal browser)");
    Showfulllayoutindefaultbrowser1 =
        item(Layout1, "Showfulllayoutindefaultbrowser1", "Show full template in default browser");
    EditTemplate1 = item(Layout1, "EditTemplate1", "Edit template in text editor");
    N10 = item(Layout1, "N10", "Show all layouts in defined browser");

    Thumbnailoptions1 = topAction(MainMenu1, "Thumbnailoptions1", "Thumbnail options");
    // Hidden: the same caption under Extended options, Thumbnailoptions2, is the one
    // connectHandlers connects.
    Thumbnailoptions1->setVisible(false);

    ExtendedOptions1 = topMenu(MainMenu1, "ExtendedOptions1", "Extended options");
    Options1 = item(ExtendedOptions1, "Options1", "Hidden command options");
    Navigatebaroptions1 = item(ExtendedOptions1, "Navigatebaroptions1",
                               "Options for $navigate$, $apage$, $npage$ and $ppage$");
    Thumbnailoptions2 = item(ExtendedOptions1, "Thumbnailoptions2", "Thumbnail options");

    WebAssistent1 = topAction(MainMenu1, "WebAssistent1", "Gallery assistent");

    hhh1 = topMenu(MainMenu1, "hhh1", "Help and more infos");
    StepByStep1 = item(hhh1, "StepByStep1", "StepByStep");
    Changesinthisversion1 = item(hhh1, "Changesinthisversion1", "Changes in this version");
    Englishversion1 = item(hhh1, "Englishversion1", "English version [internal browser]");
    Englishversionexternalbrowser1 =
        item(hhh1, "Englishversionexternalbrowser1", "English version [external browser]");
    DeutscheVersion1 = item(hhh1, "DeutscheVersion1", "Deutsche Version [interner Browser]");
    DeutscheVersioninternerBrowser1 =
        item(hhh1, "DeutscheVersioninternerBrowser1", "Deutsche Version [externer Browser]");
    Symbolquickinfo1 = item(hhh1, "Symbolquickinfo1", "Symbol quickinfo");
}

void TForm1::connectHandlers()
{
    // Each connect here runs once per window, from completeCreation; a second call would connect
    // every handler twice.
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    connect(Close1, &QAction::triggered, this, &TForm1::Close1Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button23, &QPushButton::clicked, this, &TForm1::Button23Click);
    connect(Button16, &QPushButton::clicked, this, &TForm1::Button16Click);
    connect(TabControl1, &controls::TButtonTabs::OnChange, this, &TForm1::TabControl1Change);
    connect(Symbolquickinfo1, &QAction::triggered, this, &TForm1::Symbolquickinfo1Click);
    connectPictureHandlers();
    connectHelpHandlers();
    connect(Options1, &QAction::triggered, this, &TForm1::Options1Click);
    connect(Navigatebaroptions1, &QAction::triggered, this, &TForm1::Navigatebaroptions1Click);
    connect(Thumbnailoptions2, &QAction::triggered, this, &TForm1::Thumbnailoptions2Click);
    connectTemplateHandlers();
    connectOptionTabHandlers();
    connectCopyHandlers();
}

}  // namespace windows
