// The picture directory of the main window: the linked lists and their handlers, the folder
// picker, the sorting-list indicator and the deletion of all found jpg or html files.
#include "PictureFixture.h"

#include "support/ScriptedFileDialogs.h"
#include "support/TestJpeg.h"
#include "windows/controls/DirectoryLists.h"
#include "windows/controls/TrectLabel.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Uses the picture fixture, which supplies the temporary tree, scripted boxes, the file call log
// and startIn.
class PictureDirectory : public PictureFixture {};

// The process's current directory for the life of the object.
class CurrentDirectory {
public:
    // The previous path is saved before the change, so the destructor can restore it and later
    // tests run in the original directory.
    explicit CurrentDirectory(const QString& path) : previous_(QDir::currentPath())
    {
        QDir::setCurrent(path);
    }
    ~CurrentDirectory() { QDir::setCurrent(previous_); }

private:
    QString previous_;
};
}  // namespace

// The buttons and the indicator follow the start directory's lists at once, while the list
// handlers (levels, option files, the loader) do not run.
struct StartCase {
    const char* name;
    QStringList files;
    bool jpgButton, htmlButton, indicator;
    // PrintTo lets gtest show the case name instead of raw bytes when a case fails.
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

// Runs the start-directory test once for each StartCase value below.
class StartDirectory : public PictureDirectory, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartDirectory, ButtonsAndIndicatorFollowItsListsWithoutRunningTheHandlers)
{
    const StartCase& c = GetParam();
    tree.mkdir(QStringLiteral("start"));
    // Only names ending in .jpg get real JPEG data. Every other file holds the single byte x.
    for (const QString& name : c.files) {
        if (name.endsWith(QLatin1String(".jpg")))
            tree.write(QStringLiteral("start/") + name, testsupport::TestJpeg::make(8, 8).bytes());
        else
            tree.write(QStringLiteral("start/") + name, "x");
    }
    // The current directory is changed before start(), so the program starts with its directory
    // list there. It is restored when the test scope ends.
    const CurrentDirectory here(tree.path(QStringLiteral("start")));
    start();
    EXPECT_EQ(form->DirectoryListBox1->Directory(), tree.path(QStringLiteral("start")));
    EXPECT_EQ(form->Button23->isEnabled(), c.jpgButton);
    EXPECT_EQ(form->Button16->isEnabled(), c.htmlButton);
    EXPECT_EQ(!form->sortinglistindicator->isHidden(), c.indicator);
    // An empty file call log and an empty Label34 show that neither the option-file handler nor
    // the level logic ran at start.
    EXPECT_TRUE(files.calls.isEmpty());
    EXPECT_EQ(form->Label34->text(), QString());  // no level logic
}

// HTML plus a .vulist enables the html button and shows the indicator. A single jpg enables only
// the jpg button. An empty directory enables nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartDirectory,
    ::testing::Values(StartCase{"HtmlAndSortingList", {"page.html", "order.vulist"}, false, true, true},
                      StartCase{"PictureOnly", {"a.jpg"}, true, false, false},
                      StartCase{"Empty", {}, false, false, false}));

TEST_F(PictureDirectory, ADirectoryChangeUpdatesTheListsButtonsIndicatorAndLevels)
{
    // The upper-case .HTML extension still counts for the html button, and the .vulist file brings
    // up the sorting-list indicator.
    tree.write(QStringLiteral("a/page.HTML"), "x");
    tree.write(QStringLiteral("a/my.vulist"), "x");
    tree.mkdir(QStringLiteral("b"));
    startIn(QStringLiteral("b"));
    // These labels are set to non-zero values, so their reset to 0 by the directory change can be
    // observed.
    form->Label5->setText(QStringLiteral("7"));
    form->Label4->setText(QStringLiteral("9"));
    form->DirectoryListBox1->setDirectory(tree.path(QStringLiteral("a")));

    EXPECT_EQ(form->PictureDirectory, tree.path(QStringLiteral("a")));
    // GetPictureDir is the same path with a trailing slash added.
    EXPECT_EQ(form->GetPictureDir(), tree.path(QStringLiteral("a/")));
    EXPECT_EQ(form->DirectoryListBox2->Directory(), tree.path(QStringLiteral("a")));
    EXPECT_EQ(form->DirectoryListBox3->Directory(), tree.path(QStringLiteral("a")));
    EXPECT_EQ(form->Label5->text(), QStringLiteral("0"));
    EXPECT_EQ(form->Label4->text(), QStringLiteral("0"));
    EXPECT_FALSE(form->Button23->isEnabled());
    EXPECT_TRUE(form->Button16->isEnabled());
    EXPECT_FALSE(form->sortinglistindicator->isHidden());
    EXPECT_EQ(form->Label34->text(), tree.path(QStringLiteral("a/")));
    // The directory change also saves the thumbnailer option file, as recorded by the file call
    // log.
    EXPECT_TRUE(files.calls.contains(QStringLiteral("save ztoptions.cfg")));

    // Moving back to the empty directory b clears the html button and hides the indicator again.
    form->DirectoryListBox1->setDirectory(tree.path(QStringLiteral("b")));
    EXPECT_FALSE(form->Button16->isEnabled());
    EXPECT_TRUE(form->sortinglistindicator->isHidden());
}

TEST_F(PictureDirectory, FolderPickerMovesTheDirectoryListAndAnEmptyAnswerChangesNothing)
{
    tree.mkdir(QStringLiteral("Fotos/2000"));
    tree.mkdir(QStringLiteral("else"));
    startIn(QStringLiteral("else"));
    testsupport::ScriptedFileDialogs dialogs;
    // Two answers are scripted: the first call to the picker gets the directory, the second gets
    // an empty string.
    dialogs.answer({tree.path(QStringLiteral("Fotos/2000")), QString()});
    // The thumbnail list is hidden first, so the picker showing it again can be observed.
    form->thumbnail->hide();

    form->ToolButton6Click();
    ASSERT_EQ(dialogs.dialogs().size(), 1);
    const platform::FileDialogRequest& request = dialogs.dialogs().front();
    EXPECT_EQ(request.mode, platform::FileDialogMode::Directory);
    EXPECT_EQ(request.title, QStringLiteral("Please select a directory with your pictures !"));
    // The picker opens at "/", not at the current picture directory.
    EXPECT_EQ(request.directory, QStringLiteral("/"));
    EXPECT_EQ(form->DirectoryListBox1->Directory(), tree.path(QStringLiteral("Fotos/2000")));
    EXPECT_FALSE(form->thumbnail->isHidden());

    // The empty answer must leave the directory list where the first answer put it.
    form->ToolButton6Click();
    EXPECT_EQ(form->DirectoryListBox1->Directory(), tree.path(QStringLiteral("Fotos/2000")));
}

TEST_F(PictureDirectory, SelectingAnHtmlEntryAndTheDriveBoxStopALoadAndShowTheThumbnailList)
{
    tree.write(QStringLiteral("a/x.html"), "x");
    tree.write(QStringLiteral("a/y.html"), "x");
    startIn(QStringLiteral("a"));
    // Both ways of selecting run against the same reset state: loading flagged on and the
    // thumbnail list hidden.
    for (auto select : {std::function<void()>([&] { form->FileListBox2->setCurrentRow(1); }),
                        std::function<void()>([&] { form->DriveComboBox1Change(); })}) {
        form->ThumbnailLoading = true;
        form->thumbnail->hide();
        select();
        EXPECT_FALSE(form->ThumbnailLoading);
        EXPECT_FALSE(form->thumbnail->isHidden());
    }
}

TEST_F(PictureDirectory, DeletingAllHtmlFilesAsksThenDeletesBehindTheBusyPanels)
{
    // 25 files named page00.html to page24.html. keep.htm does not end in .html and must survive.
    for (int i = 0; i < 25; ++i)
        tree.write(QStringLiteral("a/page%1.html").arg(i, 2, 10, QLatin1Char('0')), "x");
    tree.write(QStringLiteral("a/keep.htm"), "x");
    startIn(QStringLiteral("a"));
    form->FileListBox2Change();
    ASSERT_TRUE(form->Button16->isEnabled());

    // Cancelling the question deletes nothing, so all 25 entries remain.
    boxes.answer({platform::IDCANCEL});
    form->Button16->click();
    EXPECT_EQ(form->FileListBox2->count(), 25);

    QSet<QString> seen;
    // A zero-interval timer samples Panel5 whenever events are processed. The progress texts can
    // only be seen if the deletion lets the event loop run.
    QTimer sampler;
    sampler.setInterval(0);
    QObject::connect(&sampler, &QTimer::timeout, [&] { seen.insert(form->Panel5->text()); });
    sampler.start();
    boxes.answer({platform::IDOK});
    form->Button16->click();
    sampler.stop();

    // Two boxes were shown: the cancelled question and the confirmed one.
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.boxes().at(1).text,
              QStringLiteral("Do you really want to delete all found html files ?\rHit \"OK\", if "
                             "you want to delete found all html files, else hit \"Cancel\""));
    EXPECT_EQ(boxes.boxes().at(1).caption, QStringLiteral("info"));
    EXPECT_EQ(boxes.boxes().at(1).flags, platform::MB_OKCANCEL);
    EXPECT_TRUE(seen.contains(QStringLiteral("Deleted 1 files")));
    EXPECT_TRUE(seen.contains(QStringLiteral("Deleted 11 files")));
    EXPECT_TRUE(seen.contains(QStringLiteral("Deleted 21 files")));
    EXPECT_EQ(tree.files(QStringLiteral("a")), QStringList{"keep.htm"});
    EXPECT_EQ(form->FileListBox2->count(), 0);
    EXPECT_FALSE(form->Button16->isEnabled());
    EXPECT_TRUE(form->Button3->isEnabled());
    // After the run the panel holds its working text again and is hidden, and the window lock is
    // released.
    EXPECT_EQ(form->Panel5->text(), QStringLiteral("Working ! Please wait !"));
    EXPECT_TRUE(form->Panel5->isHidden());
    EXPECT_FALSE(form->MainWindowLocked);
}

TEST_F(PictureDirectory, DeletingAllJpgFilesRemovesLinksAsLinksAndReadOnlyFilesToo)
{
    // real.jpg lies outside the directory as the target of link.jpg. The upper-case one.JPG and
    // the read-only locked.jpg both count as jpg files.
    tree.write(QStringLiteral("outside/real.jpg"), testsupport::TestJpeg::make(8, 8).bytes());
    const QString dir = tree.mkdir(QStringLiteral("a"));
    testsupport::TestJpeg::make(8, 8).save(dir + QStringLiteral("one.JPG"));
    testsupport::TestJpeg::make(8, 8).save(dir + QStringLiteral("locked.jpg"));
    QFile::setPermissions(dir + QStringLiteral("locked.jpg"), QFile::ReadOwner);
    ASSERT_TRUE(QFile::link(tree.path(QStringLiteral("outside/real.jpg")), dir + QStringLiteral("link.jpg")));
    tree.write(QStringLiteral("a/other.txt"), "x");
    startIn(QStringLiteral("a"));
    // Three entries are listed: one.JPG, locked.jpg and link.jpg. other.txt is not listed.
    ASSERT_EQ(form->FileListBox1->count(), 3);

    boxes.answer({platform::IDOK});
    form->Button23->click();

    EXPECT_TRUE(boxes.texts().contains(QStringLiteral(
        "Do you really want to delete all found JPG files ?\rHit \"OK\", if you want to delete "
        "found all JPG files, else hit \"Cancel\"")));
    // All three are gone, including the read-only file.
    EXPECT_EQ(tree.files(QStringLiteral("a")), QStringList{"other.txt"});
    // The link target keeps its bytes, so link.jpg was removed as a link, not through its target.
    ASSERT_TRUE(tree.exists(QStringLiteral("outside/real.jpg")));
    EXPECT_EQ(tree.read(QStringLiteral("outside/real.jpg")), testsupport::TestJpeg::make(8, 8).bytes());
    EXPECT_EQ(form->ListView1->count(), 0);
    EXPECT_EQ(form->Label50->text(), QStringLiteral("0 jpg pictures found"));
    EXPECT_FALSE(form->Button23->isEnabled());
}

TEST_F(PictureDirectory, NoDeletionWhileTheWindowIsLockedForARun)
{
    tree.write(QStringLiteral("a/x.html"), "x");
    startIn(QStringLiteral("a"));
    // While the window is locked, neither delete handler asks anything or deletes any file.
    form->LockMainWindow();
    form->Button16Click();
    form->Button23Click();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_TRUE(tree.exists(QStringLiteral("a/x.html")));
}

TEST_F(PictureDirectory, DirectoryClickShowsTheThumbnailList)
{
    tree.mkdir(QStringLiteral("a/sub"));
    startIn(QStringLiteral("a"));
    form->thumbnail->hide();
    // Emitting itemClicked directly on the first entry runs the same handler a mouse click on the
    // sub directory would.
    emit form->DirectoryListBox1->itemClicked(form->DirectoryListBox1->item(0));
    EXPECT_FALSE(form->thumbnail->isHidden());
}
