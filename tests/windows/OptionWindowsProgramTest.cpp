// The three option windows inside the program: opened from the "Extended options" menu, filled
// from the option files at the first activation, written back when they close, and switching
// the sorting-list window's lamps.
#include "ProgramFixture.h"

#include "support/OptionFileText.h"
#include "windows/ProgramOptions.h"
#include "windows/TThumbnailerOpt.h"
#include "windows/Tfilelistwindow.h"
#include "windows/Thiddenoptwindow.h"
#include "windows/Tnavigationsleistewindow.h"
#include "windows/controls/TMyLed.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

namespace {

using testsupport::crlfLines;

// Adds to the program fixture a ProgramOptions object built on the started windows, plus pointers
// to the three option windows. Every test here calls startWithFiles first, and none of these
// members is usable before that.
class OptionWindowsInTheProgram : public ProgramFixture {
protected:
    // The order is required: start() creates the windows that ProgramOptions wraps. The form then
    // receives both the option files and a CurrentOptions callback that reads the window values
    // back through this fixture's options object.
    void startWithFiles()
    {
        start();
        options = std::make_unique<windows::ProgramOptions>(*windows);
        form->setOptionFiles(options.get());
        form->CurrentOptions = [this] { return options->current(); };
        hidden = windows->hiddenoptwindow.get();
        navigation = windows->navigationsleistewindow.get();
        thumbnails = windows->ThumbnailerOpt.get();
    }

    // The base teardown runs before options is released, so the object that the form's
    // CurrentOptions lambda dereferences stays alive while the program shuts down.
    void TearDown() override
    {
        ProgramFixture::TearDown();
        options.reset();
    }

    // Triggers the menu item (it must be enabled); `inside` runs while its window is shown.
    void openFromMenu(QAction* item, QDialog* window, const std::function<void()>& inside)
    {
        // ASSERT_TRUE only returns from this helper, not from the test. Stopping here keeps a
        // disabled item from leaving the single-shot below queued with no window shown.
        ASSERT_TRUE(item->isEnabled());
        bool shown = false;
        // A zero-delay timer fires only once an event loop runs. trigger() returns only after the
        // window has closed again, so this lambda runs inside the window's own loop. It records
        // that the window is visible and then runs inside, which must close the window. With
        // window as the context object, the call is dropped if the window is destroyed first.
        QTimer::singleShot(0, window, [&] {
            shown = window->isVisible();
            inside();
        });
        item->trigger();
        EXPECT_TRUE(shown);
        EXPECT_FALSE(window->isVisible());
    }

    // The option files object is owned here. The three window pointers below are borrowed from the
    // program's windows and are set by startWithFiles.
    std::unique_ptr<windows::ProgramOptions> options;
    windows::Thiddenoptwindow* hidden = nullptr;
    windows::Tnavigationsleistewindow* navigation = nullptr;
    windows::TThumbnailerOpt* thumbnails = nullptr;
};

TEST_F(OptionWindowsInTheProgram, TheFirstActivationShowsEveryReadValueInItsWindow)
{
    // The files are written before startWithFiles, so the first FormActivate finds them. The PAGT
    // value carries a comment tail after the title. The window shows only the part before it and
    // keeps the full value as the tooltip.
    tree.write("prog/hcoptions.cfg",
               crlfLines({"[HIDDENCOMMANDS]", "COMM=c", "AUTH=a", "KEYW=k", "PAGT=Trip<!--title-->",
                          "TARG=_top", "ALTE=alt", "ALTP=pic", "SFIL=1", "SDIM=0", "SSIZ=2"}));
    tree.write("prog/navoptions.cfg", crlfLines({"[NAVIGATIONBAR]", "NFIR=<", "NPRE=-", "NNEX=+",
                                                 "NLAS=>", "NLSE=/", "NLIN=12", "NFTS=2"}));
    tree.write("prog/thumbnailer/ztoptions.cfg",
               crlfLines({"[ZEMBAQPXTHUMBNAILER]", "SDIR=/x/", "PDIR=", "DDIR=small/", "WIDT=080",
                          "HEIG=060", "COMP=050", "COLO=255", "GREY=1"}));
    startWithFiles();
    // The first activation is the point where the option files are read into the three windows.
    form->FormActivate();

    EXPECT_EQ(hidden->hpagetitle->text(), QStringLiteral("Trip"));
    EXPECT_EQ(hidden->hpagetitle->toolTip(), QStringLiteral("Trip<!--title-->"));
    EXPECT_EQ(boxes.captions().first(), QStringLiteral("ERROR"));  // the guard's warning
    EXPECT_EQ(hidden->htarget->text(), QStringLiteral("_top"));
    EXPECT_TRUE(hidden->showfilename->isChecked());
    EXPECT_FALSE(hidden->showfilesize->isChecked());
    EXPECT_EQ(navigation->nav_edit_linkseparator->text(), QStringLiteral("/"));
    EXPECT_EQ(navigation->Label21->text(), QStringLiteral("max. 14 links"));
    // DDIR=small/ is shown without its trailing slash, while the level paths keep it, as checked
    // at the end.
    EXPECT_EQ(thumbnails->thumbdir->text(), QStringLiteral("small"));
    // WIDT=080 is shown as 80, without the leading zero.
    EXPECT_EQ(thumbnails->Label7->text(), QStringLiteral("80"));
    // COLO=255 reads back as 0x0000FF: the value 255 lands in the lowest byte.
    EXPECT_EQ(thumbnails->BackgroundColor(), 0x0000FFu);
    EXPECT_TRUE(thumbnails->CheckBox1->isChecked());
    EXPECT_EQ(thumbnails->PreviewCount(), 1);  // the quality changed from 70 to 50

    // current() reads the values back out of the windows, so the page title comes back as "Trip"
    // without the comment tail.
    const options::GalleryOptions current = options->current();
    EXPECT_EQ(current.Hidden.PageTitleText, QStringLiteral("Trip"));
    EXPECT_EQ(current.Navigation.LinkCount, 12);
    EXPECT_EQ(current.Thumbnailer.Compression, 50);
    EXPECT_EQ(form->Levels.paths().ThumbnailSubDir, QStringLiteral("small/"));
}

TEST_F(OptionWindowsInTheProgram, HiddenCommandOptionsSaveBothFilesHoweverTheyClose)
{
    startWithFiles();
    form->FormActivate();
    openFromMenu(form->Options1, hidden, [&] {
        hidden->hkeywords->setText(QStringLiteral("sea, sand"));
        hidden->close();
    });
    ASSERT_TRUE(tree.exists("prog/hcoptions.cfg"));
    EXPECT_TRUE(tree.read("prog/hcoptions.cfg").contains("KEYW=sea, sand\r\n"));

    // The navigation window opened from inside: its file is saved when the outer one closes.
    openFromMenu(form->Options1, hidden, [&] {
        // This timer is queued before Button2Click opens the navigation window from inside the
        // hidden one. It fires in that inner window's loop and closes it, after which Button1Click
        // closes the outer window.
        QTimer::singleShot(0, navigation, [&] {
            navigation->nav_edit_next->setText(QStringLiteral("on"));
            navigation->close();
        });
        hidden->Button2Click();
        hidden->Button1Click();
    });
    EXPECT_EQ(hidden->HiddenConfigBaseDir, form->ProgramDir);
    ASSERT_TRUE(tree.exists("prog/navoptions.cfg"));
    EXPECT_TRUE(tree.read("prog/navoptions.cfg").contains("NNEX=on\r\n"));
}

TEST_F(OptionWindowsInTheProgram, NavigationOptionsSaveTheirFileWhenClosed)
{
    startWithFiles();
    form->FormActivate();
    openFromMenu(form->Navigatebaroptions1, navigation, [&] {
        // The spin-down changes the link count before Button1Click closes the window, and the
        // written file must hold NLIN=12.
        navigation->SpinButton1DownClick();
        navigation->Button1Click();
    });
    ASSERT_TRUE(tree.exists("prog/navoptions.cfg"));
    EXPECT_TRUE(tree.read("prog/navoptions.cfg").contains("NLIN=12\r\n"));
}

TEST_F(OptionWindowsInTheProgram, ThumbnailOptionsSaveTheThumbnailerFileWithTheNewPaths)
{
    startWithFiles();
    // The picture directory is set before the first activation, so it is in place when the
    // thumbnail options are saved.
    form->PictureDirectory = tree.mkdir("pics");
    form->FormActivate();
    openFromMenu(form->Thumbnailoptions2, thumbnails, [&] {
        thumbnails->thumbdir->setText(QStringLiteral("tiny"));
        // Numbers are written zero-padded to three digits: width 64 becomes WIDT=064 and quality 9
        // becomes COMP=009. The height is not set here and must come out as HEIG=030.
        thumbnails->ScrollBar2->setValue(64);
        thumbnails->ScrollBar1->setValue(9);
        thumbnails->close();  // the close box saves the same way
    });
    ASSERT_TRUE(tree.exists("prog/thumbnailer/ztoptions.cfg"));
    const QByteArray file = tree.read("prog/thumbnailer/ztoptions.cfg");
    EXPECT_TRUE(file.contains("DDIR=tiny/\r\nWIDT=064\r\nHEIG=030\r\nCOMP=009\r\n")) << file.constData();
    // The subdirectory typed as "tiny" is stored with a trailing slash, both in the file and in
    // the level paths.
    EXPECT_EQ(form->Levels.paths().ThumbnailSubDir, QStringLiteral("tiny/"));
}

TEST_F(OptionWindowsInTheProgram, UseSwitchesLightTheSortingListLamps)
{
    startWithFiles();
    const windows::Tfilelistwindow& list = *windows->filelistwindow;
    form->FormActivate();  // copies the switches onto the lamps
    // SpeedButton2Click switches all five lamps off, and SpeedButton1Click switches them all on
    // again.
    hidden->SpeedButton2Click();
    for (const controls::TMyLed* lamp : {list.MyLed6, list.MyLed7, list.MyLed8, list.MyLed9, list.MyLed10})
        EXPECT_FALSE(lamp->OnOff()) << lamp->objectName().toStdString();
    hidden->SpeedButton1Click();
    for (const controls::TMyLed* lamp : {list.MyLed6, list.MyLed7, list.MyLed8, list.MyLed9, list.MyLed10})
        EXPECT_TRUE(lamp->OnOff()) << lamp->objectName().toStdString();
    // Unchecking a single switch turns off only MyLed8, while its neighbour MyLed9 stays lit.
    hidden->usekeywordscommand->setChecked(false);
    EXPECT_FALSE(list.MyLed8->OnOff());
    EXPECT_TRUE(list.MyLed9->OnOff());
}

}  // namespace
