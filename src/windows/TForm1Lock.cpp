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
// Every tab's panel is moved to this point by TabControl1Change, so all five panels share one
// place.
constexpr int kTabLeft = 138;
constexpr int kTabTop = 310;
const QString kWorking = QStringLiteral("Working ! Please wait !");


// A widget, or an action of a menu or the menu bar.
void setControlEnabled(QObject* control, bool enabled)
{
    // qobject_cast yields null for other types, so an object that is neither a widget nor an
    // action is left untouched. Menus are entered through their menuAction().
    if (auto* widget = qobject_cast<QWidget*>(control))
        widget->setEnabled(enabled);
    else if (auto* action = qobject_cast<QAction*>(control))
        action->setEnabled(enabled);
}
}  // namespace

void TForm1::LockMainWindow()
{
    setLocked(true);
}

void TForm1::UnlockMainWindow()
{
    setLocked(false);
}

// An entry is enabled only when the window is unlocked and either a template file is set or the
// entry does not need one. For example, unlocked with an empty TemplateFile, Button15 stays
// disabled while Button10 is enabled.
void TForm1::setLocked(bool locked)
{
    MainWindowLocked = locked;
    const bool templateChosen = !TemplateFile.isEmpty();
    for (const Lockable& entry : lockList())
        setControlEnabled(entry.control, !locked && (templateChosen || !entry.needsTemplate));
    if (locked) {
        Panel1->hide();
        Panel2->hide();
        // Locking forces tab 0, whose panel (Panel10) holds the lists that ShowBusyPanels covers.
        TabControl1->setTabIndex(0);
        TabControl1Change();
    } else {
        hideTemplateEditor();
    }
}

void TForm1::hideTemplateEditor()
{
    if (windows_)
        windows_->winrichedit->hide();
}

std::vector<TForm1::Lockable> TForm1::lockList() const
{
    std::vector<Lockable> list{
        {hhh1->menuAction()}, {Layout1->menuAction()}, {File1->menuAction()}, {WebAssistent1},
        {Button15, true}, {Button9, true}, {button11, true}, {Button21, true}, {Button10},
        // The visible launcher of the directory levels goes with the hidden one: a level
        // changed during a run would split the gallery over two directories.
        {Button28}, {Button7}, {Button8}, {Button4}, {DriveComboBox1}, {DirectoryListBox1},
        {FileListBox1}, {FileListBox2}, {WebBrowser_V11}, {ListBox2}, {previous_label},
        {Next_label}, {freetext}, {first_label}, {Last_label}, {Button5}, {default_}, {iexplore},
        {netscape}, {none}, {TabControl1}, {Thumbnailoptions1}, {ToolBar1},
        {ExtendedOptions1->menuAction()}};
    // Without the thumbnailer the thumbnail choice stays off for good.
    if (thumbnailerPresent()) {
        // Left out of the list, these are never re-enabled by an unlock, so the disabling done at
        // start-up stays in effect.
        list.push_back({createthumbnails});
        list.push_back({Label53});
    }
    return list;
}

void TForm1::ShowBusyPanels()
{
    if (!Timer2->isActive())  // an enabled timer keeps its interval
        Timer2->start();
    for (QLabel* busy : {Panel6, Panel5, Panel4})
        busy->setText(kWorking);
    // The busy height spans the list plus Button16 below it plus 3 pixels. The list positions are
    // relative to Panel10, so its offset is added to place the busy labels in window coordinates.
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
    // The info-page button is disabled while busy; HideBusyPanels enables it again.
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

// Outside a creation run, the busy label keeps its "Working" text. During one, it shows the pages
// counted since the last tick, and the count is reset for the next interval.
void TForm1::Timer2Timer()
{
    if (!CreationRunning)
        return;
    Panel4->setText(QString::number(PagesThisInterval) + QStringLiteral(" pages/30 sec"));
    PagesThisInterval = 0;
}

void TForm1::TabControl1Change()
{
    // The order of this array follows the tab indices 0 to 4.
    QFrame* const panels[] = {Panel10, Panel8, Panel11, Panel9, Panel7};
    const int index = TabControl1->TabIndex();
    for (int i = 0; i < 5; ++i) {
        if (i != index)
            panels[i]->hide();
    }
    if (index != 0)
        thumbnail->hide();
    // An index outside 0 to 4 leaves all five panels and the thumbnail list hidden.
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

// The text depends on ScrollBar4's value as well as the number, so ScrollBar4Change redraws it.
// The same text goes to both labels.
void TForm1::ShowStartNumber(qint64 number)
{
    const QString text = generator::FormatPageNumber(number, ScrollBar4->value());
    Label38->setText(text);
    Label42->setText(text);
}

}  // namespace windows
