// The directory-levels panel of the main window: its launchers, the level buttons and the paths
// they show.
#include "PictureFixture.h"

#include "generator/RunMessages.h"
#include "windows/TThumbnailerOpt.h"
#include "windows/controls/DirectoryLists.h"
#include "windows/controls/TWebBrowser.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// Fixture for the level tests. level(n) maps levels 1 to 3 onto RadioButton1 to RadioButton3, so
// level 1 is the chosen directory itself and each higher level is one parent further up. An n
// outside 1..3 fails in QList::at.
class LevelsPanel : public PictureFixture {
protected:
    QRadioButton* level(int n) const
    {
        return QList<QRadioButton*>{form->RadioButton1, form->RadioButton2, form->RadioButton3}.at(n - 1);
    }
};

// One row of the level table. pagesDir is relative to the temporary tree and keeps its trailing
// slash. subPath also ends in a slash, while subDir is the same path without it; both are empty at
// level 1.
struct LevelCase {
    const char* name;
    int level;
    const char* pagesDir;  // below the tree
    const char* subPath;
    const char* subDir;
    friend void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }
};

class LevelChoice : public LevelsPanel, public ::testing::WithParamInterface<LevelCase> {};

// Starting in Pics/Holiday/2004, Button28 opens the panel with the chosen directory at level 1.
// For example, clicking level 2 gives PagesDir Pics/Holiday/, PictureSubPath 2004/ and
// PictureSubDir 2004.
TEST_P(LevelChoice, ClickingALevelComputesAndShowsThePaths)
{
    const LevelCase& c = GetParam();
    startIn(QStringLiteral("Pics/Holiday/2004"));
    form->Button28->click();
    EXPECT_EQ(form->RadioButton1->text(), QStringLiteral("2004/"));
    EXPECT_EQ(form->RadioButton2->text(), QStringLiteral("Holiday/"));
    EXPECT_EQ(form->RadioButton3->text(), QStringLiteral("Pics/"));
    // Clearing the recorded file calls here keeps only what the level click writes. The check at
    // the end expects exactly one options save.
    files.calls.clear();
    level(c.level)->click();

    const QString pages = tree.path(QLatin1String(c.pagesDir));
    const options::DestinationPaths& paths = form->Levels.paths();
    EXPECT_EQ(paths.PagesDir, pages);
    EXPECT_EQ(paths.PictureSubPath, QLatin1String(c.subPath));
    EXPECT_EQ(paths.PictureSubDir, QLatin1String(c.subDir));
    EXPECT_EQ(paths.ThumbnailSubDir, QStringLiteral("thumbnails/"));
    for (QLabel* label : {form->Label24, form->Label34}) {
        EXPECT_EQ(label->text(), pages);
        EXPECT_EQ(label->toolTip(), pages);
    }
    // The thumbnail label joins the pages directory with the thumbnail name without its trailing
    // slash, while ThumbnailSubDir keeps it.
    EXPECT_EQ(form->Label26->text(), pages + QStringLiteral("thumbnails"));
    EXPECT_EQ(files.calls, QStringList{"save ztoptions.cfg"});
}

// Each higher level moves the pages directory one step up. The directory it leaves behind is added
// to the front of the picture sub path.
INSTANTIATE_TEST_SUITE_P(Cases, LevelChoice,
                         ::testing::Values(LevelCase{"One", 1, "Pics/Holiday/2004/", "", ""},
                                           LevelCase{"Two", 2, "Pics/Holiday/", "2004/", "2004"},
                                           LevelCase{"Three", 3, "Pics/", "Holiday/2004/",
                                                     "Holiday/2004"}));

// Every launcher must put Panel2 at the browser's position (136,26) and hide the thumbnail list,
// Panel1 and Panel3. Panel1 and Panel3 are shown again before each launcher, so each launcher is
// checked for hiding them itself. Button14 closes the panel and brings the thumbnails back.
TEST_F(LevelsPanel, EachLauncherOpensThePanelOverTheBrowserAndCloseBringsTheThumbnailsBack)
{
    startIn(QStringLiteral("a"));
    using Launcher = void (*)(windows::TForm1&);
    for (Launcher open : {Launcher([](windows::TForm1& f) { f.Button10Click(); }),
                          Launcher([](windows::TForm1& f) { f.Button28Click(); }),
                          Launcher([](windows::TForm1& f) { f.ToolButton3Click(); })}) {
        form->Panel1->show();
        form->Panel3->show();
        open(*form);
        EXPECT_EQ(form->Panel2->pos(), form->WebBrowser_V11->pos());
        EXPECT_EQ(form->Panel2->pos(), QPoint(136, 26));
        EXPECT_FALSE(form->Panel2->isHidden());
        for (QWidget* hidden : {form->thumbnail, form->Panel1, form->Panel3})
            EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
        form->Button14->click();
        EXPECT_TRUE(form->Panel2->isHidden());
        EXPECT_FALSE(form->thumbnail->isHidden());
    }
    // The last open goes through the button's click rather than calling the slot directly.
    form->ToolButton3->click();
    EXPECT_FALSE(form->Panel2->isHidden());
}

// Closing and reopening the panel on the same directory keeps level 3 checked. Visiting another
// directory and coming back resets the choice to level 1, so Label24 shows x/y/z/ again.
TEST_F(LevelsPanel, TheLevelStaysForTheSameDirectoryAndReturnsToOneForAnother)
{
    startIn(QStringLiteral("x/y/z"));
    tree.mkdir(QStringLiteral("other"));
    form->Button28Click();
    form->RadioButton3->click();
    form->Button14Click();
    form->Button28Click();
    EXPECT_TRUE(form->RadioButton3->isChecked());
    EXPECT_EQ(form->Levels.checkedLevel(), 3);

    form->DirectoryListBox1->setDirectory(tree.path(QStringLiteral("other")));
    form->DirectoryListBox1->setDirectory(tree.path(QStringLiteral("x/y/z")));
    form->Button28Click();
    EXPECT_TRUE(form->RadioButton1->isChecked());
    EXPECT_EQ(form->Label24->text(), tree.path(QStringLiteral("x/y/z/")));
}

// At the file-system root only one level exists. Level 1 shows "/" and stays checked but cannot be
// clicked, and the higher buttons are blank and disabled.
TEST_F(LevelsPanel, TheRootKeepsLevelOneCheckedButDisabled)
{
    start();
    ASSERT_TRUE(form->DirectoryListBox1->setDirectory(QStringLiteral("/")));
    form->Button28Click();
    EXPECT_EQ(form->RadioButton1->text(), QStringLiteral("/"));
    EXPECT_TRUE(form->RadioButton1->isChecked());
    EXPECT_FALSE(form->RadioButton1->isEnabled());
    for (QRadioButton* higher : {form->RadioButton2, form->RadioButton3}) {
        EXPECT_EQ(higher->text(), QString());
        EXPECT_FALSE(higher->isEnabled());
    }
    EXPECT_EQ(form->Label24->text(), QStringLiteral("/"));
}

// The warning label in Panel2 and the generator's refusal message must both name "/". The refusal
// must also contain the warning word for word. Neither may contain a backslash.
TEST_F(LevelsPanel, TheWarningAndTheRunsRefusalNameTheRootOfThisSystem)
{
    start();
    QStringList warnings;
    for (const QLabel* label : form->Panel2->findChildren<QLabel*>()) {
        if (label->text().contains(QStringLiteral("root directory")))
            warnings << label->text();
    }
    const QString refusal = generator::messages::rootDirectory(QStringLiteral("/"));
    EXPECT_EQ(warnings, QStringList{"It's not allowed to create pages in the root directory \"/\" !"});
    EXPECT_TRUE(refusal.contains(warnings.value(0))) << refusal.toStdString();
    for (const QString& text : {warnings.value(0), refusal})
        EXPECT_FALSE(text.contains(QLatin1Char('\\'))) << "no drive letters here";
}

// The button caption doubles the ampersand so Qt does not read it as a shortcut marker, but
// caption(2) and the sub path keep the name as written. Level 3 here is the tree's own directory.
TEST_F(LevelsPanel, ANameWithAnAmpersandIsShownAsWrittenAndCutByItsOwnLength)
{
    startIn(QStringLiteral("Tom & Jerry/pics"));
    form->Button28Click();
    EXPECT_EQ(form->RadioButton2->text(), QStringLiteral("Tom && Jerry/"));
    EXPECT_EQ(form->Levels.caption(2), QStringLiteral("Tom & Jerry/"));
    form->RadioButton3->click();
    EXPECT_EQ(form->Levels.paths().PictureSubPath, QStringLiteral("Tom & Jerry/pics/"));
    EXPECT_EQ(form->Label24->text(), tree.path());
}

// The thumbnail name is read from the thumbnail options when the paths are computed. An empty name
// then gives ThumbnailSubDir "/" rather than a default.
TEST_F(LevelsPanel, TheThumbnailDirectoryNameComesFromTheThumbnailOptions)
{
    startIn(QStringLiteral("a"));
    windows->ThumbnailerOpt->thumbdir->setText(QStringLiteral("small"));
    form->Button28Click();
    EXPECT_EQ(form->Label26->text(), tree.path(QStringLiteral("a/small")));
    EXPECT_EQ(form->Levels.paths().ThumbnailSubDir, QStringLiteral("small/"));
    windows->ThumbnailerOpt->thumbdir->setText(QString());
    form->RadioButton1->click();
    EXPECT_EQ(form->Levels.paths().ThumbnailSubDir, QStringLiteral("/"));
}
}  // namespace
