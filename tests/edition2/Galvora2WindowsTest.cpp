// The version-2 program's windows: its six windows, its menus, first activation, closing, lock,
// help items, the picture-list window, and a gallery made through the main window.
#include "edition2/Startup2.h"
#include "edition2/TForm1.h"
#include "edition2/Tfilelistwindow.h"
#include "generator/RunMessages.h"
#include "generator/TemplateCommands.h"
#include "platform/ProgramDir.h"
#include "support/LastItem.h"
#include "support/FixedClock.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/ScriptedShell.h"
#include "support/TempTree.h"
#include "support/TestJpeg.h"
#include "windows/Tcopywin.h"
#include "windows/Tdestinationwin.h"
#include "windows/Tinfofenster.h"
#include "windows/Startup.h"
#include "windows/Tshowfullpicture.h"
#include "windows/controls/DirectoryLists.h"
#include "windows/controls/TButtonTabs.h"
#include "windows/controls/TWebBrowser.h"
#include "windows/controls/TrectLabel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// Builds the whole version-2 program with scripted message boxes, a fixed clock and a scripted
// shell, with its program directory set to a temporary "prog" folder, and drives its windows
// through their controls and click handlers. The fixture counts EndProgram calls instead of
// letting the program quit. Modal windows (viewer, destination, copy, picture list) are driven
// from QTimer::singleShot(0, …) callbacks that run once their event loop turns and close the
// window, so the click that opened them returns. Parameterised suites check the help pages shipped
// with the build against the menus and the command table, and how pictures that arrive in a
// directory are shown. The last tests use the picture-list window on its own.
class Galvora2Windows : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program directory is set before the program is built, since options are read from
        // and written to galvoptions.cfg there.
        platform::setProgramDir(tree.mkdir("prog"));
        program = std::make_unique<edition2::Galvora2Program>(
            generator::RunServices{boxes.responder(), clock.clock(), clock.ticks(), shell.handler()});
        form = program->windows.Form1.get();
        // Ending the program is replaced by a counter, so a confirmed close can be checked without
        // quitting the test process.
        form->EndProgram = [this] { ++ends; };
    }
    void TearDown() override
    {
        // The program is destroyed while the program directory is still set, and only then is the
        // directory cleared.
        program.reset();
        platform::setProgramDir(QString());
    }

    QString optionsFile() const { return tree.path("prog/galvoptions.cfg"); }

    testsupport::TempTree tree;
    testsupport::FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 0, 0))};
    testsupport::ScriptedMessageBoxes boxes;
    testsupport::ScriptedShell shell;
    std::unique_ptr<edition2::Galvora2Program> program;
    edition2::TForm1* form = nullptr;
    int ends = 0;
};

// Separators are listed as "-", so the expected lists show each menu's layout with its dividers.
QStringList menuCaptions(const QMenu* menu)
{
    QStringList captions;
    for (const QAction* action : menu->actions())
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return captions;
}

}  // namespace

TEST_F(Galvora2Windows, SixWindowsWithTheirCaptionsAndAFixedMainWindow)
{
    QStringList captions;
    for (const QWidget* window : program->windows.inCreationOrder())
        captions << window->windowTitle();
    // The six top windows in creation order, each checked by its title.
    EXPECT_EQ(captions, (QStringList{"Galvora V2.12", "Info", "Show picture",
                                     "Select your destination directory for the pictures you like to copy.",
                                     "Copy files to destination directory", "Picture list"}));
    // The client area has a fixed size, and the main window offers minimise but no maximise.
    EXPECT_EQ(form->ClientArea->size(), QSize(701, 490));
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    // Both command lists hold 25 entries, version 2's commands.
    EXPECT_EQ(form->ListBox2->count(), 25);
    EXPECT_EQ(form->englisch->count(), 25);
    EXPECT_EQ(form->Label42->text(), "0");
    EXPECT_TRUE(form->Linkchecker->isChecked());
    windows::Tinfofenster* card = program->windows.infofenster.get();
    EXPECT_EQ(card->Label1->text(), "Galvora V2.12");
    card->show();
    EXPECT_FALSE(card->Timer1->isActive());  // the version-2 card does not blink
    card->hide();
}

TEST_F(Galvora2Windows, MenusHoldVersion2sItemsOnly)
{
    QStringList shown;
    // The main menu holds more top items than version 2 shows; only the visible ones are listed.
    for (const QAction* action : form->MainMenu1->actions()) {
        if (action->isVisible())
            shown << action->text();
    }
    EXPECT_EQ(shown, (QStringList{"More infos", "Layout", "Help"}));
    EXPECT_EQ(menuCaptions(form->Menu2.hhh1), QStringList{"Close"});
    EXPECT_EQ(menuCaptions(form->Menu2.Layout1),
              (QStringList{"Select page template", "-", "Show template info [needed files]", "-",
                           "Show template protocol [found commands]", "-", "Show template [internal browser]",
                           "-", "Show full template in default browser", "-",
                           "Show all layouts in defined browser"}));
    EXPECT_EQ(menuCaptions(form->Menu2.Help1),
              (QStringList{"StepByStep", "-", "English version", "-", "English version [external browser]",
                           "-", "Deutsche Version", "-", "Deutsche Version [Externer Browser]"}));
}

// Galvora2's own pages as the build puts them beside it: they speak of its version, its menus
// and its 25 commands, never of version 3's.
struct OwnDocument {
    const char* file;  // below Galvora2's directory
    bool help;         // a help page: every menu item and every command is described
};

// gtest prints a parameter through PrintTo, so failures name the document's file.
void PrintTo(const OwnDocument& d, std::ostream* os) { *os << d.file; }

class Galvora2Documents : public Galvora2Windows, public testing::WithParamInterface<OwnDocument> {};

TEST_P(Galvora2Documents, SpeakOfGalvora2sVersionMenusAndCommands)
{
    // GALVORA_BIN_DIR comes from the build, and the pages are read from where the build puts them.
    const QString path = QStringLiteral(GALVORA_BIN_DIR "/galvora2/") + QLatin1String(GetParam().file);
    ASSERT_TRUE(QFileInfo::exists(path)) << qPrintable(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());

    EXPECT_TRUE(page.contains(QStringLiteral("Galvora V2.12")));
    EXPECT_FALSE(page.contains(QStringLiteral("V3.30")));
    // Each top menu item's word must appear in the page exactly when that item is visible, so
    // hidden items may not be mentioned.
    for (const QAction* top : form->MainMenu1->actions()) {
        // Whole words: version 3's "File" menu is no "file name".
        const QRegularExpression word(QStringLiteral("\\b") + QRegularExpression::escape(top->text())
                                      + QStringLiteral("\\b"));
        EXPECT_EQ(word.match(page).hasMatch(), top->isVisible()) << qPrintable(top->text());
    }
    if (!GetParam().help)
        return;
    // A help page must name every item of the three visible menus, separators left out.
    for (const QMenu* menu : {form->Menu2.hhh1, form->Menu2.Layout1, form->Menu2.Help1}) {
        for (const QAction* item : menu->actions()) {
            if (!item->isSeparator()) {
                EXPECT_TRUE(page.contains(item->text())) << qPrintable(item->text());
            }
        }
    }
    // The command table lists version 2's commands first: indexes below kVersion2CommandCount must
    // appear in a help page, and all later ones must not.
    for (int i = 0; i < generator::kCommandCount; ++i) {
        const QString command = generator::commandKey(i);
        EXPECT_EQ(page.contains(command), i < generator::kVersion2CommandCount) << qPrintable(command);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, Galvora2Documents,
    testing::Values(OwnDocument{"info.html", false}, OwnDocument{"document/help_english.html", true},
                    OwnDocument{"document/help_german.html", true}),
    [](const auto& info) {
        // gtest allows only letters, digits and underscores in parameter names, so "/" and "." in
        // the path become "_".
        std::string name = info.param.file;
        for (char& c : name)
            if (c == '/' || c == '.')
                c = '_';
        return name;
    });

TEST_F(Galvora2Windows, FirstActivationReadsTheOptionsOnceAndABadNumberIsShownOnce)
{
    // THUS has an empty value, which gives the one integer error; the keys read before it still
    // take effect.
    tree.write("prog/galvoptions.cfg", "ADDITIONALOPTIONS\r\nNEXT=Weiter\r\nPREV=p\r\nFIRS=f\r\n"
                                       "LAST=l\r\nFREE=x\r\nBROW=0\r\nTHUS=\r\nNEWO=a\r\n");
    form->FormActivate();
    ASSERT_EQ(boxes.boxes().size(), 1);
    // The empty value is quoted in the message, hence the two apostrophes.
    EXPECT_EQ(boxes.texts().first(), "'' is not a valid integer value");
    EXPECT_EQ(form->Next_label->text(), "Weiter");
    // The browser choice read from the file leaves "none" checked.
    EXPECT_TRUE(form->none->isChecked());
    EXPECT_TRUE(form->FirstActivationDone);
    EXPECT_EQ(form->Label42->text(), "0");
    // A second activation reads nothing again, so no second box is shown.
    form->FormActivate();
    EXPECT_EQ(boxes.boxes().size(), 1);
}

TEST_F(Galvora2Windows, CloseBoxAsksOkCancelAndWritesNothingTheCloseButtonSavesFirst)
{
    form->FormActivate();
    form->Next_label->setText("changed");
    // Cancel keeps the window open, and the close box saves nothing even though a label was
    // changed.
    boxes.answer({platform::IDCANCEL});
    EXPECT_FALSE(form->FormClose());
    EXPECT_EQ(testsupport::lastOf(boxes.boxes()).text, "Do you really want to quit Galvora ?");
    EXPECT_EQ(testsupport::lastOf(boxes.boxes()).caption, "info");
    EXPECT_EQ(testsupport::lastOf(boxes.boxes()).flags, unsigned(platform::MB_OKCANCEL));
    boxes.answer({platform::IDOK});
    // OK ends the program once, still without writing the options file.
    EXPECT_TRUE(form->FormClose());
    EXPECT_FALSE(QFile::exists(optionsFile()));
    EXPECT_EQ(ends, 1);
}

TEST_F(Galvora2Windows, CloseButtonSavesTheElevenKeysBeforeTheQuestion)
{
    form->FormActivate();
    form->Next_label->setText("changed");
    boxes.answer({platform::IDCANCEL});
    // The Close menu item saves the options before asking, so the file exists even when the
    // question is cancelled.
    form->Menu2.Close1->trigger();
    ASSERT_TRUE(QFile::exists(optionsFile()));
    const QByteArray written = tree.read("prog/galvoptions.cfg");
    EXPECT_TRUE(written.startsWith("ADDITIONALOPTIONS\r\nNEXT=changed\r\n"));
    // Twelve CRLFs: the section header plus eleven key lines.
    EXPECT_EQ(written.count("\r\n"), 12);
    // PAGN is not among the eleven keys version 2 saves.
    EXPECT_FALSE(written.contains("PAGN"));
    EXPECT_EQ(ends, 0);
}

TEST_F(Galvora2Windows, ClosingIsRefusedSilentlyDuringARun)
{
    // During a run the close is refused without a question box.
    form->CreationRunning = true;
    EXPECT_FALSE(form->FormClose());
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(Galvora2Windows, ExternalHelpWithoutABrowserRefusesInItsLanguage)
{
    // With "none" chosen, each external help item shows its own language's refusal and asks the
    // shell for nothing.
    form->none->setChecked(true);
    form->Menu2.Englishversionexternalbrowser1->trigger();
    form->Menu2.DeutscheVersionExternerBrowser1->trigger();
    EXPECT_EQ(boxes.texts(), (QStringList{"Please select a browser.", "Bitte wählen Sie einen Browser aus."}));
    EXPECT_EQ(boxes.captions(), (QStringList{"ERROR", "ERROR"}));
    EXPECT_TRUE(shell.requests().isEmpty());
}

TEST_F(Galvora2Windows, ExternalHelpOpensItsDocumentsInTheChosenBrowser)
{
    // With the default browser, each item asks the shell to open one file below the program
    // directory, in trigger order.
    form->default_->setChecked(true);
    form->Menu2.Englishversionexternalbrowser1->trigger();
    form->Menu2.DeutscheVersionExternerBrowser1->trigger();
    form->Menu2.Showalllayoutsindefinedbrowser1->trigger();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    QStringList opened;
    for (const platform::ShellRequest& request : shell.requests())
        opened << request.file;
    const QString prog = tree.path("prog/");
    EXPECT_EQ(opened, (QStringList{prog + "document/help_english.html",
                                   prog + "document/help_german.html", prog + "Start.htm"}));
}

TEST_F(Galvora2Windows, LockDisablesMenusAndTabsButLeavesTheToolBar)
{
    // Tab 2 is selected first to show that locking goes back to tab 0.
    form->TabControl1->setTabIndex(2);
    form->LockMainWindow();
    for (QMenu* menu : {form->Menu2.hhh1, form->Menu2.Layout1, form->Menu2.Help1})
        EXPECT_FALSE(menu->menuAction()->isEnabled()) << menu->title().toStdString();
    EXPECT_EQ(form->TabControl1->TabIndex(), 0);
    EXPECT_FALSE(form->TabControl1->isEnabled());
    EXPECT_FALSE(form->Next_label->isEnabled());
    EXPECT_TRUE(form->ToolBar1->isEnabled());
    form->UnlockMainWindow();
    EXPECT_TRUE(form->Menu2.Help1->menuAction()->isEnabled());
    EXPECT_TRUE(form->TabControl1->isEnabled());
    // After unlocking, Button15 stays disabled because no template has been chosen.
    EXPECT_FALSE(form->Button15->isEnabled());  // no template chosen
}

TEST_F(Galvora2Windows, TemplateChoiceSpeaksOfLayoutsAndTheMenuItemLoadsNoSideFiles)
{
    testsupport::ScriptedFileDialogs dialogs;
    const QString empty = tree.writeLines("prog/layouts/empty.html", {"$TPIC$ only"});
    tree.writeLines("prog/layouts/empty.nef", {"style.css"});
    // An empty dialog answer counts as a cancelled choice and leaves no layout selected.
    dialogs.answer({""});
    form->Button4Click();
    EXPECT_EQ(form->Label6->text(), "None layout selected");
    // The template holds only the version-3 command $TPIC$, so version 2 finds no command and
    // refuses it.
    dialogs.answer({empty});
    form->Menu2.Selectpagetemplate1->trigger();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.texts().first(),
              "You're selected layout does not contain any commands !\rPlease select an other layout and "
              "proceed !\rClick on the \"Show layout protocol button\" to control the analysis,\rand "
              "select a new layout ! Thanks !");
    EXPECT_EQ(boxes.captions().first(), "ERROR");
    // The refused template loads none of the files its .nef lists.
    EXPECT_EQ(form->neededfiles->count(), 0);
    // The protocol lists no hidden commands.
    EXPECT_FALSE(form->protocolmemo->toPlainText().contains("hidden"));
}

TEST_F(Galvora2Windows, PictureDirectoryCountsFilesAndCaptionsCannotLeadElsewhere)
{
    const QString pics = tree.mkdir("seven");
    for (int i = 1; i <= 7; ++i)
        testsupport::TestJpeg::make(16, 12).save(pics + QStringLiteral("p%1.jpg").arg(i));
    // mkdir returns the path with a trailing separator, and chopped(1) drops it for the directory
    // list.
    form->DirectoryListBox1->setDirectory(pics.chopped(1));
    EXPECT_EQ(form->Label50->text(), "7 jpg-pictures found");
    EXPECT_EQ(form->Label4->text(), "7");
    ASSERT_EQ(form->ListView1->count(), 7);
    QListWidgetItem* item = form->ListView1->item(0);
    EXPECT_TRUE(item->flags() & Qt::ItemIsEditable);
    // Each refused caption puts the item back to its old name: empty, ".", "..", or a name with
    // "/".
    for (const char* refused : {"", "../x.jpg", "a/b.jpg", ".", ".."}) {
        item->setText(QString::fromLatin1(refused));
        EXPECT_EQ(item->text(), "p1.jpg") << refused;
    }
    item->setText("back\\slash.jpg");  // a character of a name here, not a separator
    EXPECT_EQ(item->text(), "back\\slash.jpg");
    item->setText("renamed.jpg");
    EXPECT_EQ(item->text(), "renamed.jpg");

    form->Panel2->show();
    form->thumbnail->hide();
    // Button14 hides the preview panel and leaves the thumbnail hidden.
    form->Button14Click();
    EXPECT_TRUE(form->Panel2->isHidden());
    EXPECT_TRUE(form->thumbnail->isHidden());  // the browser stays in view
}

TEST_F(Galvora2Windows, ViewerStaysOpenOnAClickAndNamesAMissingEntry)
{
    windows::Tshowfullpicture* viewer = program->windows.showfullpicture.get();
    EXPECT_EQ(viewer->minimumSize(), QSize(300, 300));
    EXPECT_EQ(viewer->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    // No picture in the preview and no thumbnail: nothing is fitted, the entry is missing.
    form->PreviewIndex = 3;
    // Runs once Button25Click has shown the viewer and its event loop turns.
    QTimer::singleShot(0, viewer, [viewer] {
        // Resizing below the minimum size ends at 300 x 300.
        viewer->resize(200, 200);
        EXPECT_EQ(viewer->size(), QSize(300, 300));
        // Presses on the client area and on the image both leave the viewer open.
        for (QWidget* target : {static_cast<QWidget*>(viewer->ClientArea), static_cast<QWidget*>(viewer->Image1)}) {
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &press);
        }
        EXPECT_TRUE(viewer->isVisible());
        EXPECT_EQ(viewer->name1->text(), "*ERROR* Unable to access !");
        // back1 closes the viewer, which lets Button25Click return.
        viewer->back1->trigger();
    });
    form->Button25Click();
    EXPECT_FALSE(viewer->isVisible());
}

TEST_F(Galvora2Windows, CopyAndDestinationWindowsCloseLikeCloseAndCountFromOne)
{
    windows::Tcopywin* copy = program->windows.copywin.get();
    windows::Tdestinationwin* destination = program->windows.destinationwin.get();
    EXPECT_EQ(copy->CopyCounter, 1);  // the first numbered copy gets 2
    EXPECT_TRUE(copy->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(destination->windowFlags() & Qt::WindowCloseButtonHint);

    // The destination window's close box takes the chosen directory.
    const QString target = tree.mkdir("target").chopped(1);
    // The close box here takes the directory shown in the list, as if confirmed.
    QTimer::singleShot(0, destination, [&] {
        destination->DirectoryListBox->setDirectory(target);
        destination->close();
    });
    // ToolButton1 opens the destination window and blocks until it is closed.
    form->ToolButton1->click();
    EXPECT_FALSE(destination->isVisible());
    EXPECT_EQ(form->Label48->text(), form->DestinationDir);
    // The form's destination begins with the chosen path and may carry a trailing separator after
    // it.
    EXPECT_TRUE(form->DestinationDir.startsWith(target));

    // The copy window's close box with "Use dest. direc." makes it the picture directory.
    QTimer::singleShot(0, copy, [copy] {
        copy->CheckBox1->setChecked(true);
        copy->close();
    });
    form->ToolButton2->click();
    EXPECT_FALSE(copy->isVisible());
    EXPECT_TRUE(form->PictureDirectory.startsWith(target));
}

// Two pictures and a sorting list reach the version-2 window at start-up (the directory lists
// start in the working directory) or by a directory change; a level is then clicked. Version 2's
// own steps must run in both: its loader (editable captions, the count in Label4), no sorting-list
// indicator (it knows no sorting lists) and its path for the pictures.
struct PicturesArrive {
    const char* name;
    bool startedInTheFolder;
    // Which of the three level radio buttons is clicked, counted from 1.
    int level;
    const char* picturePath;  // Label26: the sub-path from the level, "/"-separated
};

class Galvora2PicturesArrive : public ::testing::TestWithParam<PicturesArrive> {
protected:
    void TearDown() override
    {
        program.reset();
        // The working directory is restored because a test changes it before building the program.
        QDir::setCurrent(workingDirBefore);
        platform::setProgramDir(QString());
    }

    testsupport::TempTree tree;
    testsupport::FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 0, 0))};
    testsupport::ScriptedMessageBoxes boxes;
    testsupport::ScriptedShell shell;
    // Taken when the fixture is built, before the test body changes the working directory.
    const QString workingDirBefore = QDir::currentPath();
    std::unique_ptr<edition2::Galvora2Program> program;
};

TEST_P(Galvora2PicturesArrive, TheWindowShowsThemAsVersion2Does)
{
    const PicturesArrive& c = GetParam();
    platform::setProgramDir(tree.mkdir("prog"));
    const QString pics = tree.mkdir("album/2004/june");
    for (const char* name : {"a.jpg", "b.jpg"})
        ASSERT_TRUE(testsupport::TestJpeg::make(16, 12).save(pics + name));
    // A sorting list in the folder, which version 2 lists in FileListBox3 but shows no indicator
    // for.
    tree.write("album/2004/june/june.vulist", "a.jpg\r\n");
    // Started in the folder, the directory lists pick the pictures up at start-up; otherwise the
    // directory is changed explicitly below.
    QDir::setCurrent(c.startedInTheFolder ? pics : tree.path("prog"));
    program = std::make_unique<edition2::Galvora2Program>(
        generator::RunServices{boxes.responder(), clock.clock(), clock.ticks(), shell.handler()});
    edition2::TForm1* form = program->windows.Form1.get();
    if (!c.startedInTheFolder)
        form->DirectoryListBox1->setDirectory(pics.chopped(1));
    form->FormActivate();

    ASSERT_EQ(form->ListView1->count(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(form->ListView1->item(i)->flags() & Qt::ItemIsEditable) << i;
    EXPECT_EQ(form->Label4->text(), "2");
    EXPECT_EQ(form->Label50->text(), "2 jpg-pictures found");
    ASSERT_EQ(form->FileListBox3->count(), 1) << "the sorting list is listed";
    EXPECT_TRUE(form->sortinglistindicator->isHidden());

    QRadioButton* const levels[] = {form->RadioButton1, form->RadioButton2, form->RadioButton3};
    // Levels are counted from 1. With album/2004/june, level 3 gives "2004/june/" and level 2
    // gives "june/".
    QRadioButton* level = levels[c.level - 1];
    ASSERT_TRUE(level->isEnabled());
    level->click();
    EXPECT_EQ(form->Label26->text(), c.picturePath);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Galvora2PicturesArrive,
    ::testing::Values(PicturesArrive{"StartedInTheFolder", true, 3, "2004/june/"},
                      PicturesArrive{"DirectoryChanged", false, 2, "june/"}),
    [](const ::testing::TestParamInfo<PicturesArrive>& info) { return std::string(info.param.name); });

TEST_F(Galvora2Windows, DestinationCaptionStandsOverTheCopyDestination)
{
    EXPECT_EQ(form->Label49->text(), "Destination directory:");
    EXPECT_TRUE(form->Label49->isVisibleTo(form));
    // The caption shares the destination label's left edge and ends above it.
    EXPECT_EQ(form->Label49->x(), form->Label48->x());
    EXPECT_LE(form->Label49->geometry().bottom(), form->Label48->y());
}

// "StepByStep" shows the start page, as version 3's StepByStep; the two help items their pages.
TEST_F(Galvora2Windows, HelpItemsShowTheirPagesInTheEmbeddedBrowser)
{
    struct Case {
        QAction* item;
        const char* document;
    };
    // Each help page is written with its own name in its text, and the check is on the browser's
    // source URL.
    for (const char* document : {"info.html", "document/help_english.html", "document/help_german.html"})
        tree.write(QStringLiteral("prog/") + QLatin1String(document), QByteArray("<p>") + document + "</p>");
    // StepByStep comes again at the end to show it goes back to info.html after the other pages.
    const Case cases[] = {{form->Menu2.StepByStep2, "info.html"},
                          {form->Menu2.Englishversion1, "document/help_english.html"},
                          {form->Menu2.DeutscheVersion1, "document/help_german.html"},
                          {form->Menu2.StepByStep2, "info.html"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(c.item->isEnabled());
        c.item->trigger();
        EXPECT_EQ(form->WebBrowser_V11->source(), QUrl::fromLocalFile(tree.path("prog/") + c.document))
            << c.item->objectName().toStdString();
    }
}

TEST(PictureListWindow, ListsSortedUntilAutosortIsCheckedAndUnchecked)
{
    edition2::Tfilelistwindow window;
    // Sorting ignores case here: "C.jpg" comes after "b.jpg".
    window.BuildPictureList({"b.jpg", "a.jpg", "C.jpg"});
    EXPECT_EQ(window.pictures(), (QStringList{"a.jpg", "b.jpg", "C.jpg"}));
    window.FormShow();
    EXPECT_EQ(window.Label2->text(), "3 pictures");
    EXPECT_EQ(window.Dateiliste->currentRow(), 0);
    window.Dateiliste->setCurrentRow(2);
    // BitBtn4 moves the selected row to the top, and the list keeps that order while sorting is
    // on.
    window.BitBtn4Click();
    EXPECT_EQ(window.pictures(), (QStringList{"C.jpg", "a.jpg", "b.jpg"}));

    // Checking and unchecking autosort turns sorting off, so the next build keeps the order it was
    // given.
    window.CheckBox1->click();
    window.CheckBox1->click();
    window.BuildPictureList({"b.jpg", "a.jpg", "C.jpg"});
    EXPECT_EQ(window.pictures(), (QStringList{"b.jpg", "a.jpg", "C.jpg"}));
}

TEST(PictureListWindow, EveryCaptionFitsItsControlInTheProgramsFont)
{
    const QFont before = QApplication::font();
    // setUpApplication sets the program's font; the old font is put back at the end so other tests
    // are not affected.
    windows::setUpApplication(*qApp);
    {
        edition2::Tfilelistwindow window;
        window.BuildPictureList({"a.jpg"});
        window.show();
        window.FormShow();
        for (QWidget* control : window.findChildren<QWidget*>()) {
            QString text;
            int needed = 0;
            if (auto* label = qobject_cast<QLabel*>(control)) {
                text = label->text();
                needed = label->sizeHint().width();
            } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
                text = box->text();
                needed = box->sizeHint().width();
            } else if (auto* button = qobject_cast<QPushButton*>(control)) {
                text = button->text();
                // Push buttons are measured by the width of their text alone, labels and check
                // boxes by their size hints.
                needed = button->fontMetrics().horizontalAdvance(text);
            }
            if (text.isEmpty())
                continue;
            EXPECT_LE(needed, control->width())
                << qPrintable(control->objectName()) << " \"" << qPrintable(text) << '"';
            // Every captioned control must also end inside the window.
            EXPECT_LE(control->geometry().right(), window.width() - 1) << qPrintable(control->objectName());
        }
        window.hide();
    }
    QApplication::setFont(before);
}

TEST(PictureListWindow, MovesPlaceItemsAtFixedRowsAlsoWhileSorting)
{
    struct Case {
        const char* name;
        int selected;
        void (edition2::Tfilelistwindow::*move)();
        QStringList order;
        int selectedAfter;
    };
    // The list built from E to A is sorted to A to E. "first on D" puts D at row 0 and the
    // selection stays on row 3, now C, while up and down follow the moved item. Up on the first
    // row and down on the last change nothing.
    const Case cases[] = {
        {"first on D", 3, &edition2::Tfilelistwindow::BitBtn4Click, {"D", "A", "B", "C", "E"}, 3},
        {"last on B", 1, &edition2::Tfilelistwindow::BitBtn3Click, {"A", "C", "D", "E", "B"}, 1},
        {"up on C", 2, &edition2::Tfilelistwindow::BitBtn1Click, {"A", "C", "B", "D", "E"}, 1},
        {"down on C", 2, &edition2::Tfilelistwindow::BitBtn2Click, {"A", "B", "D", "C", "E"}, 3},
        {"up on the first", 0, &edition2::Tfilelistwindow::BitBtn1Click, {"A", "B", "C", "D", "E"}, 0},
        {"down on the last", 4, &edition2::Tfilelistwindow::BitBtn2Click, {"A", "B", "C", "D", "E"}, 4},
    };
    for (const Case& c : cases) {
        edition2::Tfilelistwindow window;
        window.BuildPictureList({"E", "D", "C", "B", "A"});
        // Sorting is on by default after a build.
        ASSERT_TRUE(window.sorts());
        window.Dateiliste->setCurrentRow(c.selected);
        (window.*c.move)();
        EXPECT_EQ(window.pictures(), c.order) << c.name;
        EXPECT_EQ(window.Dateiliste->currentRow(), c.selectedAfter) << c.name;
    }
}

// The preview shows the clicked picture at its own size (the box stretches it); a picture that
// cannot be loaded leaves the previous one.
TEST(PictureListWindow, PreviewShowsTheClickedPictureAndKeepsItForOneThatCannotBeLoaded)
{
    testsupport::TempTree tree;
    ASSERT_TRUE(testsupport::TestJpeg::make(40, 30).save(tree.mkdir("pics") + "a.jpg"));
    // b.jpg has a picture name but not picture contents, so it cannot be loaded.
    tree.write("pics/b.jpg", "not a picture");
    edition2::Tfilelistwindow window;
    window.SortingPreviewDir = tree.path("pics/");
    window.BuildPictureList({"a.jpg", "b.jpg"});
    window.FormShow();
    const QPixmap shown = window.Image1->pixmap();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.size(), QSize(40, 30));

    window.Dateiliste->setCurrentRow(1);
    window.DateilisteClick();
    // The same cache key means the earlier pixmap is still shown.
    EXPECT_EQ(window.Image1->pixmap().cacheKey(), shown.cacheKey());
}

TEST(PictureListWindow, CloseBoxIsCancel)
{
    edition2::Tfilelistwindow window;
    QTimer::singleShot(0, &window, [&window] { window.close(); });
    // The close box makes exec return 2, the value the run treats as cancel.
    EXPECT_EQ(window.exec(), 2);
}

// A whole gallery through the main window: ticked thumbnails, the picture-list window (the last
// picture moved to the top), the pages and the browser.
TEST_F(Galvora2Windows, GalleryThroughTheMainWindow)
{
    const QString pics = tree.mkdir("pics");
    for (const char* name : {"b.jpg", "a.jpg", "c.jpg"}) {
        testsupport::TestJpeg::make(20, 10).save(pics + name);
        // The items are added straight to the list, checkable and checked, as ticked thumbnails.
        auto* item = new QListWidgetItem(QString::fromLatin1(name), form->ListView1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    form->PictureDirectory = pics.chopped(1);
    // $TPIC$ is not a version-2 command, so it stays in the pages as written.
    form->TemplateFile = tree.writeLines("prog/layouts/t.html", {"$COUNT$ $FILENAME$ $NEXT$ $TPIC$"});
    form->FormActivate();
    edition2::Tfilelistwindow* list = program->windows.filelistwindow.get();
    // In the picture-list window the sorted list reads a, b, c; row 2 (c.jpg) goes to the top
    // before OK.
    QTimer::singleShot(0, list, [list] {
        list->Dateiliste->setCurrentRow(2);
        list->BitBtn4Click();
        list->Button1->click();
    });
    boxes.clear();
    form->Button3->click();
    ASSERT_TRUE(QFile::exists(pics + "page0001.html")) << boxes.texts().join(" | ").toStdString();
    // Page 1 is c.jpg and links to the next page; page 3 is b.jpg, the last page, so Next stays
    // plain text.
    EXPECT_EQ(tree.read("pics/page0001.html"), "1 c.jpg <a href=\"page0002.html\">Next</a> $TPIC$\r\n");
    EXPECT_EQ(tree.read("pics/page0003.html"), "3 b.jpg Next $TPIC$\r\n");
    // After the run the button reads Create again, and the menus are enabled.
    EXPECT_EQ(form->Button3->text(), "Create");
    EXPECT_TRUE(form->Menu2.Help1->menuAction()->isEnabled());
    ASSERT_FALSE(shell.requests().isEmpty());
    EXPECT_TRUE(QFile::exists(optionsFile()));  // saved when the run started
}
