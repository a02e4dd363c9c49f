// Start-up: the fifteen windows, the main window's frame and menu, creation and first show.
#include "ProgramFixture.h"
#include "platform/Events.h"
#include "windows/Startup.h"
#include "windows/Tinfofenster.h"
#include "windows/controls/TMoverLabel.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

class Startup : public ProgramFixture {};

// Each entry of expected pairs an object name with a window title at one creation position, so a
// window created out of order fails on both its name and its caption; CreationWindow is the one
// window expected to have an empty caption.
TEST_F(Startup, CreatesTheFifteenWindowsInOrderAllHidden)
{
    start();
    struct Expected {
        const char* formName;
        const char* caption;
    };
    const Expected expected[] = {
        {"Form1", "Galvora V3.30"},
        {"infofenster", "Info"},
        {"showfullpicture", "Show picture"},
        {"destinationwin", "Select your destination directory for the pictures"},
        {"copywin", "Copy files to destination directory"},
        {"filelistwindow", "Picture list and extended informations about your selected template"},
        {"ThumbnailerOpt", "Thumbnail options"},
        {"CreationWindow", ""},
        {"hiddenoptwindow", "Hidden options"},
        {"winrichedit", "Template source editor"},
        {"webassistentwindow", "Gallery assistent"},
        {"navigationsleistewindow", "Options for $navigate$, $apage$, $npage$ and $ppage$"},
        {"Quickinfo", "Symbol quickinfo"},
        {"filelistedit", "Add \".jpg\" pictures to the list"},
        {"Form2", "Insert own html code"},
    };
    const QList<QWidget*> created = windows->inCreationOrder();
    // ASSERT rather than EXPECT, so the test stops before the loop below can index created past
    // the end of a shorter list.
    ASSERT_EQ(created.size(), 15);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(created[i]->objectName(), QLatin1String(expected[i].formName)) << i;
        EXPECT_EQ(created[i]->windowTitle(), QString::fromLatin1(expected[i].caption)) << i;
        // Every created window must be top-level and still hidden here; showing starts only with
        // FormShow, tested further down.
        EXPECT_TRUE(created[i]->isWindow()) << i;
        EXPECT_FALSE(created[i]->isVisible()) << i;
    }
}

TEST_F(Startup, ApplicationTitleAndCompactFont)
{
    // setUpApplication is called on its own, without start(), so only the application-wide name
    // and default font it sets are checked.
    windows::setUpApplication(*qApp);
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Galvora V3.30"));
    EXPECT_EQ(QApplication::font().pointSize(), 8);
}

// Both spellings of the directory, without and with a trailing slash, must give the same results:
// ".../prog" and ".../prog/" each yield ProgramDir ".../prog/", never ".../prog//".
TEST_F(Startup, ProgramDirEndsWithExactlyOneSlashAndTempIsCreated)
{
    tree.mkdir(QStringLiteral("prog"));
    for (const QString& given : {tree.path(QStringLiteral("prog")), tree.path(QStringLiteral("prog/"))}) {
        platform::setProgramDir(given);
        // A fresh TForm1 for each pass, built after setProgramDir so that its constructor derives
        // the directories from the value just set.
        windows::TForm1 form;
        EXPECT_EQ(form.ProgramDir, tree.path(QStringLiteral("prog/")));
        EXPECT_EQ(form.TempDir, tree.path(QStringLiteral("prog/temp/")));
        EXPECT_EQ(form.AssistantDir, tree.path(QStringLiteral("prog/webassistent/")));
        // Unlike the other three directories, the open-dialog directory carries no trailing slash.
        EXPECT_EQ(form.OpenDialog1InitialDir, tree.path(QStringLiteral("prog/layouts")));
        // TempDir must exist on disk once the form is constructed, not only be named.
        EXPECT_TRUE(QDir(form.TempDir).exists());
    }
}

TEST_F(Startup, CreationSetsTheStartValues)
{
    start();
    // The start number begins at 1, not 0.
    EXPECT_EQ(form->StartNumber, 1);
    EXPECT_TRUE(form->TemplateFile.isEmpty());
    EXPECT_FALSE(form->CreationRunning);
    EXPECT_FALSE(form->ThumbnailLoading);
    EXPECT_FALSE(form->WindowSizeLocked);
    EXPECT_FALSE(form->FirstActivationDone);
    EXPECT_EQ(form->ImageList1Size, QSize(30, 30));
    // -1 is what the next test sees when no thumbnailer exists under the exact name that is
    // started; here it must be found.
    EXPECT_NE(form->ThumbnailerAttributes, -1);
    // Timer1 ticks once a second (Timer1Timer writes the clock, see the last test), Timer2 every
    // 30 seconds; both run from creation on.
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->Timer1->interval(), 1000);
    EXPECT_TRUE(form->Timer2->isActive());
    EXPECT_EQ(form->Timer2->interval(), 30000);
    // boxes records every message box, so an empty list means creation reported nothing.
    EXPECT_TRUE(boxes.boxes().isEmpty()) << "nothing is reported at creation";
}

TEST_F(Startup, ThumbnailerIsLookedForUnderTheNameThatIsStarted)
{
    // Each spelling differs from the started name in one way: the file name's letter case, the
    // directory's letter case, or a missing ".exe". Every one must count as not found, so the
    // lookup matches the name exactly.
    for (const char* spelling : {"prog/ThumbNailer/ZembaQpxThumbnailer.exe",
                                 "prog/thumbnailer/ZembaQpxThumbNailer.exe",
                                 "prog/ThumbNailer/ZembaQpxThumbNailer"}) {
        // A separate tree for each spelling, so a file written in an earlier pass cannot be found
        // in a later one.
        testsupport::TempTree other;
        other.write(QString::fromLatin1(spelling), "x");
        platform::setProgramDir(other.path(QStringLiteral("prog")));
        windows::TForm1 form;
        EXPECT_EQ(form.ThumbnailerAttributes, -1) << spelling;
    }
}

TEST_F(Startup, MainMenuHasItsItemsInOrderWithSeparatorsBetween)
{
    start();
    QStringList seen;
    // One line per top-level item: object name, its text in quotes, " hidden" when invisible, then
    // each submenu entry's object name or "-" for a separator; e.g. "File1\"File\"
    // Loadcompleteconfiguration1 - Savecompleteconfiguration1 - Close1".
    for (QAction* top : form->MainMenu1->actions()) {
        QString line = top->objectName() + QLatin1Char('"') + top->text() + QLatin1Char('"');
        if (!top->isVisible())
            line += QStringLiteral(" hidden");
        if (QMenu* menu = top->menu()) {
            for (QAction* entry : menu->actions())
                line += QLatin1Char(' ') + (entry->isSeparator() ? QStringLiteral("-") : entry->objectName());
        }
        seen << line;
    }
    // Thumbnailoptions1 exists but is hidden with no entries; WebAssistent1 has no submenu, so its
    // line ends after its caption.
    const QStringList expected = {
        "File1\"File\" Loadcompleteconfiguration1 - Savecompleteconfiguration1 - Close1",
        "Layout1\"Layout control\" Selectpagetemplate1 - Showlayoutinfo1 - Showlayoutprotocol1 - "
        "Showlayout1 - Showfulllayoutindefaultbrowser1 - EditTemplate1 - N10",
        "Thumbnailoptions1\"Thumbnail options\" hidden",
        "ExtendedOptions1\"Extended options\" Options1 - Navigatebaroptions1 - Thumbnailoptions2",
        "WebAssistent1\"Gallery assistent\"",
        "hhh1\"Help and more infos\" StepByStep1 - Changesinthisversion1 - Englishversion1 - "
        "Englishversionexternalbrowser1 - DeutscheVersion1 - DeutscheVersioninternerBrowser1 - "
        "Symbolquickinfo1",
    };
    EXPECT_EQ(seen, expected);
    // These captions are checked on their own because the lines above hold only object names.
    EXPECT_EQ(form->DeutscheVersion1->text(), QStringLiteral("Deutsche Version [interner Browser]"));
    EXPECT_EQ(form->DeutscheVersioninternerBrowser1->text(),
              QStringLiteral("Deutsche Version [externer Browser]"));
    EXPECT_EQ(form->N10->text(), QStringLiteral("Show all layouts in defined browser"));
}

TEST_F(Startup, RegionsStandAtTheirDesignPlaces)
{
    start();
    struct Place {
        const char* name;
        QRect geometry;
    };
    // Design geometries as x, y, width, height; thumbnail and WebBrowser_V11 share nearly the same
    // place.
    const Place places[] = {
        {"Bevel17", {4, 2, 125, 307}},   {"Button3", {8, 8, 117, 87}},
        {"Bevel1", {132, 2, 568, 307}},  {"thumbnail", {136, 25, 561, 281}},
        {"WebBrowser_V11", {136, 26, 561, 259}}, {"Panel10", {138, 310, 557, 179}},
    };
    for (const Place& place : places) {
        // findChild searches all descendants by object name; the ASSERT stops before a null
        // control is dereferenced.
        const QWidget* control = form->findChild<QWidget*>(QLatin1String(place.name));
        ASSERT_NE(control, nullptr) << place.name;
        EXPECT_EQ(control->geometry(), place.geometry) << place.name;
    }
    struct Caption {
        const char* name;
        const char* text;
    };
    const Caption captions[] = {
        {"Button3", "Create"}, {"Label5", "0"}, {"Label1", "of"}, {"Label4", "0"},
        {"Uhrzeit", "00:00:00"}, {"Label41", "Own names file no."}, {"Label42", "0001"},
        {"createthumbnails", "Create"}, {"Label53", "thumbnails"}, {"Label57", "Info:"},
        {"Label50", "0 jpg pictures found"}, {"Label6", "None layout selected"},
        {"Label35", "[Select function]"}, {"Button29", "Refresh thumbnails"},
        {"Button28", "Directory levels"},
    };
    for (const Caption& c : captions) {
        const QWidget* control = form->findChild<QWidget*>(QLatin1String(c.name));
        ASSERT_NE(control, nullptr) << c.name;
        // Reading the "text" property works for labels and buttons alike, whatever class each
        // control has.
        EXPECT_EQ(control->property("text").toString(), QString::fromUtf8(c.text)) << c.name;
    }
    // Controls that exist but must be hidden at start.
    for (const char* parked : {"showpic", "Panel1", "Panel2", "Panel3", "Panel4", "Panel5",
                               "Panel6", "Panel7", "Panel8", "Panel9", "Panel11", "Button4",
                               "Button5", "Button7", "Button8", "Button10", "Button17",
                               "showthumbnails", "englisch", "deutsch", "sortinglistindicator",
                               "neededfilesindicator"}) {
        const QWidget* control = form->findChild<QWidget*>(QLatin1String(parked));
        ASSERT_NE(control, nullptr) << parked;
        // isHidden, not isVisible: the form itself is not shown yet, so isVisible is false for
        // every control, while isHidden tells whether the control was hidden explicitly.
        EXPECT_TRUE(control->isHidden()) << parked;
    }
}

TEST_F(Startup, FirstShowShowsTheSplashForTwoSecondsAndFixesTheSize)
{
    start();
    windows::Tinfofenster* card = windows->infofenster.get();
    bool visibleDuringWait = false;
    quint32 shownAt = 0;
    // A zero-delay timer fires only once an event loop runs, so it runs inside the wait in
    // FormShow and sees the card while FormShow has not yet returned.
    QTimer::singleShot(0, card, [&] {
        visibleDuringWait = card->isVisible();
        shownAt = platform::tickCount();
    });
    const quint32 before = platform::tickCount();
    form->FormShow();
    const quint32 after = platform::tickCount();
    EXPECT_TRUE(visibleDuringWait);
    EXPECT_FALSE(card->isVisible());
    // Unsigned differences stay correct if the tick count wraps. after - before above 2000 shows
    // the wait lasted over two seconds; shownAt - before below 2000 shows the check ran during it.
    EXPECT_GT(after - before, 2000u);
    EXPECT_LT(shownAt - before, 2000u);
    EXPECT_TRUE(form->WindowSizeLocked);
    // Equal minimum and maximum sizes fix the window's size.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_EQ(form->maximumWidth(), 710);
    EXPECT_EQ(form->maximumHeight(), form->MainMenu1->sizeHint().height() + 494);
}

TEST_F(Startup, CloseInfoDuringTheSplashHidesTheCardButTheWaitGoesOn)
{
    start();
    windows::Tinfofenster* card = windows->infofenster.get();
    bool hiddenAtOnce = false;
    QTimer::singleShot(0, card, [&] {
        // Emitting OnClick of the card's MoverLabel1 hides the card at once, yet FormShow still
        // waits the full two seconds before returning.
        emit card->MoverLabel1->OnClick();
        hiddenAtOnce = !card->isVisible();
    });
    const quint32 before = platform::tickCount();
    form->FormShow();
    EXPECT_TRUE(hiddenAtOnce);
    EXPECT_GT(platform::tickCount() - before, 2000u);
}

TEST_F(Startup, ClockShowsTheTimeInTheLongTimeFormat)
{
    start();
    // The old locale is copied into a std::string first, because the pointer setlocale returns may
    // be overwritten by the next setlocale call.
    const std::string previous = setlocale(LC_TIME, nullptr);
    // The C locale makes the long time format a fixed HH:MM:SS pattern, so the expected text does
    // not depend on the machine's settings.
    setlocale(LC_TIME, "C");
    form->Timer1Timer();
    setlocale(LC_TIME, previous.c_str());
    EXPECT_EQ(form->Uhrzeit->text(), QStringLiteral("14:05:09"));
}

}  // namespace
