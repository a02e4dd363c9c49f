#include "edition2/TForm1.h"

#include "edition2/ProgramWindows2.h"
#include "edition2/Tfilelistwindow.h"
#include "edition2/WindowTexts2.h"
#include "edition2/run/GalleryRun2.h"
#include "generator/ExternalPrograms.h"
#include "generator/GalleryRun.h"
#include "generator/PageHelpers.h"
#include "platform/Events.h"
#include "platform/MessageBox.h"
#include "windows/MainWindowLook.h"
#include "windows/Tcopywin.h"
#include "windows/Tdestinationwin.h"
#include "windows/Tinfofenster.h"
#include "windows/Tshowfullpicture.h"
#include "windows/controls/DirectoryLists.h"
#include "windows/controls/TButtonTabs.h"
#include "windows/controls/TLimitedEdit.h"
#include "windows/controls/TWebBrowser.h"
#include "windows/controls/TrectLabel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

namespace edition2 {
namespace {
constexpr int kClientWidth = 701;
constexpr int kClientHeight = 490;

constexpr auto item = &windows::look::menuItem;
using windows::look::topMenu;
}  // namespace

TForm1::TForm1(QWidget* parent)
    : windows::TForm1(windows::Edition::Version2, texts::mainWindowTexts(), parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(texts::kApplicationTitle));
    // A fixed single border with the system menu and a minimise box, no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    StartSplashMs = 5000;
    Levels.SaveThumbnailerOptions = {};  // version 2 has no thumbnailer
    templateTexts = {texts::kNoneLayoutSelected, texts::kLayoutWithoutCommands,
                     texts::kOtherTemplateDirectory};
    buildMenu2();
    adaptPanels();
    ClientArea->setFixedSize(kClientWidth, kClientHeight);
    setFixedSize(kClientWidth, kClientHeight + MainMenu1->sizeHint().height());
    completeCreation();
}

void TForm1::buildMenu2()
{
    // The version-3 menus stay built for the shared handlers but are not shown.
    for (QAction* action : MainMenu1->actions())
        action->setVisible(false);
    Menu& m = Menu2;
    m.hhh1 = topMenu(MainMenu1, "hhh1", "More infos");
    m.Close1 = item(m.hhh1, "Close1", "Close");
    m.Layout1 = topMenu(MainMenu1, "Layout1", "Layout");
    m.Selectpagetemplate1 = item(m.Layout1, "Selectpagetemplate1", "Select page template");
    m.Showlayoutinfo1 = item(m.Layout1, "Showlayoutinfo1", "Show template info [needed files]");
    m.Showlayoutprotocol1 =
        item(m.Layout1, "Showlayoutprotocol1", "Show template protocol [found commands]");
    m.Showlayout1 = item(m.Layout1, "Showlayout1", "Show template [internal browser]");
    m.Showfulllayoutindefaultbrowser1 =
        item(m.Layout1, "Showfulllayoutindefaultbrowser1", "Show full template in default browser");
    m.Showalllayoutsindefinedbrowser1 =
        item(m.Layout1, "Showalllayoutsindefinedbrowser1", "Show all layouts in defined browser");
    m.Help1 = topMenu(MainMenu1, "Help1", "Help");
    m.StepByStep2 = item(m.Help1, "StepByStep2", "StepByStep");
    m.Englishversion1 = item(m.Help1, "Englishversion1", "English version");
    m.Englishversionexternalbrowser1 =
        item(m.Help1, "Englishversionexternalbrowser1", "English version [external browser]");
    m.DeutscheVersion1 = item(m.Help1, "DeutscheVersion1", "Deutsche Version");
    m.DeutscheVersionExternerBrowser1 =
        item(m.Help1, "DeutscheVersionExternerBrowser1", "Deutsche Version [Externer Browser]");

    connect(m.Close1, &QAction::triggered, this, &TForm1::Close1Click);
    // "Select page template" runs the layout choice only (no side files).
    connect(m.Selectpagetemplate1, &QAction::triggered, this, &TForm1::Button4Click);
    connect(m.Showlayoutinfo1, &QAction::triggered, this, &TForm1::button11Click);
    connect(m.Showlayoutprotocol1, &QAction::triggered, this, &TForm1::Button15Click);
    connect(m.Showlayout1, &QAction::triggered, this, &TForm1::Button21Click);
    connect(m.Showfulllayoutindefaultbrowser1, &QAction::triggered, this, &TForm1::Button9Click);
    connect(m.Showalllayoutsindefinedbrowser1, &QAction::triggered, this,
            &TForm1::Showalllayoutsindefinedbrowser1Click);
    connect(m.StepByStep2, &QAction::triggered, this, &TForm1::StepByStep2Click);
    connect(m.Englishversion1, &QAction::triggered, this, &TForm1::Englishversion1Click);
    connect(m.DeutscheVersion1, &QAction::triggered, this, &TForm1::DeutscheVersion1Click);
    connect(m.Englishversionexternalbrowser1, &QAction::triggered, this,
            &TForm1::Englishversionexternalbrowser1Click);
    connect(m.DeutscheVersionExternerBrowser1, &QAction::triggered, this,
            &TForm1::DeutscheVersionExternerBrowser1Click);
}

void TForm1::adaptPanels()
{
    // What version 2 does not have.
    QWidget* const absent[] = {createthumbnails, Label53, Label57, sortinglistindicator,
                               neededfilesindicator, ToolButton6, BitBtn3, BitBtn4, Label54,
                               usedifferentfirst, differentfilename, Label55, Label56};
    for (QWidget* widget : absent)
        widget->hide();
    ToolBar1->actions().value(0)->setVisible(false);  // the folder picker's place
    createthumbnails->setChecked(false);

    if (auto* limited = qobject_cast<controls::TLimitedEdit*>(freetext))
        limited->setTypingLimit(80);
    Linkchecker->setChecked(true);
    ListView1->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    connect(ListView1, &QListWidget::itemChanged, this, &TForm1::ListView1Edited);
}

void TForm1::FormShow()
{
    // The window keeps no size lock of its own after the first show.
    showInfoCard(StartSplashMs);
}

windows::Tinfofenster* TForm1::infoCard() const
{
    return windows2_ ? windows2_->infofenster.get() : nullptr;
}

void TForm1::loadStartState()
{
    // A bad number is shown once and the start-up goes on.
    LoadAdditionalOptions();
    RefreshDirectoryLevels();
    ComputeDestinationPaths();
}

void TForm1::LoadAdditionalOptions()
{
    QString error;
    if (LoadOptions && !LoadOptions(error))
        platform::MessageBox(error, QString::fromLatin1(texts::kApplicationTitle),
                             platform::MB_OK | platform::MB_ICONERROR);
}

void TForm1::SaveAdditionalOptions()
{
    if (SaveOptions)
        SaveOptions();
}

bool TForm1::confirmClose()
{
    return platform::MessageBox(texts::kQuit, QStringLiteral("info"), platform::MB_OKCANCEL) ==
           platform::IDOK;
}

void TForm1::saveOnClose()
{
    // The "Close" button and the menu item save before they close; the close box writes nothing.
}

int TForm1::thumbnailsPerPump() const
{
    return 5;
}

Qt::ItemFlags TForm1::thumbnailFlags() const
{
    return windows::TForm1::thumbnailFlags() | Qt::ItemIsEditable;
}

void TForm1::showThumbnailProgress()
{
    Label4->setText(QString::number(ThumbnailCount));
}

void TForm1::showThumbnailTotal()
{
    // The file list's count in Label50 stands.
}

void TForm1::showListedPictureCount(int count)
{
    Label4->setText(QString::number(count));
    Label50->setText(QString::number(count) + QStringLiteral(" jpg-pictures found"));
}

void TForm1::showSortingListFound(bool)
{
    // Version 2 knows no sorting lists: no indicator, whatever the directory holds.
}

void TForm1::showHiddenCommandLamps(const std::array<bool, 4>&)
{
    // Its picture-list window has no lamps for the hidden commands.
}

void TForm1::hideTemplateEditor()
{
    // It has no template editor.
}

void TForm1::showPicturePath(const options::DestinationPaths& paths)
{
    const QString path = generator::BackslashesToSlashes(paths.PictureSubPath);
    Label26->setText(path);
    Label26->setToolTip(path);
}

QString TForm1::thumbnailDirName() const
{
    return QString();
}

void TForm1::guardCommandEdit(QLineEdit*, const char*)
{
    // Version 2 keeps the command texts as they are typed.
}

void TForm1::showViewer(windows::Tshowfullpicture& viewer)
{
    // The viewer shows the preview as it is; it asks for nothing when it shows.
    handPreviewTo(viewer);
    viewer.exec();
}

void TForm1::ListView1Edited(QListWidgetItem* item)
{
    // A caption names a file of the picture directory: an empty one, one with a path separator
    // or "." or ".." would lead elsewhere, so the caption before the edit comes back.
    constexpr int kLastCaption = Qt::UserRole + 1;
    const QString caption = item->text();
    if (!generator::isPictureFileName(caption)) {
        const QString previous = item->data(kLastCaption).toString();
        if (!previous.isEmpty())
            item->setText(previous);
        return;
    }
    item->setData(kLastCaption, caption);
}

void TForm1::ToolButton1Click()
{
    if (windows2_)
        windows2_->destinationwin->exec();
}

void TForm1::ToolButton2Click()
{
    if (!windows2_)
        return;
    // The copy works on the picture-list window's list, built from the ticked pictures.
    Tfilelistwindow* list = windows2_->filelistwindow.get();
    list->BuildPictureList(checkedPictures());
    windows::Tcopywin* copy = windows2_->copywin.get();
    copy->Dateiliste = list->pictures();
    copy->exec();
    takeDestinationAfterCopy(*copy);
}

void TForm1::Button3Click()
{
    if (run2_)
        run2_->Button3Click();
}

void TForm1::Button14Click()
{
    Panel2->hide();  // the browser stays in view
}

std::vector<windows::TForm1::Lockable> TForm1::lockList() const
{
    // The tool bar stays live: the run has taken its inputs and cannot be disturbed by it.
    return {{Menu2.hhh1->menuAction()}, {Menu2.Layout1->menuAction()}, {Menu2.Help1->menuAction()},
            {Button15, true}, {Button9, true}, {button11, true}, {Button21, true}, {Button10},
            {Button7}, {Button8}, {Button4}, {Button5}, {DriveComboBox1}, {DirectoryListBox1},
            {FileListBox1}, {FileListBox2}, {WebBrowser_V11}, {ListBox2}, {Next_label},
            {previous_label}, {first_label}, {Last_label}, {freetext}, {default_}, {iexplore},
            {netscape}, {none}, {TabControl1}};
}

void TForm1::Englishversionexternalbrowser1Click()
{
    showExternalPage(QString::fromLatin1(texts::kEnglishHelp), texts::kSelectBrowser);
}

void TForm1::DeutscheVersionExternerBrowser1Click()
{
    showExternalPage(QString::fromLatin1(texts::kGermanHelp), texts::kSelectBrowserGerman);
}

void TForm1::Showalllayoutsindefinedbrowser1Click()
{
    N10Click();
}

void TForm1::StepByStep2Click()
{
    Button17Click();
}

}  // namespace edition2
