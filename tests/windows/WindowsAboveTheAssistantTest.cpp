// The gallery assistant stays on top: every window the program opens while it is shown (modal or
// not, from the main window or from a window inside a run) must open in front of it, and be
// usable; without the assistant no window is held on top. The offscreen platform has no
// stacking, so a window's place is read from the hint it has as it shows, both on the widget and
// on the native window the window manager is told about.
#include "WiredRunFixture.h"

#include "support/CaseName.h"
#include "support/TestJpeg.h"
#include "windows/NameSortedList.h"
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

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QWindow>

namespace {

// Whether a window is held on top, as it shows.
struct Place {
    bool shown = false;
    bool onTop = false;        // the widget's hint
    bool nativeOnTop = false;  // the hint the window manager gets
};

Place placeOf(const QWidget* window)
{
    const QWindow* native = window->windowHandle();
    return {window->isVisible(), window->windowFlags().testFlag(Qt::WindowStaysOnTopHint),
            native && native->flags().testFlag(Qt::WindowStaysOnTopHint)};
}

void expectOnTop(const Place& place, bool onTop, const std::string& what)
{
    EXPECT_TRUE(place.shown) << what;
    EXPECT_EQ(place.onTop, onTop) << what;
    EXPECT_EQ(place.nativeOnTop, onTop) << what << ": the window manager must be told";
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

struct OpenedWindow {
    const char* name;
    QDialog* (*window)(windows::ProgramWindows&);
    std::function<void(windows::ProgramWindows&)> open;
};

void PrintTo(const OpenedWindow& c, std::ostream* os) { *os << c.name; }

// The program's window `member`, as a table row names it.
template <auto member>
QDialog* windowOf(windows::ProgramWindows& w)
{
    return (w.*member).get();
}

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
    QDialog* window = c.window(*windows);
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
    assistant->show();
    legend->show();
    expectOnTop(placeOf(legend), true, "legend beside the assistant");
    assistant->close();
    expectOnTop(placeOf(legend), false, "legend after the assistant closed");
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

}  // namespace
