// The gallery assistant stays on top: every window the program has open while it is shown (modal
// or not, from the main window or from a window inside a run, opened before, beside or while it
// was minimised) must be in front of it, and be usable; without the assistant no window is held
// on top. The offscreen platform has no stacking, so a window's place is read from the hint and
// owner it has, both on the widget and on the native window the window manager is told about.
#include "WiredRunFixture.h"

#include "support/CaseName.h"
#include "support/TestJpeg.h"
#include "windows/NameSortedList.h"
#include "windows/Startup.h"
#include "windows/TCreationWindow.h"
#include "windows/TForm2.h"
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
#include <QColorDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <random>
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

// Where the rule puts an open window.
enum class Held {
    InFront,       // the hint and no owner window: beside a shown assistant
    WithoutOwner,  // no hint, no owner window: beside a minimised assistant, back on top later
    AsMade,        // the hint and owner it was made with: without the assistant
};

void expectHeld(const Place& place, Held held, const std::string& what)
{
    const bool onTop = held == Held::InFront;
    EXPECT_TRUE(place.shown) << what;
    EXPECT_EQ(place.onTop, onTop) << what;
    EXPECT_EQ(place.nativeOnTop, onTop) << what << ": the window manager must be told";
    // Kept with its owner, a window in front would drop beneath the assistant as soon as the
    // user brought the assistant forward or restored it; without the assistant it is kept with
    // its owner again.
    EXPECT_EQ(place.keptWithOwner, held == Held::AsMade && place.hasOwner)
        << what << ": the window manager must keep it with its owner only without the assistant";
}

void expectOnTop(const Place& place, bool onTop, const std::string& what)
{
    expectHeld(place, onTop ? Held::InFront : Held::AsMade, what);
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

// The quit question as the main window asks it: a modal box it owns, made at the first asking.
QWidget* quitQuestion(windows::ProgramWindows& w)
{
    windows::TForm1* main = w.Form1.get();
    const QString name = QStringLiteral("quitQuestion");
    auto* box = main->findChild<QMessageBox*>(name, Qt::FindDirectChildrenOnly);
    if (!box) {
        box = new QMessageBox(QMessageBox::Question, QStringLiteral("info"),
                              QStringLiteral("Do you really want to quit Galvora ?"),
                              QMessageBox::Yes | QMessageBox::No, main);
        box->setObjectName(name);
        box->setWindowModality(Qt::ApplicationModal);
    }
    return box;
}

struct HoldCase {
    const char* name;
    std::vector<Step> steps;  // after the main window is shown
    QWidget* (*window)(windows::ProgramWindows&);
    Held held;
};

void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }

class WhatHoldsAWindowOnTop : public WindowsAboveTheAssistant,
                              public ::testing::WithParamInterface<HoldCase> {};

TEST_P(WhatHoldsAWindowOnTop, TheWindowIsOnTopOnlyWhileAShownAssistantNeedsIt)
{
    const HoldCase& c = GetParam();
    for (const Step& step : c.steps)
        apply(step, *windows);
    expectHeld(placeOf(c.window(*windows)), c.held, c.name);
}

using enum Change;
using enum Held;

INSTANTIATE_TEST_SUITE_P(
    Windows, WhatHoldsAWindowOnTop,
    ::testing::Values(
        HoldCase{"the legend stays in front when the thumbnail options close beside the assistant",
                 {{Open, assistantWindow}, {Open, thumbnailOptions}, {Open, legend},
                  {Close, thumbnailOptions}},
                 legend, InFront},
        HoldCase{"the legend stays in front when the busy window hides beside the assistant",
                 {{Open, assistantWindow}, {Open, legend}, {Open, busyWindow}, {Close, busyWindow}},
                 legend, InFront},
        HoldCase{"a window opened while the assistant is minimised floats above nothing",
                 {{Open, assistantWindow}, {Minimise, assistantWindow}, {Open, legend}},
                 legend, WithoutOwner},
        HoldCase{"a window opened while the assistant is minimised is in front once it is restored",
                 {{Open, assistantWindow}, {Minimise, assistantWindow}, {Open, legend},
                  {Restore, assistantWindow}},
                 legend, InFront},
        HoldCase{"a box asked while the assistant is minimised has no owner it could be covered with",
                 {{Open, assistantWindow}, {Minimise, assistantWindow}, {Open, quitQuestion}},
                 quitQuestion, WithoutOwner},
        HoldCase{"a box asked while the assistant is minimised is in front once it is restored",
                 {{Open, assistantWindow}, {Minimise, assistantWindow}, {Open, quitQuestion},
                  {Restore, assistantWindow}},
                 quitQuestion, InFront},
        HoldCase{"a box asked while the assistant is minimised is kept with its owner once it closes",
                 {{Open, assistantWindow}, {Minimise, assistantWindow}, {Open, quitQuestion},
                  {Close, assistantWindow}},
                 quitQuestion, AsMade},
        HoldCase{"a window open before the assistant opens is held in front of it",
                 {{Open, legend}, {Open, assistantWindow}},
                 legend, InFront},
        HoldCase{"the legend stays in front while the assistant is minimised and restored",
                 {{Open, assistantWindow}, {Open, legend}, {Minimise, assistantWindow},
                  {Restore, assistantWindow}},
                 legend, InFront},
        HoldCase{"the main window minimised and restored stays beneath the assistant",
                 {{Open, assistantWindow}, {Minimise, mainWindow}, {Restore, mainWindow}},
                 mainWindow, AsMade}),
    testsupport::CaseName());

// --- Many short random sequences of what a user does around the assistant. After every step
// each open window but the main window is in front while the assistant is shown and not
// minimised, kept with no owner (and off top) while it is minimised, and as made once it is
// closed. Seeded, so a sequence comes back the same; a failure lists the steps that led to it.

constexpr auto viewer = windowOf<&windows::ProgramWindows::showfullpicture>;
constexpr auto copyWindow = windowOf<&windows::ProgramWindows::copywin>;
constexpr auto htmlCodeWindow = windowOf<&windows::ProgramWindows::Form2>;

// Windows of the program without an owner, and a modal box the main window owns.
constexpr QWidget* (*kPlacedWindows[])(windows::ProgramWindows&) = {
    legend, viewer, copyWindow, htmlCodeWindow, quitQuestion};

class RandomStepsAroundTheAssistant : public ProgramFixture,
                                      public ::testing::WithParamInterface<unsigned> {
protected:
    void SetUp() override
    {
        start();
        form->show();
        assistant = windows->webassistentwindow.get();
    }

    void TearDown() override
    {
        for (auto window : kPlacedWindows)
            window(*windows)->hide();
        assistant->hide();
        form->hide();
        ProgramFixture::TearDown();
    }

    // Takes one step chosen by `random` and says what it was.
    std::string takeRandomStep(std::mt19937& random)
    {
        QWidgetList open;
        for (QWidget* window : {static_cast<QWidget*>(form), static_cast<QWidget*>(assistant)})
            if (window->isVisible())
                open.append(window);
        for (auto window : kPlacedWindows)
            if (window(*windows)->isVisible())
                open.append(window(*windows));
        QWidget* placed = kPlacedWindows[random() % std::size(kPlacedWindows)](*windows);
        // Half the minimising and restoring is the assistant's, as that is what moves the rule.
        QWidget* target = assistant->isVisible() && random() % 2 == 0
            ? static_cast<QWidget*>(assistant) : open.at(int(random() % open.size()));
        const std::string name = target->objectName().toStdString();
        switch (random() % 7) {
        case 0:
            placed->show();
            return "open " + placed->objectName().toStdString();
        case 1:
            placed->hide();
            return "close " + placed->objectName().toStdString();
        case 2:
            form->WebAssistent1Click();
            return "open the assistant";
        case 3:
            assistant->Button3Click();
            return "close the assistant";
        case 4:
            setMinimised(target, true);
            return "minimise " + name;
        case 5:
            setMinimised(target, false);
            return "restore " + name;
        default:
            assistant->raise();
            assistant->activateWindow();
            return "raise the assistant";
        }
    }

    void expectEveryOpenWindowPlaced(const std::string& steps)
    {
        const Held held = !assistant->isVisible() ? AsMade
            : assistant->isMinimized()            ? WithoutOwner
                                                  : InFront;
        for (auto window : kPlacedWindows) {
            QWidget* placed = window(*windows);
            if (placed->isVisible())
                expectHeld(placeOf(placed), held, placed->objectName().toStdString() + steps);
        }
        if (form->isVisible())
            expectHeld(placeOf(form), AsMade, "the main window" + steps);
        EXPECT_TRUE(assistant->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << steps;
    }

    windows::Twebassistentwindow* assistant = nullptr;
};

TEST_P(RandomStepsAroundTheAssistant, EveryOpenWindowIsPlacedByWhatIsOpenNowAfterEveryStep)
{
    constexpr int kSteps = 30;
    std::mt19937 random(GetParam());
    std::string steps;
    for (int i = 0; i < kSteps && !HasFailure(); ++i) {
        steps += ", " + takeRandomStep(random);
        expectEveryOpenWindowPlaced(" after" + steps.substr(1));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomStepsAroundTheAssistant, ::testing::Range(1u, 41u),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

// --- The choosers. The desktop's own chooser (a GTK desktop's) takes no stay-on-top hint and
// would open beneath the assistant, or drop beneath it once restored, so while the assistant is
// open every chooser is Qt's own, placed like every other window; without the assistant the
// choosers are as they were.

// A file or colour dialog as it was while up.
struct ChooserSeen {
    int shown = 0;
    bool qtOwn = false;  // the desktop's chooser may not stand in for it
    Place place;
};

bool isQtsOwn(const QDialog* dialog)
{
    if (QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs))
        return true;
    if (const auto* files = qobject_cast<const QFileDialog*>(dialog))
        return files->testOption(QFileDialog::DontUseNativeDialog);
    const auto* colours = qobject_cast<const QColorDialog*>(dialog);
    return colours && colours->testOption(QColorDialog::DontUseNativeDialog);
}

// Reads every file and colour dialog once it is up (inside its own loop) and cancels it.
class ChooserReader : public QObject {
public:
    ChooserReader() { QCoreApplication::instance()->installEventFilter(this); }
    ~ChooserReader() override { QCoreApplication::instance()->removeEventFilter(this); }

    ChooserSeen seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || event->type() != QEvent::Show
            || !(qobject_cast<QFileDialog*>(dialog) || qobject_cast<QColorDialog*>(dialog)))
            return false;
        QTimer::singleShot(0, dialog, [this, dialog] {
            ++seen.shown;
            seen.qtOwn = isQtsOwn(dialog);
            seen.place = placeOf(dialog);
            dialog->reject();
        });
        return false;
    }
};

struct ChooserCase {
    const char* name;
    void (*open)(windows::ProgramWindows&, testsupport::TempTree&);
    // Opened from a window on top by its own making: held in front of that one, assistant or not.
    bool fromAWindowOnTop = false;
};

void PrintTo(const ChooserCase& c, std::ostream* os) { *os << c.name; }

class ChoosersAboveTheAssistant : public WindowsAboveTheAssistant,
                                  public ::testing::WithParamInterface<ChooserCase> {};

TEST_P(ChoosersAboveTheAssistant, TheChooserIsQtsOwnWhileTheAssistantIsOpenAndInFrontWhileShown)
{
    const ChooserCase& c = GetParam();
    const windows::WidgetBoxesAndDialogs programDialogs;  // the dialogs the programs show
    struct AssistantState {
        const char* name;
        bool open;
        bool minimised;
        Held held;
    };
    for (const AssistantState& state : {AssistantState{"assistant shown", true, false, InFront},
                                        AssistantState{"assistant minimised", true, true,
                                                       WithoutOwner},
                                        AssistantState{"no assistant", false, false, AsMade}}) {
        assistant->setVisible(state.open);
        if (state.open)
            setMinimised(assistant, state.minimised);
        const std::string what = std::string(c.name) + ", " + state.name;
        ChooserReader reader;
        c.open(*windows, tree);
        ASSERT_EQ(reader.seen.shown, 1) << what;
        EXPECT_EQ(reader.seen.qtOwn, state.open) << what;
        expectHeld(reader.seen.place, c.fromAWindowOnTop ? InFront : state.held, what);
        EXPECT_FALSE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs))
            << what << ": the dialogs after it are as before";
    }
}

// Extended options > Thumbnail options, "Select background color".
void chooseBackgroundColour(ProgramWindows& w, testsupport::TempTree&)
{
    windows::TThumbnailerOpt* thumbnailOptions = w.ThumbnailerOpt.get();
    WhenShown inside(thumbnailOptions, [thumbnailOptions] {
        thumbnailOptions->Button1->click();
        thumbnailOptions->done(2);
    });
    w.Form1->Thumbnailoptions2Click();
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
                    }},
        ChooserCase{"Thumbnail options, Select background color", chooseBackgroundColour, true}),
    testsupport::CaseName());

}  // namespace
