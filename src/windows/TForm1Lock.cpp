// The main window's lock and busy indication around long work, and the tab switching the lock
// uses.
#include "windows/TForm1.h"

#include "generator/GalleryRun.h"
#include "generator/PagePlan.h"

#include "windows/ProgramWindows.h"
#include "windows/Twinrichedit.h"
#include "windows/controls/DirectoryLists.h"
#include "windows/controls/TButtonTabs.h"
#include "windows/controls/TWebBrowser.h"

#include <QAction>
#include <QScrollBar>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>

namespace windows {
namespace {
constexpr int kTabLeft = 138;
constexpr int kTabTop = 310;
const QString kWorking = QStringLiteral("Working ! Please wait !");
}  // namespace

void TForm1::LockMainWindow()
{
    MainWindowLocked = true;
    for (QMenu* menu : {hhh1, Layout1, File1})
        menu->menuAction()->setEnabled(false);
    WebAssistent1->setEnabled(false);
    for (QPushButton* b : {Button15, Button9, button11, Button21, Button10})
        b->setEnabled(false);
    // The visible launcher of the directory levels goes with the hidden one: a level changed
    // during a run would split the gallery over two directories.
    Button28->setEnabled(false);
    Panel1->hide();
    Panel2->hide();
    for (QPushButton* b : {Button7, Button8, Button4})
        b->setEnabled(false);
    DriveComboBox1->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{DirectoryListBox1, FileListBox1,
                                                      FileListBox2, WebBrowser_V11, ListBox2})
        w->setEnabled(false);
    for (QLineEdit* e : {previous_label, Next_label, freetext, first_label, Last_label})
        e->setEnabled(false);
    Button5->setEnabled(false);
    for (QRadioButton* r : {default_, iexplore, netscape, none})
        r->setEnabled(false);
    TabControl1->setEnabled(false);
    TabControl1->setTabIndex(0);
    TabControl1Change();
    Thumbnailoptions1->setEnabled(false);
    ToolBar1->setEnabled(false);
    ExtendedOptions1->menuAction()->setEnabled(false);
    if (thumbnailerPresent()) {
        createthumbnails->setEnabled(false);
        Label53->setEnabled(false);
    }
}

void TForm1::UnlockMainWindow()
{
    MainWindowLocked = false;
    if (!TemplateFile.isEmpty()) {
        for (QPushButton* b : {Button15, button11, Button9, Button21})
            b->setEnabled(true);
    }
    File1->menuAction()->setEnabled(true);
    WebAssistent1->setEnabled(true);
    hhh1->menuAction()->setEnabled(true);
    Layout1->menuAction()->setEnabled(true);
    Button10->setEnabled(true);
    Button28->setEnabled(true);
    for (QPushButton* b : {Button7, Button8, Button4})
        b->setEnabled(true);
    DriveComboBox1->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{DirectoryListBox1, FileListBox1,
                                                      FileListBox2, WebBrowser_V11, ListBox2})
        w->setEnabled(true);
    for (QLineEdit* e : {previous_label, Next_label, freetext, first_label, Last_label})
        e->setEnabled(true);
    Button5->setEnabled(true);
    for (QRadioButton* r : {default_, iexplore, netscape, none})
        r->setEnabled(true);
    TabControl1->setEnabled(true);
    Thumbnailoptions1->setEnabled(true);
    ToolBar1->setEnabled(true);
    ExtendedOptions1->menuAction()->setEnabled(true);
    if (windows_)
        windows_->winrichedit->hide();
    if (thumbnailerPresent()) {
        createthumbnails->setEnabled(true);
        Label53->setEnabled(true);
    }
}

void TForm1::ShowBusyPanels()
{
    if (!Timer2->isActive())  // an enabled timer keeps its interval
        Timer2->start();
    for (QLabel* busy : {Panel6, Panel5, Panel4})
        busy->setText(kWorking);
    const int busyHeight = FileListBox1->height() + Button16->height() + 3;
    Panel4->setGeometry(FileListBox1->x() + Panel10->x(), FileListBox1->y() + Panel10->y(),
                        FileListBox1->width(), busyHeight);
    Panel4->raise();
    Panel4->show();
    FileListBox1->hide();
    Panel5->setGeometry(FileListBox2->x() + Panel10->x(), FileListBox2->y() + Panel10->y(),
                        FileListBox2->width(), FileListBox2->height() + Button16->height() + 3);
    Panel5->raise();
    Panel5->show();
    FileListBox2->hide();
    Panel6->setGeometry(DriveComboBox1->x() + Panel10->x(), DriveComboBox1->y() + Panel10->y(),
                        DirectoryListBox1->width(), busyHeight);
    Panel6->raise();
    Panel6->show();
    DirectoryListBox1->hide();
    Button16->setEnabled(false);
    Button17->setEnabled(false);
}

void TForm1::HideBusyPanels()
{
    Timer2->stop();
    Panel4->hide();
    FileListBox1->show();
    Panel5->hide();
    FileListBox2->show();
    Panel6->hide();
    DirectoryListBox1->show();
    Button17->setEnabled(true);
}

void TForm1::Timer2Timer()
{
    if (!CreationRunning)
        return;
    Panel4->setText(QString::number(PagesThisInterval) + QStringLiteral(" pages/30 sec"));
    PagesThisInterval = 0;
}

void TForm1::TabControl1Change()
{
    QFrame* const panels[] = {Panel10, Panel8, Panel11, Panel9, Panel7};
    const int index = TabControl1->TabIndex();
    for (int i = 0; i < 5; ++i) {
        if (i != index)
            panels[i]->hide();
    }
    if (index != 0)
        thumbnail->hide();
    if (index < 0 || index >= 5)
        return;
    panels[index]->move(kTabLeft, kTabTop);
    panels[index]->show();
    if (index == 0)
        thumbnail->show();
}

void TForm1::Button3Click()
{
    if (galleryRun_)
        galleryRun_->Button3Click();
}

void TForm1::ShowStartNumber(qint64 number)
{
    const QString text = generator::FormatPageNumber(number, ScrollBar4->value());
    Label38->setText(text);
    Label42->setText(text);
}

}  // namespace windows
