// The destination-directory window: the order and content of its directory list, entering
// entries, creating directories, and what "Close" hands to the main and the copy window.
#include "ProgramFixture.h"
#include "WhenShown.h"

#include "windows/Tcopywin.h"
#include "windows/Tdestinationwin.h"
#include "windows/controls/DirectoryLists.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QLayout>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// Tests drive the destination-directory window of a full program built by ProgramFixture, starting
// each test in an empty directory "d". doubleClick() selects exactly one entry and calls the
// double-click handler. createDirectory() opens the name edit with Button1Click and confirms it
// with Return. The sort key CompareDirectoryKeys is tested on its own. The start test builds its
// own ProgramWindows from a temporary current directory, and a final test checks where Label49
// sits on a bare TForm1.
class DestinationWindow : public ProgramFixture {
protected:
    void SetUp() override
    {
        start();
        destination = windows->destinationwin.get();
        tree.mkdir(QStringLiteral("d"));
        base = tree.path(QStringLiteral("d"));
        // The assert makes every later path rely on base being the shown directory.
        ASSERT_TRUE(destination->DirectoryListBox->setDirectory(base));
    }

    void doubleClick(const QString& entry)
    {
        // The list allows extended selection and the handler reads the selection, so earlier picks
        // are cleared to leave exactly one.
        destination->ListView->clearSelection();
        const QList<QListWidgetItem*> found = destination->ListView->findItems(entry, Qt::MatchExactly);
        // A failed ASSERT in this helper returns only from the helper; the test goes on.
        ASSERT_EQ(found.size(), 1) << entry.toStdString();
        found.first()->setSelected(true);
        destination->ListViewDblClick();
    }

    void createDirectory(const QString& name)
    {
        destination->Button1Click();
        destination->neuesverz->setText(name);
        // Return in the name edit confirms the name; no button is pressed.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(destination->neuesverz, &enter);
    }

    windows::Tdestinationwin* destination = nullptr;
    QString base;
};

TEST(DirectoryKeyOrder, UnderscoreThenPunctuationThenDigitsThenLettersLowerCaseFirst)
{
    // Each row in ascending order.
    const QStringList rows[] = {
        {"__c", "_.", "_A", "_b", ".."},
        {"_", "a", "b"},
        {"-", "1", "a"},
        {"a", "A", "ab"},
        {"a1", "ab"},
        {"abc", "aBc", "ABC"},
        {"z", "\u00e4"},
    };
    for (const QStringList& row : rows) {
        for (int i = 0; i + 1 < row.size(); ++i) {
            // Each adjacent pair is checked in both directions, so the comparison is antisymmetric
            // on these rows.
            EXPECT_LT(windows::CompareDirectoryKeys(row[i], row[i + 1]), 0)
                << row[i].toStdString() << " before " << row[i + 1].toStdString();
            EXPECT_GT(windows::CompareDirectoryKeys(row[i + 1], row[i]), 0);
        }
    }
    EXPECT_EQ(windows::CompareDirectoryKeys(QStringLiteral("Same"), QStringLiteral("Same")), 0);
}

TEST_F(DestinationWindow, ListsEveryDirectoryWithDotAndDotDotInOrderAndNoFiles)
{
    for (const char* name : {"b", "A", "_c", ".hidden"})
        tree.mkdir(QStringLiteral("d/") + QLatin1String(name));
    tree.write(QStringLiteral("d/file.jpg"), "x");
    destination->FormShow();
    // Hidden directories are listed, "." sorts in among the names while ".." ends the list, and
    // the file shows only in FileListBox1.
    EXPECT_EQ(destination->directoryItems(),
              (QStringList{"_c", ".", ".hidden", "A", "b", ".."}));
    EXPECT_EQ(destination->FileListBox1->Items(), QStringList{"file.jpg"});
    EXPECT_EQ(destination->ListView->selectionMode(), QAbstractItemView::ExtendedSelection);
}

TEST_F(DestinationWindow, TheRootListsNeitherDotNorDotDot)
{
    destination->FillDirectoryList(QStringLiteral("/"));
    const QStringList items = destination->directoryItems();
    EXPECT_FALSE(items.contains(QStringLiteral(".")));
    EXPECT_FALSE(items.contains(QStringLiteral("..")));
    // Expects a "tmp" entry in the root, as on the usual Unix layout.
    EXPECT_TRUE(items.contains(QStringLiteral("tmp")));
}

TEST_F(DestinationWindow, DoubleClickEntersDirectoriesAndNamesWhatItCannotEnter)
{
    tree.mkdir(QStringLiteral("d/sub"));
    destination->FillDirectoryList(base);
    doubleClick(QStringLiteral("sub"));
    EXPECT_EQ(destination->DirectoryListBox->Directory(), tree.path(QStringLiteral("d/sub")));
    // An empty directory lists only "." and "..", and the caption reads "Directory".
    EXPECT_EQ(destination->directoryItems(), (QStringList{".", ".."}));
    EXPECT_EQ(destination->Panel1Caption->text(), QStringLiteral("Directory"));
    doubleClick(QStringLiteral("."));
    EXPECT_EQ(destination->DirectoryListBox->Directory(), tree.path(QStringLiteral("d/sub")));
    doubleClick(QStringLiteral(".."));
    EXPECT_EQ(destination->DirectoryListBox->Directory(), base);
    // Removed after the list was filled: named, and no move.
    tree.mkdir(QStringLiteral("d/gone"));
    destination->FillDirectoryList(base);
    // The entry is removed after the list was filled, so the double-click must cope with a stale
    // entry.
    QDir(tree.path(QStringLiteral("d/gone"))).removeRecursively();
    doubleClick(QStringLiteral("gone"));
    // The caption names the entry it could not enter, and the directory stays.
    EXPECT_EQ(destination->Panel1Caption->text(), QStringLiteral("gone"));
    EXPECT_EQ(destination->DirectoryListBox->Directory(), base);
}

TEST_F(DestinationWindow, CreatingADirectoryMovesIntoItAndKeepsTheName)
{
    destination->Button1Click();
    EXPECT_FALSE(destination->neuesverz->isHidden());
    // Confirming an empty name hides the edit and creates nothing.
    createDirectory(QString());
    EXPECT_TRUE(destination->neuesverz->isHidden());
    EXPECT_TRUE(QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());

    createDirectory(QStringLiteral("new"));
    EXPECT_TRUE(QFileInfo(tree.path(QStringLiteral("d/new"))).isDir());
    EXPECT_EQ(destination->DirectoryListBox->Directory(), tree.path(QStringLiteral("d/new")));
    EXPECT_EQ(destination->directoryItems(), (QStringList{".", ".."}));
    EXPECT_TRUE(destination->neuesverz->isHidden());
    // The edit is hidden but keeps "new", so the name is still there the next time it is opened.
    EXPECT_EQ(destination->neuesverz->text(), QStringLiteral("new"));

    // Again where it exists: nothing is reported and the list stays.
    ASSERT_TRUE(destination->DirectoryListBox->setDirectory(base));
    // The name already exists at base: nothing is reported and there is no move.
    createDirectory(QStringLiteral("new"));
    EXPECT_EQ(destination->DirectoryListBox->Directory(), base);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(DestinationWindow, NamesThatLeadOutOfTheDirectoryAreRefused)
{
    // Each of these would lead out of base or back into it.
    for (const QString& name : {QStringLiteral("../evil"), QStringLiteral("a/b"), QStringLiteral(".."),
                                QStringLiteral(".")}) {
        boxes.clear();
        createDirectory(name);
        EXPECT_EQ(boxes.captions(), QStringList{"ERROR"}) << name.toStdString();
        EXPECT_TRUE(destination->neuesverz->isHidden());
        EXPECT_EQ(destination->DirectoryListBox->Directory(), base);
    }
    // Nothing at all was made in base, hidden entries included, and "../evil" did not reach the
    // tree root.
    EXPECT_TRUE(QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    EXPECT_FALSE(tree.exists(QStringLiteral("evil")));
    // The refusal names what is refused, and nothing that is not.
    EXPECT_TRUE(boxes.texts().value(0).endsWith(
        QStringLiteral("A directory name may not hold \"/\", and it may not be \".\" or \"..\".")))
        << boxes.texts().value(0).toStdString();
    EXPECT_FALSE(boxes.texts().value(0).contains(QLatin1Char('\\')));

    // Only "/" separates directories here: a backslash is a character of the new name.
    boxes.clear();
    // A backslash is an ordinary character of the name, so a directory literally named "a\b" is
    // made.
    createDirectory(QStringLiteral("a\\b"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_TRUE(QFileInfo(tree.path(QStringLiteral("d/a\\b"))).isDir());
}

TEST_F(DestinationWindow, EnterInTheNameAndEscapeDoNotCloseItAndCloseHandsOnTheDirectory)
{
    // The trailing "/" is given on purpose; the handed-on path must lose it.
    const QString chosen = tree.mkdir(QStringLiteral("d/chosen/"));
    int result = -1;
    bool openAfterKeys = false;
    // ToolButton1 opens this window modally, so these steps run inside its loop. Return in the
    // name edit and Escape must both leave it open.
    QTimer::singleShot(0, destination, [&] {
        createDirectory(QStringLiteral("made"));
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(destination, &esc);
        openAfterKeys = destination->isVisible();
        // The directory is set to chosen after "made" was entered, so chosen is what Close hands
        // on.
        destination->DirectoryListBox->setDirectory(chosen);
        destination->Button2->click();
    });
    form->ToolButton1->click();
    result = destination->result();
    EXPECT_TRUE(openAfterKeys);
    EXPECT_EQ(result, 1);
    const QString expected = tree.path(QStringLiteral("d/chosen"));  // no trailing "/"
    // Close hands the path on, without the trailing "/", to the form's DestinationDir, to
    // Label48's text and tooltip, and to the copy window's Label3.
    EXPECT_EQ(form->DestinationDir, expected);
    EXPECT_EQ(form->Label48->text(), expected);
    EXPECT_EQ(form->Label48->toolTip(), expected);
    EXPECT_EQ(windows->copywin->Label3->text(), expected);
    EXPECT_EQ(windows->copywin->Label3->toolTip(), expected);
}

TEST_F(DestinationWindow, ACloseRequestHandsOnTheDirectoryAsCloseDoes)
{
    // No close box of its own, but a window manager may draw one (or send Alt+F4).
    const QString chosen = tree.mkdir(QStringLiteral("d/chosen/"));
    WhenShown act(destination, [&] {
        destination->DirectoryListBox->setDirectory(chosen);
        // A close request, not Button2, must still count as Close.
        destination->close();
    });
    form->ToolButton1->click();
    EXPECT_FALSE(destination->isVisible());
    EXPECT_EQ(destination->result(), 1);
    EXPECT_EQ(form->DestinationDir, tree.path(QStringLiteral("d/chosen")));
    EXPECT_EQ(windows->copywin->Label3->text(), form->DestinationDir);
}

TEST_F(DestinationWindow, ShowingReadsTheDirectoryAgain)
{
    // The list is filled before "later" and "later.txt" exist.
    destination->FillDirectoryList(base);
    tree.mkdir(QStringLiteral("d/later"));
    tree.write(QStringLiteral("d/later.txt"), "x");
    QStringList shown;
    QStringList files;
    QTimer::singleShot(0, destination, [&] {
        shown = destination->directoryItems();
        files = destination->FileListBox1->Items();
        destination->Button2Click();
    });
    // Showing the window reads the directory again, so both new entries appear in it.
    destination->exec();
    EXPECT_TRUE(shown.contains(QStringLiteral("later")));
    EXPECT_EQ(files, QStringList{"later.txt"});
}

TEST(DestinationWindowStart, TheDestinationIsTheStartDirectoryAndTheMainWindowShowsIt)
{
    testsupport::TempTree tree;
    testsupport::ScriptedMessageBoxes boxes;
    platform::setProgramDir(tree.path(QStringLiteral("prog")));
    const QString previous = QDir::currentPath();
    // The current directory is set before the windows are built, since the program takes its start
    // destination from it.
    ASSERT_TRUE(QDir::setCurrent(tree.mkdir(QStringLiteral("start"))));
    {
        // Built in an inner scope so the windows are destroyed before the current and program
        // directories are restored below.
        windows::ProgramWindows program;
        const QString start = tree.path(QStringLiteral("start"));
        EXPECT_EQ(program.destinationwin->DirectoryListBox->Directory(), start);
        EXPECT_EQ(program.Form1->DestinationDir, start);
        EXPECT_EQ(program.Form1->Label48->text(), start);
        EXPECT_EQ(program.Form1->Label48->toolTip(), start);
        EXPECT_EQ(program.destinationwin->size(), QSize(554, 453));
        EXPECT_EQ(program.destinationwin->windowTitle(),
                  QStringLiteral("Select your destination directory for the pictures"));
    }
    // Restoring the current directory and clearing the program dir keep later tests unaffected.
    QDir::setCurrent(previous);
    platform::setProgramDir(QString());
}
}  // namespace

// Label49 says that the path in Label48 is where the copy goes, not the picture directory: it
// stands over it, right of the tool buttons, and is read whole.
TEST(DestinationCaption, NamesTheCopyDestinationOverItsPath)
{
    windows::TForm1 form;
    EXPECT_EQ(form.Label49->text(), QStringLiteral("Destination directory: (for the copy of the pictures)"));
    EXPECT_TRUE(form.Label49->isVisibleTo(&form));
    EXPECT_EQ(form.Label49->parentWidget(), form.Label48->parentWidget());
    EXPECT_EQ(form.Label49->x(), form.Label48->x());
    EXPECT_LE(form.Label49->geometry().bottom(), form.Label48->y());
    form.ToolBar1->layout()->activate();  // places the tool buttons as showing would
    // The tool button's geometry is relative to the tool bar. Translating it by the tool bar's
    // position gives the coordinates of the tool bar's parent.
    const QRect lastTool = form.ToolButton5->geometry().translated(form.ToolBar1->pos());
    EXPECT_GT(form.Label49->x(), lastTool.right());
    // The whole text fits in the label's width, so none of it is cut off.
    EXPECT_LE(form.Label49->fontMetrics().horizontalAdvance(form.Label49->text()), form.Label49->width());
}
