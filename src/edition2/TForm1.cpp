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

TForm1::TForm1(QWidget* parent) : windows::TForm1(generator::kVersion2Engine, parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(texts::kApplicationTitle));
    // A fixed single border with the system menu and a minimise box, no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    Levels.SaveThumbnailerOptions = {};  // version 2 has no thumbnailer
    EndProgram = [] { QCoreApplication::quit(); };
    buildMenu2();
    adaptPanels();
    ClientArea->setFixedSize(kClientWidth, kClientHeight);
    setFixedSize(kClientWidth, kClientHeight + MainMenu1->sizeHint().height());
}

void TForm1::buildMenu2()
{
    // The version-3 menus stay built for the shared handlers but are not shown.
    for (QAction* action : MainMenu1->actions())
        action->setVisible(false);
    hhh1 = topMenu(MainMenu1, "hhh1", "More infos");
    Close1 = item(hhh1, "Close1", "Close");
    Layout1 = topMenu(MainMenu1, "Layout1", "Layout");
    Selectpagetemplate1 = item(Layout1, "Selectpagetemplate1", "Select page template");
    Showlayoutinfo1 = item(Layout1, "Showlayoutinfo1", "Show template info [needed files]");
    Showlayoutprotocol1 = item(Layout1, "Showlayoutprotocol1", "Show template protocol [found commands]");
    Showlayout1 = item(Layout1, "Showlayout1", "Show template [internal browser]");
    Showfulllayoutindefaultbrowser1 =
        item(Layout1, "Showfulllayoutindefaultbrowser1", "Show full template in default browser");
    Showalllayoutsindefinedbrowser1 =
        item(Layout1, "Showalllayoutsindefinedbrowser1", "Show all layouts in defined browser");
    Help1 = topMenu(MainMenu1, "Help1", "Help");
    StepByStep2 = item(Help1, "StepByStep2", "StepByStep");
    Englishversion1 = item(Help1, "Englishversion1", "English version");
    Englishversionexternalbrowser1 =
        item(Help1, "Englishversionexternalbrowser1", "English version [external browser]");
    DeutscheVersion1 = item(Help1, "DeutscheVersion1", "Deutsche Version");
    DeutscheVersionExternerBrowser1 =
        item(Help1, "DeutscheVersionExternerBrowser1", "Deutsche Version [Externer Browser]");

    connect(Close1, &QAction::triggered, this, &windows::TForm1::Close1Click);
    // "Select page template" runs the layout choice only (no side files).
    connect(Selectpagetemplate1, &QAction::triggered, this, &windows::TForm1::Button4Click);
    connect(Showlayoutinfo1, &QAction::triggered, this, &windows::TForm1::button11Click);
    connect(Showlayoutprotocol1, &QAction::triggered, this, &windows::TForm1::Button15Click);
    connect(Showlayout1, &QAction::triggered, this, &windows::TForm1::Button21Click);
    connect(Showfulllayoutindefaultbrowser1, &QAction::triggered, this, &windows::TForm1::Button9Click);
    connect(Showalllayoutsindefinedbrowser1, &QAction::triggered, this,
            &TForm1::Showalllayoutsindefinedbrowser1Click);
    connect(StepByStep2, &QAction::triggered, this, &TForm1::StepByStep2Click);
    connect(Englishversion1, &QAction::triggered, this, &TForm1::Englishversion1Click);
    connect(DeutscheVersion1, &QAction::triggered, this, &TForm1::DeutscheVersion1Click);
    connect(Englishversionexternalbrowser1, &QAction::triggered, this,
            &TForm1::Englishversionexternalbrowser1Click);
    connect(DeutscheVersionExternerBrowser1, &QAction::triggered, this,
            &TForm1::DeutscheVersionExternerBrowser1Click);
}

void TForm1::adaptPanels()
{
    for (QLabel* label : ClientArea->findChildren<QLabel*>()) {
        for (const texts::Relabel& relabel : texts::kRelabels) {
            if (label->text() == QLatin1String(relabel.version3))
                label->setText(QString::fromLatin1(relabel.version2));
        }
    }
    for (QAbstractButton* tab : TabControl1->findChildren<QAbstractButton*>()) {
        if (tab->text() == QLatin1String("Browser selection"))
            tab->setText(QString::fromLatin1(texts::kBrowserTab));
    }
    ToolButton3->setToolTip(QString::fromLatin1(texts::kLevelHint));
    ToolButton1->setToolTip(QString::fromLatin1(texts::kDestinationHint));
    ToolButton2->setToolTip(QString::fromLatin1(texts::kCopyHint));
    Label42->setText(QStringLiteral("0"));
    ProgramEdition = windows::Edition::Version2;
    Label50->setText(QStringLiteral("0 jpg-pictures found"));
    templateTexts = {texts::kNoneLayoutSelected, texts::kLayoutWithoutCommands,
                     texts::kOtherTemplateDirectory};

    // What version 2 does not have.
    QWidget* const absent[] = {createthumbnails, Label53, Label57, sortinglistindicator,
                               neededfilesindicator, ToolButton6, BitBtn3, BitBtn4, Label54,
                               usedifferentfirst, differentfilename};
    for (QWidget* widget : absent)
        widget->hide();
    ToolBar1->actions().value(0)->setVisible(false);  // the folder picker's place
    for (QLabel* label : GroupBox1->findChildren<QLabel*>()) {
        if (label->text() == QLatin1String("[Filename for the first page]") || label->text() == QLatin1String(".html"))
            label->hide();
    }
    createthumbnails->setChecked(false);

    // The command texts have no change handling in version 2, and the free text takes 80.
    for (QLineEdit* edit : {Next_label, previous_label, first_label, Last_label, freetext})
        disconnect(edit, nullptr, this, nullptr);
    if (auto* limited = qobject_cast<controls::TLimitedEdit*>(freetext))
        limited->setTypingLimit(80);
    Linkchecker->setChecked(true);
    ListView1->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    connect(ListView1, &QListWidget::itemChanged, this, &TForm1::ListView1Edited);

    disconnect(Button3, nullptr, this, nullptr);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
}

void TForm1::FormShow()
{
    if (!windows2_)
        return;
    windows::Tinfofenster* splash = windows2_->infofenster.get();
    splash->show();
    platform::WaitWithMessages(StartSplashMs);
    splash->hide();
}

void TForm1::FormActivate()
{
    // A box of the first activation re-activates the window when it closes: that must not
    // start the sequence again. A bad number is shown once and the start-up goes on.
    if (FirstActivationDone || firstActivationRunning_)
        return;
    firstActivationRunning_ = true;
    LoadAdditionalOptions();
    Levels.RefreshDirectoryLevels(PictureDirectory, QString());
    ComputeDestinationPaths();
    FirstActivationDone = true;
    firstActivationRunning_ = false;
    Panel1->hide();
    Panel2->hide();
    Panel3->hide();
    WebBrowser_V11->Navigate(ProgramDir + QStringLiteral("info.html"));
    WebBrowser_V11->setFocus();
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

void TForm1::ComputeDestinationPaths()
{
    const options::DestinationPaths& paths = Levels.paths();
    Label24->setText(paths.PagesDir);
    Label34->setText(paths.PagesDir);
    Label34->setToolTip(paths.PagesDir);
    Label26->setText(generator::BackslashesToSlashes(paths.PictureSubPath));
}

bool TForm1::FormClose()
{
    if (CreationRunning || Generator.RunActive || closing_)
        return false;
    if (platform::MessageBox(texts::kQuit, QStringLiteral("info"), platform::MB_OKCANCEL) != platform::IDOK)
        return false;
    closing_ = true;
    setEnabled(false);  // no click may start work inside the closing wait
    if (windows2_) {
        windows::Tinfofenster* card = windows2_->infofenster.get();
        card->show();
        platform::WaitWithMessages(ClosingSplashMs);
        card->hide();
    }
    if (EndProgram)
        EndProgram();
    return true;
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

void TForm1::setLocked(bool locked)
{
    const bool on = !locked;
    for (QMenu* menu : {hhh1, Layout1, Help1})
        menu->menuAction()->setEnabled(on);
    const bool templateChosen = !TemplateFile.isEmpty();
    for (QPushButton* button : {Button15, Button9, button11, Button21})
        button->setEnabled(on && templateChosen);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             Button10, Button7, Button8, Button4, Button5, DriveComboBox1, DirectoryListBox1,
             FileListBox1, FileListBox2, WebBrowser_V11, ListBox2, Next_label, previous_label,
             first_label, Last_label, freetext, default_, iexplore, netscape, none})
        widget->setEnabled(on);
    if (auto* hidden = ClientArea->findChild<QCheckBox*>(QStringLiteral("CheckBox1")))
        hidden->setEnabled(on);
    if (locked) {
        TabControl1->setTabIndex(0);
        TabControl1Change();
        Panel1->hide();
        Panel2->hide();
    }
    TabControl1->setEnabled(on);
    MainWindowLocked = locked;
    // The tool bar stays live: the run has taken its inputs and cannot be disturbed by it.
}

void TForm1::LockMainWindow()
{
    setLocked(true);
}

void TForm1::UnlockMainWindow()
{
    setLocked(false);
}

void TForm1::Englishversion1Click()
{
    WebBrowser_V11->Navigate(ProgramDir + QString::fromLatin1(texts::kEnglishHelp));
    TabControl1->setTabIndex(1);
    TabControl1Change();
}

void TForm1::DeutscheVersion1Click()
{
    WebBrowser_V11->Navigate(ProgramDir + QString::fromLatin1(texts::kGermanHelp));
    TabControl1->setTabIndex(1);
    TabControl1Change();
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
    showExternalPage(QStringLiteral("Start.htm"), texts::kSelectBrowser);
}

void TForm1::StepByStep2Click()
{
    Englishversion1Click();
}

}  // namespace edition2
