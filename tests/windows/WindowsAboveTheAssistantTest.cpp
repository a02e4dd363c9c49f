// The gallery assistant stays on top: every window the program opens while it is shown (modal or
// not, from the main window or from a window inside a run) must open in front of it, and be
// usable; without the assistant no window is held on top, and minimising or restoring a window
// moves none. The offscreen platform has no stacking, so a window's place is read from the hint it
// has as it shows, both on the widget and on the native window the window manager is told about.
#include "WiredRunFixture.h"

#include "support/CaseName.h"
#include "support/TestJpeg.h"
#include "windows/NameSortedList.h"
#include "windows/Startup.h"
#include "windows/TCreationWindow.h"
#include "windows/TQuickinfo.h"
#include "windows/TThumbnailerOpt.h"
#include "windows/Tcopywin.h"
#include "windows/Tdestinationwin.h"
#include "windows/Tfilelistedit.h"
#include "windows/Thiddenoptwindow.h"
#include "windows/Tnavigationsleistewindow.h"
#include "windows/Tshowfullpicture.h"
#include "windows/Twebassistentwindow.h"
#include "windows/Twinrichedit.h"
#include "windows/controls/TWebBrowser.h"
#include "windows/controls/TWebBrowserPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QWindow>
#include <vector>

namespace {

// Whether a window is held on top, as it shows.
struct Place {
    bool shown = false;
    bool onTop = false;        // the widget's hint
    bool nativeOnTop = false;  // the hint the window manager gets
    bool hasOwner = false;     // a parent widget
    bool keptWithOwner = false;  // the window manager is told to raise it only with its owner
};

Place placeOf(const QWidget* window)
{
    const QWindow* native = window->windowHandle();
    return {window->isVisible(), window->windowFlags().testFlag(Qt::WindowStaysOnTopHint),
            native && native->flags().testFlag(Qt::WindowStaysOnTopHint),
            window->parentWidget() != nullptr, native && native->transientParent() != nullptr};
}

void expectOnTop(const Place& place, bool onTop, const std::string& what)
{
    EXPECT_TRUE(place.shown) << what;
    EXPECT_EQ(place.onTop, onTop) << what;
    EXPECT_EQ(place.nativeOnTop, onTop) << what << ": the window manager must be told";
    // Kept with its owner, a window in front would drop beneath the assistant as soon as the
    // user brought the assistant forward; without the assistant it is kept with its owner again.
    EXPECT_EQ(place.keptWithOwner, !onTop && place.hasOwner)
        << what << ": the window manager must keep it with its owner only without the assistant";
}

class WindowsAboveTheAssistant : public WiredRunFixture {
protected:
    void SetUp() override
    {
        start();
        wireRun();
        form->FormActivate();
        boxes.clear();
        pics = tree.mkdir(QStringLiteral("pictures"));
        for (const char* name : {"c.jpg", "a.jpg", "b.jpg"}) {
            testsupport::TestJpeg::make(32, 24).save(pics + QLatin1String(name));
            auto* item = new QListWidgetItem(QLatin1String(name), form->ListView1);
            item->setCheckState(qstrcmp(name, "c.jpg") == 0 ? Qt::Checked : Qt::Unchecked);
        }
        form->PictureDirectory = pics;
        form->TemplateFile = tree.writeLines(QStringLiteral("layouts/t.html"), {"$PIC$"});
        form->Generator.engine.ScanTemplate(form->TemplateFile);
        form->ownfilename->setText(QStringLiteral("page"));
        form->show();
        assistant = windows->webassistentwindow.get();
    }

    void TearDown() override
    {
        assistant->hide();
        form->hide();
        WiredRunFixture::TearDown();
    }

    QString pics;
    windows::Twebassistentwindow* assistant = nullptr;
};

// --- The picture-choice dialog of a run's sorting-list window.

TEST_F(WindowsAboveTheAssistant, ThePictureChoiceDialogOfARunOpensInFrontAndLeavesTheListUsable)
{
    windows::Tfilelistwindow* list = windows->filelistwindow.get();
    windows::Tfilelistedit* dialog = windows->filelistedit.get();
    Place listPlace, dialogPlace;
    QWidget* modalInDialog = nullptr;
    QWidget* modalAfterDialog = nullptr;
    QStringList afterDialog, afterAutosort;
    WhenShown choose(dialog, [&] {
        dialogPlace = placeOf(dialog);
        modalInDialog = QApplication::activeModalWidget();
        dialog->IncAllBtn->click();
        dialog->OKBtn->click();
    });
    sorting->setAction([&] {
        listPlace = placeOf(list);
        list->Button4->click();  // "Edit file list"
        modalAfterDialog = QApplication::activeModalWidget();
        afterDialog = windows::itemTexts(list->Dateiliste);
        list->CheckBox1->click();  // "Autosort pictures"
        afterAutosort = windows::itemTexts(list->Dateiliste);
        list->Button1->click();  // "Proceed"
    });
    assistant->show();
    form->Button3->click();

    ASSERT_EQ(choose.shown(), 1);
    expectOnTop(listPlace, true, "the sorting-list window");
    expectOnTop(dialogPlace, true, "the picture-choice dialog");
    EXPECT_EQ(modalInDialog, dialog);
    // The dialog is gone and the list takes clicks again: its buttons act.
    EXPECT_EQ(modalAfterDialog, list);
    EXPECT_EQ(afterDialog, (QStringList{"c.jpg", "a.jpg", "b.jpg"}));
    EXPECT_EQ(afterAutosort, (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(tree.files(QStringLiteral("pictures")).filter(QStringLiteral(".html")),
              (QStringList{"page0001.html", "page0002.html", "page0003.html"}));
    EXPECT_TRUE(assistant->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        << "the assistant keeps its own place";

    // Without the assistant the same windows open as plain windows again.
    assistant->hide();
    sorting->setAction([&] {
        listPlace = placeOf(list);
        list->Button4->click();
        boxes.answer({platform::IDNO});
        list->Button2->click();  // "Cancel gallery creation"
    });
    choose.setAction([&] {
        dialogPlace = placeOf(dialog);
        dialog->CancelBtn->click();
    });
    form->Button3->click();
    ASSERT_EQ(choose.shown(), 2);
    expectOnTop(listPlace, false, "the sorting-list window without the assistant");
    expectOnTop(dialogPlace, false, "the picture-choice dialog without the assistant");
    EXPECT_TRUE(boxes.texts().contains(QStringLiteral("Creation aborted by USER !")));
}

// --- The windows the main window's handlers open.

// The program's window `member`, as a table row names it.
template <auto member>
QWidget* windowOf(windows::ProgramWindows& w)
{
    return (w.*member).get();
}

struct OpenedWindow {
    const char* name;
    QWidget* (*window)(windows::ProgramWindows&);  // a dialog
    std::function<void(windows::ProgramWindows&)> open;
};

void PrintTo(const OpenedWindow& c, std::ostream* os) { *os << c.name; }

// The main window's handler `handler`, run as its menu item or button runs it.
template <void (windows::TForm1::*handler)()>
void mainWindowRuns(windows::ProgramWindows& w)
{
    (w.Form1.get()->*handler)();
}

class WindowsAboveTheAssistantPerWindow : public WindowsAboveTheAssistant,
                                          public ::testing::WithParamInterface<OpenedWindow> {};

TEST_P(WindowsAboveTheAssistantPerWindow, TheWindowOpensInFrontOnlyWhileTheAssistantIsShown)
{
    const OpenedWindow& c = GetParam();
    auto* window = qobject_cast<QDialog*>(c.window(*windows));
    ASSERT_NE(window, nullptr) << c.name;
    for (const bool assistantShown : {true, false}) {
        assistant->setVisible(assistantShown);
        Place seen;
        WhenShown closer(window, [&] {
            seen = placeOf(window);
            window->done(2);
        });
        c.open(*windows);
        ASSERT_EQ(closer.shown(), 1) << c.name;
        expectOnTop(seen, assistantShown,
                    std::string(c.name) + (assistantShown ? ", assistant shown" : ", no assistant"));
    }
    EXPECT_TRUE(assistant->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

using windows::ProgramWindows;
using windows::TForm1;

INSTANTIATE_TEST_SUITE_P(
    Handlers, WindowsAboveTheAssistantPerWindow,
    ::testing::Values(
        OpenedWindow{"hidden-command window", windowOf<&ProgramWindows::hiddenoptwindow>,
                     mainWindowRuns<&TForm1::Options1Click>},
        OpenedWindow{"template editor", windowOf<&ProgramWindows::winrichedit>,
                     mainWindowRuns<&TForm1::EditTemplate1Click>},
        OpenedWindow{"copy window", windowOf<&ProgramWindows::copywin>,
                     mainWindowRuns<&TForm1::ToolButton2Click>},
        OpenedWindow{"destination window", windowOf<&ProgramWindows::destinationwin>,
                     mainWindowRuns<&TForm1::ToolButton1Click>},
        OpenedWindow{"viewer", windowOf<&ProgramWindows::showfullpicture>,
                     mainWindowRuns<&TForm1::Button25Click>},
        OpenedWindow{"symbol legend", windowOf<&ProgramWindows::Quickinfo>,
                     mainWindowRuns<&TForm1::Symbolquickinfo1Click>},
        OpenedWindow{"navigation window opened from the hidden-command window",
                     windowOf<&ProgramWindows::navigationsleistewindow>,
                     [](ProgramWindows& w) {
                         windows::Thiddenoptwindow* hidden = w.hiddenoptwindow.get();
                         WhenShown inside(hidden, [hidden] {
                             hidden->Button2->click();
                             hidden->done(2);
                         });
                         w.Form1->Options1Click();
                     }}),
    testsupport::CaseName());

// --- Windows shown beside the assistant, and windows on top by their own making.

TEST_F(WindowsAboveTheAssistant, AWindowShownBesideTheAssistantGivesBackItsHintWhenTheAssistantCloses)
{
    QWidget* legend = windows->Quickinfo.get();
    QDialog owned(form);  // a dialog of the main window: kept with it again
    assistant->show();
    legend->show();
    owned.show();
    expectOnTop(placeOf(legend), true, "legend beside the assistant");
    expectOnTop(placeOf(&owned), true, "dialog of the main window beside the assistant");
    assistant->close();
    expectOnTop(placeOf(legend), false, "legend after the assistant closed");
    expectOnTop(placeOf(&owned), false, "dialog of the main window after the assistant closed");
    EXPECT_EQ(owned.windowHandle()->transientParent(), form->windowHandle());
    legend->hide();
}

TEST_F(WindowsAboveTheAssistant, AWindowOnTopByItsOwnMakingKeepsItsHintAndHoldsOthersAboveIt)
{
    QWidget* thumbnailOptions = windows->ThumbnailerOpt.get();
    QWidget* legend = windows->Quickinfo.get();
    thumbnailOptions->show();
    legend->show();
    expectOnTop(placeOf(legend), true, "legend over the thumbnail options");
    legend->hide();
    thumbnailOptions->hide();
    thumbnailOptions->show();
    expectOnTop(placeOf(thumbnailOptions), true, "thumbnail options shown again");
    thumbnailOptions->hide();
    legend->show();
    expectOnTop(placeOf(legend), false, "legend alone");
    legend->hide();
}

// --- What holds a window on top: two windows on top by their own making at once, and windows
// minimised and restored as a window manager does.

// Minimises or restores `window` through the state of its native window, as a window manager
// does: the platform reports the new state, and the window gets a spontaneous hide or show.
void setMinimised(QWidget* window, bool minimised)
{
    window->windowHandle()->setWindowStates(minimised ? Qt::WindowMinimized : Qt::WindowNoState);
    QCoreApplication::processEvents();
}

enum class Change { Open, Close, Minimise, Restore };

struct Step {
    Change change;
    QWidget* (*window)(windows::ProgramWindows&);
};

void apply(const Step& step, windows::ProgramWindows& w)
{
    QWidget* window = step.window(w);
    switch (step.change) {
    case Change::Open: window->show(); break;
    case Change::Close: window->hide(); break;
    case Change::Minimise: setMinimised(window, true); break;
    case Change::Restore: setMinimised(window, false); break;
    }
}

constexpr auto mainWindow = windowOf<&windows::ProgramWindows::Form1>;
constexpr auto assistantWindow = windowOf<&windows::ProgramWindows::webassistentwindow>;
constexpr auto thumbnailOptions = windowOf<&windows::ProgramWindows::ThumbnailerOpt>;
constexpr auto busyWindow = windowOf<&windows::ProgramWindows::CreationWindow>;
constexpr auto legend = windowOf<&windows::ProgramWindows::Quickinfo>;

struct HoldCase {
    const char* name;
    std::vector<Step> steps;  // after the main window is shown
    QWidget* (*window)(windows::ProgramWindows&);
    bool onTop;
};

void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }

class WhatHoldsAWindowOnTop : public WindowsAboveTheAssistant,
                              public ::testing::WithParamInterface<HoldCase> {};

TEST_P(WhatHoldsAWindowOnTop, TheWindowIsOnTopOnlyWhileAShownAssistantNeedsIt)
{
    const HoldCase& c = GetParam();
    for (const Step& step : c.steps)
        apply(step, *windows);
    expectOnTop(placeOf(c.window(*windows)), c.onTop, c.name);
}

using enum Change;

INSTANTIATE_TEST_SUITE_P(
    Windows, WhatHoldsAWindowOnTop,
    ::testing::Values(
        HoldCase{"the legend stays in front when the thumbnail options close beside the assistant",
                 {{Open, assistantWindow}, {Open, thumbnailOptions}, {Open, legend},
                  {Close, thumbnailOptions}},
                 legend, true},
        HoldCase{"the legend stays in front when the busy window hides beside the assistant",
                 {{Open, assistantWindow}, {Open, legend}, {Open, busyWindow}, {Close, busyWindow}},
                 legend, true},
        HoldCase{"a window opened while the assistant is minimised floats above nothing",
                 {{Open, assistantWindow}, {Minimise, assistantWindow}, {Open, legend}},
                 legend, false},
        HoldCase{"the legend stays in front while the assistant is minimised and restored",
                 {{Open, assistantWindow}, {Open, legend}, {Minimise, assistantWindow},
                  {Restore, assistantWindow}},
                 legend, true},
        HoldCase{"the main window minimised and restored stays beneath the assistant",
                 {{Open, assistantWindow}, {Minimise, mainWindow}, {Restore, mainWindow}},
                 mainWindow, false}),
    testsupport::CaseName());

// --- The file choosers. The desktop's own chooser (a GTK desktop's) takes no stay-on-top hint and
// would open beneath the assistant, so while the assistant is shown every chooser is Qt's own,
// held in front like every other window; without the assistant the choosers are as they were.

// A file dialog as it was while up.
struct ChooserSeen {
    int shown = 0;
    bool qtOwn = false;  // the desktop's chooser may not stand in for it
    Place place;
};

// Reads every file dialog once it is up (inside its own loop) and cancels it.
class ChooserReader : public QObject {
public:
    ChooserReader() { QCoreApplication::instance()->installEventFilter(this); }
    ~ChooserReader() override { QCoreApplication::instance()->removeEventFilter(this); }

    ChooserSeen seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QFileDialog*>(watched);
        if (!dialog || event->type() != QEvent::Show)
            return false;
        QTimer::singleShot(0, dialog, [this, dialog] {
            ++seen.shown;
            seen.qtOwn = dialog->testOption(QFileDialog::DontUseNativeDialog)
                || QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs);
            seen.place = placeOf(dialog);
            dialog->reject();
        });
        return false;
    }
};

struct ChooserCase {
    const char* name;
    void (*open)(windows::ProgramWindows&, testsupport::TempTree&);
};

void PrintTo(const ChooserCase& c, std::ostream* os) { *os << c.name; }

class ChoosersAboveTheAssistant : public WindowsAboveTheAssistant,
                                  public ::testing::WithParamInterface<ChooserCase> {};

TEST_P(ChoosersAboveTheAssistant, TheChooserIsQtsOwnAndInFrontOnlyWhileTheAssistantIsShown)
{
    const ChooserCase& c = GetParam();
    const windows::WidgetBoxesAndDialogs programDialogs;  // the dialogs the programs show
    for (const bool assistantShown : {true, false}) {
        assistant->setVisible(assistantShown);
        const std::string what =
            std::string(c.name) + (assistantShown ? ", assistant shown" : ", no assistant");
        ChooserReader reader;
        c.open(*windows, tree);
        ASSERT_EQ(reader.seen.shown, 1) << what;
        EXPECT_EQ(reader.seen.qtOwn, assistantShown) << what;
        expectOnTop(reader.seen.place, assistantShown, what);
        EXPECT_FALSE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs))
            << what << ": the dialogs after it are as before";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Choosers, ChoosersAboveTheAssistant,
    ::testing::Values(
        ChooserCase{"Layout control, Select page template",
                    [](ProgramWindows& w, testsupport::TempTree&) { w.Form1->Button4Click(); }},
        ChooserCase{"the folder browser",
                    [](ProgramWindows& w, testsupport::TempTree&) { w.Form1->ToolButton6Click(); }},
        ChooserCase{"the embedded browser's file input",
                    [](ProgramWindows& w, testsupport::TempTree& tree) {
                        controls::TWebBrowser* browser = w.Form1->WebBrowser_V11;
                        browser->Navigate(tree.writeLines(QStringLiteral("input.html"),
                                                          {"<input type=\"file\">"}));
                        auto* page = qobject_cast<controls::TWebBrowserPage*>(browser->page());
                        if (!page) {
                            ADD_FAILURE() << "the browser shows its pages in another page";
                            return;
                        }
                        page->chooseFiles(QWebEnginePage::FileSelectOpen, {QString()}, {});
                    }}),
    testsupport::CaseName());

}  // namespace
