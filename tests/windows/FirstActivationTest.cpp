// The main window's first activation: option files, lamps, the thumbnailer report, start page.
#include "ProgramFixture.h"
#include "windows/Tfilelistwindow.h"
#include "windows/Thiddenoptwindow.h"
#include "windows/controls/TMyLed.h"
#include "windows/controls/TWebBrowser.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>

namespace {

using windows::OptionFile;
using options::LoadResult;

// The exact text expected in the box when the thumbnailer is absent. Its lines are separated by
// carriage returns and it is compared character for character, so any change to the window's
// message must be copied here.
const QString kThumbnailerMissing = QStringLiteral(
    "Unable to find the ZembaQpxThumbnailer\rIf you like to create thumbnails for your "
    "templates,\rthen the ZembaQpxThumbnailer have to be placed in the\rsubdirectory "
    "\"thumbnailer\" of the installation directory of Galvora !\r\rNOW THE THUMBNAIL CREATION IS "
    "DEACTIVATED. THE USE OF $TPIC$ IN YOUR TEMPLATES MAKES ONLY SENSE,\rIF THERE ARE ALREADY "
    "THUMBNAILS EXISTING !");

// Builds the result a loader returns when a key's value does not convert to an integer. The value
// is quoted into the message, so badNumber("x") yields "'x' is not a valid integer value", which
// the window then shows in a box.
LoadResult badNumber(const char* value)
{
    return {LoadResult::Outcome::ConversionError, QString(),
            QStringLiteral("'%1' is not a valid integer value").arg(QLatin1String(value))};
}

// Adds nothing to ProgramFixture; it only gives the first-activation tests their own suite name.
class FirstActivation : public ProgramFixture {};

TEST_F(FirstActivation, LoadsTheFourOptionFilesInOrderOnce)
{
    start();
    form->FormActivate();
    // The second activation must add no load calls, which proves the option files are read on the
    // first activation only.
    form->FormActivate();
    // The destination paths go to the thumbnailer's options file at the refresh of the
    // directory levels and again at the computation after it.
    EXPECT_EQ(files.calls, (QStringList{"load galvoptions.cfg", "load ztoptions.cfg",
                                        "load hcoptions.cfg", "load navoptions.cfg",
                                        "save ztoptions.cfg", "save ztoptions.cfg"}));
    // The flag is set once the first activation has run, and later activations skip the loading.
    EXPECT_TRUE(form->FirstActivationDone);
}

TEST_F(FirstActivation, UseLampsFollowTheUseBoxes)
{
    start();
    // Compared with the default case below, only lamps 8 and 10 change. So lamp 8 follows the
    // keywords box and lamp 10 follows the target box, both read at activation.
    windows->hiddenoptwindow->usekeywordscommand->setChecked(false);
    windows->hiddenoptwindow->usetargetcommand->setChecked(true);
    form->FormActivate();
    const windows::Tfilelistwindow* list = windows->filelistwindow.get();
    EXPECT_TRUE(list->MyLed6->OnOff());
    EXPECT_TRUE(list->MyLed7->OnOff());
    EXPECT_FALSE(list->MyLed8->OnOff());
    EXPECT_TRUE(list->MyLed9->OnOff());
    EXPECT_TRUE(list->MyLed10->OnOff());
}

TEST_F(FirstActivation, DefaultUseBoxesLightAllButTheTargetLamp)
{
    start();
    form->FormActivate();
    const windows::Tfilelistwindow* list = windows->filelistwindow.get();
    // The lamp's object name is streamed with each failure, so a failing loop step names the lamp
    // that is off.
    for (const controls::TMyLed* led : {list->MyLed6, list->MyLed7, list->MyLed8, list->MyLed9})
        EXPECT_TRUE(led->OnOff()) << led->objectName().toStdString();
    EXPECT_FALSE(list->MyLed10->OnOff());
}

TEST_F(FirstActivation, MissingThumbnailerIsReportedOnceAndCreationStaysOff)
{
    // The argument tells the fixture whether the thumbnailer is present; false leaves it absent.
    start(false);
    // Checking the box first shows that activation actively unchecks it rather than merely leaving
    // it alone.
    form->createthumbnails->setChecked(true);
    // No box exists before activation, so the report comes from FormActivate and not from start.
    EXPECT_TRUE(boxes.boxes().isEmpty());
    form->FormActivate();
    form->FormActivate();
    // Two activations still give exactly one box.
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].caption, QStringLiteral("ERROR"));
    EXPECT_EQ(boxes.boxes()[0].text, kThumbnailerMissing);
    EXPECT_EQ(boxes.boxes()[0].flags, unsigned(platform::MB_OK));
    EXPECT_FALSE(form->createthumbnails->isChecked());
    EXPECT_FALSE(form->createthumbnails->isEnabled());
    EXPECT_FALSE(form->Label53->isEnabled());
    // Locking and unlocking the main window re-enables its controls, but the thumbnail box and its
    // label must stay disabled afterwards.
    form->LockMainWindow();
    form->UnlockMainWindow();
    EXPECT_FALSE(form->createthumbnails->isEnabled());
    EXPECT_FALSE(form->Label53->isEnabled());
}

TEST_F(FirstActivation, PresentThumbnailerGivesNoBox)
{
    start(true);
    form->FormActivate();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_TRUE(form->createthumbnails->isEnabled());
}

TEST_F(FirstActivation, HidesTheTemplatePanelsAndShowsTheStartPage)
{
    start();
    // The start page is written before activation, and activation loads it from prog/info.html.
    tree.write(QStringLiteral("prog/info.html"), "<html><body>start</body></html>");
    // The panels are shown first, so finding them hidden afterwards proves that activation hid
    // them.
    form->Panel1->show();
    form->Panel2->show();
    form->Panel3->show();
    form->FormActivate();
    EXPECT_TRUE(form->Panel1->isHidden());
    EXPECT_TRUE(form->Panel2->isHidden());
    EXPECT_TRUE(form->Panel3->isHidden());
    EXPECT_EQ(form->WebBrowser_V11->source(),
              QUrl::fromLocalFile(tree.path(QStringLiteral("prog/info.html"))));
}

TEST_F(FirstActivation, MissingStartPageIsIgnored)
{
    start();
    form->FormActivate();
    // Without info.html the browser keeps an empty source, and the activation still completes.
    EXPECT_TRUE(form->WebBrowser_V11->source().isEmpty());
    EXPECT_TRUE(form->FirstActivationDone);
}

TEST_F(FirstActivation, BadNumberIsShownOnceAndTheStartGoesOn)
{
    start(false);
    // The first of the four files fails (galvoptions.cfg, per the call list below). Loading
    // therefore stops before ztoptions.cfg, hcoptions.cfg and navoptions.cfg are loaded in order.
    files.results[OptionFile::Additional] = badNumber("x");
    // Closing the box activates the window again, from inside the first activation.
    boxes.onBox([this](const platform::MessageBoxRequest&) { form->FormActivate(); });
    form->FormActivate();
    form->FormActivate();
    // Only two boxes appear, the bad number and then the missing thumbnailer, despite the
    // re-entrant call and the extra activation.
    EXPECT_EQ(boxes.texts(), (QStringList{"'x' is not a valid integer value", kThumbnailerMissing}));
    EXPECT_EQ(boxes.captions(), (QStringList{"Galvora V3.30", "ERROR"}));
    // The option error box carries MB_ICONERROR, while the thumbnailer box has plain MB_OK.
    EXPECT_EQ(boxes.boxes()[0].flags, unsigned(platform::MB_OK | platform::MB_ICONERROR));
    // The bad number ends the loading; the thumbnailer file is read only when the directory
    // levels computed afterwards write the current paths to it (at their refresh and at the
    // computation after it).
    EXPECT_EQ(files.calls, (QStringList{"load galvoptions.cfg", "load ztoptions.cfg",
                                        "save ztoptions.cfg", "save ztoptions.cfg"}));
    EXPECT_TRUE(form->FirstActivationDone);
}

TEST_F(FirstActivation, FilesWhoseLoaderNeverRanAreNeverOverwritten)
{
    start();
    // The third file fails, so the Navigation loader never runs.
    files.results[OptionFile::HiddenCommand] = badNumber("");
    form->FormActivate();
    // A file whose loader never ran must not be written, because that would replace its keys with
    // control defaults.
    EXPECT_FALSE(form->mayWriteOptionFile(OptionFile::Navigation));
    // The file that stopped goes back with its later keys as the controls show them.
    EXPECT_TRUE(form->mayWriteOptionFile(OptionFile::HiddenCommand));
    files.calls.clear();
    // Yes is the answer to the box shown while closing, so FormClose goes on to save and returns
    // true.
    boxes.answer({platform::IDYES});
    EXPECT_TRUE(form->FormClose());
    // navoptions.cfg is absent from the saves because its loader never ran. The thumbnailer file
    // is saved too, since it was read before its first write.
    EXPECT_EQ(files.calls, (QStringList{"save galvoptions.cfg", "save hcoptions.cfg",
                                        "save ztoptions.cfg"}));
}

TEST_F(FirstActivation, AThumbnailerFileNeverLoadedIsReadOnceBeforeItsFirstWrite)
{
    start();
    files.results[OptionFile::Additional] = badNumber("x");
    form->FormActivate();
    EXPECT_EQ(files.calls, (QStringList{"load galvoptions.cfg", "load ztoptions.cfg",
                                        "save ztoptions.cfg", "save ztoptions.cfg"}));
    files.calls.clear();
    // Of the three saves only the thumbnailer one writes. It needs no load now because activation
    // already read the file, and the other two files never loaded.
    form->SaveThumbnailerOptions();
    form->SaveHiddenCommandOptions();
    form->SaveNavigationOptions();
    EXPECT_EQ(files.calls, QStringList{"save ztoptions.cfg"});
}

TEST_F(FirstActivation, MissingOrForeignFilesAreNotAReasonToKeepThemUnwritten)
{
    start();
    // NotOpened and WrongSection give no box and, unlike a conversion error, do not stop later
    // files from being loaded or written.
    files.results[OptionFile::Additional] = {LoadResult::Outcome::NotOpened, {}, {}};
    files.results[OptionFile::Navigation] = {LoadResult::Outcome::WrongSection, {}, {}};
    form->FormActivate();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    for (OptionFile file : {OptionFile::Additional, OptionFile::Thumbnailer,
                            OptionFile::HiddenCommand, OptionFile::Navigation})
        EXPECT_TRUE(form->mayWriteOptionFile(file));
}

}  // namespace
