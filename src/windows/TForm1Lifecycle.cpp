// The main window's life: creation, first show with the splash and the size lock, the first
// activation, the clock and closing.
#include "windows/TForm1.h"

#include "options/ThumbnailerFiles.h"

#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/ProgramDir.h"
#include "windows/ProgramWindows.h"
#include "windows/TQuickinfo.h"
#include "windows/Tfilelistwindow.h"
#include "windows/Thiddenoptwindow.h"
#include "windows/Tinfofenster.h"
#include "windows/controls/TMyLed.h"
#include "windows/controls/TWebBrowser.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMenuBar>

#include <ctime>

namespace windows {
namespace {
const char* const kThumbnailerMissing =
    "Unable to find the ZembaQpxThumbnailer\rIf you like to create thumbnails for your "
    "templates,\rthen the ZembaQpxThumbnailer have to be placed in the\rsubdirectory "
    "\"thumbnailer\" of the installation directory of Galvora !\r\rNOW THE THUMBNAIL CREATION IS "
    "DEACTIVATED. THE USE OF $TPIC$ IN YOUR TEMPLATES MAKES ONLY SENSE,\rIF THERE ARE ALREADY "
    "THUMBNAILS EXISTING !";

// The time in the system's long time format (the C library's, which carries no zone name).
QString longTimeText(const QDateTime& moment)
{
    const QTime time = moment.time();
    std::tm parts{};
    parts.tm_hour = time.hour();
    parts.tm_min = time.minute();
    parts.tm_sec = time.second();
    parts.tm_mday = 1;
    parts.tm_year = 100;
    char buffer[64];
    const size_t length = std::strftime(buffer, sizeof buffer, "%X", &parts);
    return QString::fromLocal8Bit(buffer, qsizetype(length));
}
}  // namespace

void TForm1::FormCreate()
{
    WindowSizeLocked = false;
    ThumbnailLoading = false;
    ThumbnailCount = 0;
    ThumbnailCellWidth = 30;
    ThumbnailCellHeight = 30;
    ImageList1.clear();
    ImageList1Size = QSize(ThumbnailCellWidth, ThumbnailCellHeight);
    StartNumber = 1;
    CreationRunning = false;
    ProgramDir = platform::programDir();
    AssistantDir = ProgramDir + QStringLiteral("webassistent/");
    QDir().mkdir(ProgramDir + QStringLiteral("temp"));  // usually there already
    OpenDialog1InitialDir = ProgramDir + QStringLiteral("layouts");
    TempDir = ProgramDir + QStringLiteral("temp/");
    TemplateFile.clear();
    ThumbnailerAttributes =
        platform::pathExists(options::ThumbnailerProgramPath()) ? 0 : -1;
    // The directory lists start in the process's current directory; the base size is still
    // its design value, as the option files are read at the first activation.
    showthumbnailsClick();
}

void TForm1::FormShow()
{
    WindowSizeLocked = true;
    // The client area ends 10 pixels right of Bevel1 and 5 below Panel10; the menu bar is the
    // rest of the window.
    const int nonClient = MainMenu1->sizeHint().height();
    setFixedSize(Bevel1->x() + Bevel1->width() + 10,
                 nonClient + Panel10->y() + Panel10->height() + 5);
    showInfoCard(StartSplashMs);
}

Tinfofenster* TForm1::infoCard() const
{
    return windows_ ? windows_->infofenster.get() : nullptr;
}

void TForm1::showInfoCard(quint32 ms)
{
    Tinfofenster* card = infoCard();
    if (!card)
        return;
    card->show();
    platform::WaitWithMessages(ms);
    card->hide();
}

void TForm1::FormActivate()
{
    // A box shown during the first activation re-activates the window when it closes; that
    // activation must not start the sequence again from inside itself.
    if (FirstActivationDone || firstActivationRunning_)
        return;
    firstActivationRunning_ = true;
    loadStartState();
    FirstActivationDone = true;
    firstActivationRunning_ = false;
    Panel1->hide();
    Panel2->hide();
    Panel3->hide();
    WebBrowser_V11->Navigate(ProgramDir + QStringLiteral("info.html"));
    WebBrowser_V11->setFocus();
}

void TForm1::loadStartState()
{
    LoadAdditionalOptions();
    LoadThumbnailerOptions();
    LoadHiddenCommandOptions();
    LoadNavigationOptions();
    RefreshDirectoryLevels();
    ComputeDestinationPaths();

    if (windows_) {
        const Thiddenoptwindow* hidden = windows_->hiddenoptwindow.get();
        const Tfilelistwindow* list = windows_->filelistwindow.get();
        list->MyLed6->setOnOff(hidden->usecommentcommand->isChecked());
        list->MyLed7->setOnOff(hidden->useauthorcommand->isChecked());
        list->MyLed8->setOnOff(hidden->usekeywordscommand->isChecked());
        list->MyLed9->setOnOff(hidden->usepagecommand->isChecked());
        list->MyLed10->setOnOff(hidden->usetargetcommand->isChecked());
    }

    if (!thumbnailerPresent()) {
        createthumbnails->setChecked(false);
        createthumbnails->setEnabled(false);
        Label53->setEnabled(false);
        platform::MessageBox(QString::fromLatin1(kThumbnailerMissing), QStringLiteral("ERROR"),
                             platform::MB_OK);
    }
}

bool TForm1::FormClose()
{
    // Also while a run is prepared or a stopped run winds down: its handler is still working.
    // A close requested again during the closing wait belongs to the close already under way.
    if (CreationRunning || Generator.RunActive || closing_)
        return false;
    if (!confirmClose())
        return false;
    closing_ = true;
    // No click may reach the window while the card shows: a run or a second question would
    // start inside the closing.
    setEnabled(false);
    showInfoCard(ClosingSplashMs);
    saveOnClose();
    if (EndProgram)
        EndProgram();
    return true;
}

bool TForm1::confirmClose()
{
    return platform::MessageBox(QStringLiteral("Do you really want to quit Galvora ?"),
                                QStringLiteral("info"), platform::MB_YESNO) == platform::IDYES;
}

void TForm1::saveOnClose()
{
    SaveAdditionalOptions();
    SaveHiddenCommandOptions();
    SaveThumbnailerOptions();
    SaveNavigationOptions();
}

void TForm1::Button5Click()
{
    ThumbnailLoading = false;
    SaveAdditionalOptions();
    ThumbnailLoading = false;
    close();
}

void TForm1::Close1Click()
{
    Button5Click();
}

void TForm1::Timer1Timer()
{
    Uhrzeit->setText(longTimeText(platform::currentDateTime()));
}

void TForm1::Symbolquickinfo1Click()
{
    if (windows_)
        windows_->Quickinfo->exec();
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (FormClose())
        event->accept();
    else
        event->ignore();
}

}  // namespace windows
