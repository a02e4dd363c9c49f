// The main window's lock and busy panels, and the tab switching the lock runs.
#include "ProgramFixture.h"
#include "windows/Twinrichedit.h"
#include "windows/controls/DirectoryLists.h"
#include "windows/controls/TButtonTabs.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace {

// Everything the lock disables and the unlock enables again, by object name.
const char* const kLocked[] = {
    "Button15", "Button9", "button11", "Button21", "Button10", "Button28", "Button7", "Button8",
    "Button4", "DriveComboBox1", "DirectoryListBox1", "FileListBox1", "FileListBox2",
    "WebBrowser_V11", "ListBox2", "previous_label", "Next_label", "freetext", "first_label",
    "Last_label", "Button5", "default", "iexplore", "netscape", "none", "TabControl1", "ToolBar1",
    "createthumbnails", "Label53",
};
// Thumbnailoptions1 is locked too, but Qt reports a never-visible entry as disabled anyway.
const char* const kLockedMenus[] = {"hhh1", "Layout1", "File1", "WebAssistent1",
                                    "ExtendedOptions1"};
// What neither touches.
const char* const kUntouched[] = {"Button3", "ListView1", "Button29", "Button23", "Button16"};

// Finds a widget by object name anywhere under the form and records a non-fatal failure naming it
// when none exists.
QWidget* control(windows::TForm1* form, const char* name)
{
    QWidget* found = form->findChild<QWidget*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Only the top-level entries of MainMenu1 are searched, not their submenus; a missing name records
// a failure and gives null.
QAction* menuEntry(windows::TForm1* form, const char* name)
{
    for (QAction* top : form->MainMenu1->actions()) {
        if (top->objectName() == QLatin1String(name))
            return top;
    }
    ADD_FAILURE() << name;
    return nullptr;
}

class Lock : public ProgramFixture {};

// A template and an unlock come first, so the template buttons start enabled. Button23 and
// Button16 are enabled by hand, so the untouched list can show that the lock leaves them enabled.
TEST_F(Lock, LockDisablesTheListAndLeavesTheRest)
{
    start();
    form->TemplateFile = QStringLiteral("x.html");
    form->UnlockMainWindow();
    form->Button23->setEnabled(true);
    form->Button16->setEnabled(true);
    form->LockMainWindow();
    for (const char* name : kLocked)
        EXPECT_FALSE(control(form, name)->isEnabled()) << name;
    for (const char* name : kLockedMenus)
        EXPECT_FALSE(menuEntry(form, name)->isEnabled()) << name;
    for (const char* name : kUntouched)
        EXPECT_TRUE(control(form, name)->isEnabled()) << name;
    EXPECT_TRUE(form->MainWindowLocked);
}

TEST_F(Lock, UnlockEnablesTheListAgain)
{
    start();
    form->TemplateFile = QStringLiteral("x.html");
    form->LockMainWindow();
    // The lock keeps no count: one unlock after two locks restores everything and clears
    // MainWindowLocked.
    form->LockMainWindow();  // no counting: one unlock undoes both
    form->UnlockMainWindow();
    for (const char* name : kLocked)
        EXPECT_TRUE(control(form, name)->isEnabled()) << name;
    for (const char* name : kLockedMenus)
        EXPECT_TRUE(menuEntry(form, name)->isEnabled()) << name;
    EXPECT_FALSE(form->MainWindowLocked);
}

TEST_F(Lock, TemplateOperationsComeBackOnlyWithATemplate)
{
    struct Case {
        const char* templateFile;
        bool enabled;
    };
    // The template buttons come back after an unlock only when TemplateFile is not empty. Each
    // case starts a fresh program and tears it down with windows.reset() before the next start.
    for (const Case& c : {Case{"", false}, Case{"x.html", true}}) {
        start();
        form->TemplateFile = QString::fromLatin1(c.templateFile);
        form->LockMainWindow();
        form->UnlockMainWindow();
        for (QPushButton* b : {form->Button15, form->button11, form->Button9, form->Button21})
            EXPECT_EQ(b->isEnabled(), c.enabled) << b->objectName().toStdString() << " " << c.templateFile;
        windows.reset();
    }
}

// The brightest pixel of a caption on the black client area: how light its text is drawn.
int lightestPixel(QWidget* widget)
{
    // grab renders the widget as drawn. qGray turns each pixel into a 0 to 255 brightness, and the
    // maximum over all pixels is how light the text appears.
    const QImage image = widget->grab().toImage();
    int lightest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            lightest = std::max(lightest, qGray(image.pixel(x, y)));
    return lightest;
}

TEST_F(Lock, DisabledThumbnailsCaptionIsSeenGreyed)
{
    struct Case {
        const char* name;
        bool thumbnailerPresent;
    };
    // Missing first: the fixture places the thumbnailer for good.
    for (const Case& c : {Case{"ThumbnailerMissing", false}, Case{"LockedForARun", true}}) {
        // Whether it is disabled for a missing thumbnailer (by FormActivate) or by the lock, the
        // caption must be drawn more than 40 grey levels darker than when enabled.
        start(c.thumbnailerPresent);
        const int enabled = lightestPixel(form->Label53);
        if (c.thumbnailerPresent)
            form->LockMainWindow();
        else
            form->FormActivate();
        ASSERT_FALSE(form->Label53->isEnabled()) << c.name;
        EXPECT_LT(lightestPixel(form->Label53), enabled - 40) << c.name;
        windows.reset();
    }
}

// From tab 3, the lock jumps to the source tab, showing Panel10 at (138, 310) with the thumbnail
// panel and hiding Panel9; the unlock stays on tab 0.
TEST_F(Lock, LockSelectsTheSourceTabAndUnlockKeepsIt)
{
    start();
    form->TabControl1->clickTab(3);
    ASSERT_FALSE(form->Panel10->isVisibleTo(form));
    form->LockMainWindow();
    EXPECT_EQ(form->TabControl1->TabIndex(), 0);
    EXPECT_TRUE(form->Panel10->isVisibleTo(form));
    EXPECT_EQ(form->Panel10->pos(), QPoint(138, 310));
    EXPECT_TRUE(form->thumbnail->isVisibleTo(form));
    EXPECT_FALSE(form->Panel9->isVisibleTo(form));
    form->UnlockMainWindow();
    EXPECT_EQ(form->TabControl1->TabIndex(), 0);
}

// Panels shown before the lock are hidden by it, and the unlock does not show them again.
TEST_F(Lock, LockHidesTemplateAndLevelPanelsAndUnlockLeavesThemHidden)
{
    start();
    form->Panel1->show();
    form->Panel2->show();
    form->LockMainWindow();
    form->UnlockMainWindow();
    EXPECT_TRUE(form->Panel1->isHidden());
    EXPECT_TRUE(form->Panel2->isHidden());
}

TEST_F(Lock, UnlockHidesTheTemplateEditor)
{
    start();
    windows->winrichedit->show();
    form->UnlockMainWindow();
    EXPECT_FALSE(windows->winrichedit->isVisible());
}

TEST_F(Lock, TabsShowOnePanelAtTheTabPlace)
{
    start();
    // The panels are in tab order, so panels[i] belongs to tab i. Clicking 1 to 4 and then 0 makes
    // each click change the visible panel; every panel shares the rectangle 138, 310, 557 by 179.
    QFrame* const panels[] = {form->Panel10, form->Panel8, form->Panel11, form->Panel9, form->Panel7};
    const QStringList captions = {"Source directory", "Command options", "Special options",
                                  "Browser selection", "Command help"};
    for (int tab : {1, 2, 3, 4, 0}) {
        form->TabControl1->clickTab(tab);
        EXPECT_EQ(form->TabControl1->tabText(tab), captions[tab]);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(panels[i]->isVisibleTo(form), i == tab) << "tab " << tab << " panel " << i;
        }
        EXPECT_EQ(panels[tab]->geometry(), QRect(138, 310, 557, 179)) << tab;
        EXPECT_EQ(form->thumbnail->isVisibleTo(form), tab == 0) << tab;
    }
}

TEST_F(Lock, BusyPanelsCoverTheListsWithTheirMessage)
{
    start();
    // Timer2 is stopped and Button16 enabled first, so the end of the test can show that
    // ShowBusyPanels started the timer and disabled the button.
    form->Timer2->stop();
    form->Button16->setEnabled(true);
    form->ShowBusyPanels();
    struct Busy {
        QLabel* panel;
        QRect place;
    };
    for (const Busy& b : {Busy{form->Panel4, {356, 333, 165, 122}},
                          Busy{form->Panel5, {524, 333, 165, 122}},
                          Busy{form->Panel6, {142, 333, 210, 122}}}) {
        EXPECT_EQ(b.panel->text(), QStringLiteral("Working ! Please wait !"));
        EXPECT_EQ(b.panel->geometry(), b.place) << b.panel->objectName().toStdString();
        EXPECT_TRUE(b.panel->isVisibleTo(form));
        EXPECT_EQ(b.panel->parentWidget(), form->ClientArea);
    }
    // Drawn above the tab panel they cover.
    const QObjectList order = form->ClientArea->children();
    EXPECT_GT(order.indexOf(form->Panel4), order.indexOf(form->Panel10));
    EXPECT_TRUE(form->FileListBox1->isHidden());
    EXPECT_TRUE(form->FileListBox2->isHidden());
    EXPECT_TRUE(form->DirectoryListBox1->isHidden());
    EXPECT_FALSE(form->Button16->isEnabled());
    EXPECT_FALSE(form->Button17->isEnabled());
    EXPECT_TRUE(form->Timer2->isActive());
}

// After the busy panels are hidden the lists return and Button17 is enabled again, but Button16
// stays disabled.
TEST_F(Lock, HidingTheBusyPanelsLeavesDeleteHtmlDisabled)
{
    start();
    form->ShowBusyPanels();
    form->HideBusyPanels();
    EXPECT_FALSE(form->Timer2->isActive());
    for (QLabel* busy : {form->Panel4, form->Panel5, form->Panel6})
        EXPECT_TRUE(busy->isHidden());
    EXPECT_FALSE(form->FileListBox1->isHidden());
    EXPECT_FALSE(form->FileListBox2->isHidden());
    EXPECT_FALSE(form->DirectoryListBox1->isHidden());
    EXPECT_TRUE(form->Button17->isEnabled());
    EXPECT_FALSE(form->Button16->isEnabled());
}

TEST_F(Lock, RunningTimerKeepsItsIntervalWhenBusyStarts)
{
    start();
    ASSERT_TRUE(form->Timer2->isActive());
    const int idBefore = form->Timer2->timerId();
    form->ShowBusyPanels();
    // An unchanged timer id shows ShowBusyPanels left the running timer alone instead of
    // restarting it.
    EXPECT_EQ(form->Timer2->timerId(), idBefore);
}

TEST_F(Lock, PagesPerIntervalShowOnlyDuringARun)
{
    struct Case {
        bool running;
        const char* shown;
        int counterAfter;
    };
    // During a run a Timer2 tick shows the interval's count, "7 pages/30 sec", and resets the
    // counter to 0. Outside a run the busy message stays and the counter keeps its 7.
    for (const Case& c : {Case{true, "7 pages/30 sec", 0}, Case{false, "Working ! Please wait !", 7}}) {
        start();
        form->ShowBusyPanels();
        form->CreationRunning = c.running;
        form->PagesThisInterval = 7;
        form->Timer2Timer();
        EXPECT_EQ(form->Panel4->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(form->PagesThisInterval, c.counterAfter);
        windows.reset();
    }
}

}  // namespace
