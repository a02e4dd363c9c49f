// Choosing the page template on the main window: its side files (description and needed-file
// list), its protocol, and showing it in the embedded or an outside browser.
#include "ProgramFixture.h"

#include "support/CaseName.h"
#include "support/LastItem.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedShell.h"
#include "windows/NameSortedList.h"
#include "windows/Tfilelistwindow.h"
#include "windows/controls/TLimitedMemo.h"
#include "windows/controls/TMyLed.h"
#include "windows/controls/TWebBrowser.h"
#include "windows/controls/TrectLabel.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QUrl>
#include <gtest/gtest.h>

namespace {
// Compared whole with its own wording and "\r" line breaks.
const QString kNoCommands = QStringLiteral(
    "You're selected template does not contain any commands !\rPlease select an other template "
    "and proceed !\rClick on the \"Show template protocol menue\" to control the analysis,\rand "
    "select a new template ! Thanks !");

class TemplateSelection : public ProgramFixture {
protected:
    void SetUp() override
    {
        // info.html is what the browser shows when no template is chosen, and descriptionempty.txt
        // is the description used when a template has none; boxes are cleared so only boxes raised
        // by each test count.
        start();
        tree.write(QStringLiteral("prog/info.html"), "<html>info</html>");
        tree.writeLines(QStringLiteral("prog/descriptionempty.txt"), {"No description yet"});
        boxes.clear();
    }

    // A template in the program's layouts directory.
    QString layout(const QString& name, const QStringList& lines = {"<p>$PIC$ <!--title--></p>"})
    {
        // The default line holds a picture command and a title tag, so the scan finds commands in
        // it.
        return tree.writeLines(QStringLiteral("prog/layouts/") + name, lines);
    }

    void choose(const QString& path)
    {
        // The answer is queued before Button4 opens the template dialog; an empty answer acts as
        // cancelling it.
        dialogs.answer({path});
        form->Button4Click();
    }

    QStringList shownNeededFiles() const { return windows::itemTexts(form->neededfiles); }

    // The browser's current source as a local path, for comparing with file paths.
    QString browserFile() const { return form->WebBrowser_V11->source().toLocalFile(); }

    testsupport::ScriptedFileDialogs dialogs;
    testsupport::ScriptedShell shell;
};

QList<QPushButton*> templateButtons(windows::TForm1* form)
{
    // The four buttons that are enabled only while a template is chosen.
    return {form->Button15, form->button11, form->Button9, form->Button21};
}
}  // namespace

TEST_F(TemplateSelection, ChoosingATemplateSetsItScansItAndShowsIt)
{
    // A name with two dots shows whole in the label and its tooltip.
    const QString path = layout(QStringLiteral("blue.page.html"));
    choose(path);

    ASSERT_EQ(dialogs.dialogs().size(), 1);
    EXPECT_EQ(dialogs.dialogs().front().filter, QStringLiteral("HTML (*.html *.htm *.HTML *.HTM)"));
    EXPECT_EQ(dialogs.dialogs().front().directory, tree.path(QStringLiteral("prog/layouts")));
    EXPECT_EQ(form->TemplateFile, path);
    EXPECT_EQ(form->Label6->text(), QStringLiteral("blue.page.html"));
    EXPECT_EQ(form->Label6->toolTip(), QStringLiteral("blue.page.html"));
    for (QPushButton* b : templateButtons(form))
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(browserFile(), path);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    const QStringList protocol = form->protocolmemo->toPlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(protocol.front(), QStringLiteral("Found commands in blue.page.html"));
    EXPECT_TRUE(protocol.contains(QStringLiteral("Found: <!--title-->")));
    // The scan turns on the indicator for each command found: the title tag is in the template, a
    // comment tag is not.
    EXPECT_TRUE(windows->filelistwindow->MyLed4->OnOff());   // title
    EXPECT_FALSE(windows->filelistwindow->MyLed1->OnOff());  // comment
    // The choice shows no panel: the protocol is there for "Show layout protocol".
    EXPECT_FALSE(form->Panel3->isVisibleTo(form));
}

// The template dialog's filter, matched with letter case as a desktop's own dialog (GTK)
// matches it: html files of either spelling are listed, nothing else.
struct ListedCase {
    const char* name;
    bool listed;
};

// Gives each parameter a readable name in gtest's output.
void PrintTo(const ListedCase& c, std::ostream* os) { *os << c.name; }

class TemplateDialogLists : public TemplateSelection, public testing::WithParamInterface<ListedCase> {};

TEST_P(TemplateDialogLists, HtmlFilesOfBothSpellingsAndNothingElse)
{
    // The dialog is cancelled; only the filter it was opened with matters.
    choose(QString());
    ASSERT_EQ(dialogs.dialogs().size(), 1);
    const QString filter = dialogs.dialogs().front().filter;
    // Takes the text after the first "(" and drops the closing ")", then splits on spaces: "HTML
    // (*.html *.htm *.HTML *.HTM)" yields four patterns.
    const qsizetype open = filter.indexOf(QLatin1Char('('));
    ASSERT_GE(open, 0) << qPrintable(filter);
    const QStringList patterns =
        filter.mid(open + 1).chopped(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool listed = false;
    for (const QString& pattern : patterns) {
        // wildcardToRegularExpression gives an anchored, case-sensitive pattern, so "x.html.bak"
        // does not match "*.html" and a file name must match one spelling exactly.
        const QRegularExpression withCase(QRegularExpression::wildcardToRegularExpression(pattern));
        listed = listed || withCase.match(QString::fromLatin1(GetParam().name)).hasMatch();
    }
    EXPECT_EQ(listed, GetParam().listed) << qPrintable(filter);
}

// "html" has no dot, so no "*.html"-style pattern matches it.
INSTANTIATE_TEST_SUITE_P(
    Names, TemplateDialogLists,
    testing::Values(ListedCase{"x.html", true}, ListedCase{"x.htm", true},
                    ListedCase{"X.HTML", true}, ListedCase{"X.HTM", true},
                    ListedCase{"x.txt", false}, ListedCase{"x.jpg", false},
                    ListedCase{"x.html.bak", false}, ListedCase{"x.shtml.txt", false},
                    ListedCase{"html", false}),
    testsupport::CaseName());

// A template without commands raises the error box yet stays chosen; the protocol button then
// shows the protocol panel with a count of 0 and no box.
TEST_F(TemplateSelection, ATemplateWithoutCommandsStaysChosenAfterItsErrorBox)
{
    const QString path = layout(QStringLiteral("plain.html"), {"<p>nothing</p>"});
    choose(path);
    ASSERT_EQ(boxes.texts(), QStringList{kNoCommands});
    EXPECT_EQ(boxes.captions(), QStringList{"ERROR"});
    EXPECT_EQ(form->TemplateFile, path);

    boxes.clear();
    form->Button15Click();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_TRUE(form->Panel3->isVisibleTo(form));
    const QString protocol = form->protocolmemo->toPlainText();
    EXPECT_FALSE(protocol.contains(QStringLiteral("Command ")));
    EXPECT_TRUE(protocol.contains(QStringLiteral("Total found commands: 0")));
}

// Cancelling the dialog after a choice drops the template: its buttons are disabled, the label
// shows the placeholder while its tooltip keeps the last name, every panel is hidden and the
// browser goes back to info.html.
TEST_F(TemplateSelection, CancellingDropsTheChosenTemplate)
{
    choose(layout(QStringLiteral("blue.html")));
    form->button11Click();
    ASSERT_TRUE(form->Panel1->isVisibleTo(form));
    choose(QString());

    EXPECT_TRUE(form->TemplateFile.isEmpty());
    for (QPushButton* b : templateButtons(form))
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(form->Label6->text(), QStringLiteral("None template selected"));
    EXPECT_EQ(form->Label6->toolTip(), QStringLiteral("blue.html"));
    for (QWidget* panel : {form->Panel1, form->Panel2, form->Panel3})
        EXPECT_FALSE(panel->isVisibleTo(form)) << panel->objectName().toStdString();
    EXPECT_EQ(browserFile(), tree.path(QStringLiteral("prog/info.html")));

    boxes.clear();
    // With no template the description button only reports, and the panel stays closed.
    form->button11Click();
    EXPECT_EQ(boxes.texts(),
              QStringList{"There's no template info.\rPlease select a page template !\rSelect one of "
                          "the examples or select an other html page;\rthat you've created before."});
    EXPECT_FALSE(form->Panel1->isVisibleTo(form));
}

namespace {
struct SideFileCase {
    const char* name;
    const char* description;  // nullptr: no ".txt"
    QStringList nef;          // empty with hasNef: a 0-byte ".nef"
    bool hasNef;
    bool fallbackExists;
    QString memo;
    QStringList list;
    bool indicator;
    friend void PrintTo(const SideFileCase& c, std::ostream* os) { *os << c.name; }
};

class MenuSideFiles : public TemplateSelection, public ::testing::WithParamInterface<SideFileCase> {};
}  // namespace

TEST_P(MenuSideFiles, LoadTheDescriptionAndNeededFilesAndShowTheIndicatorOnlyForNeededFiles)
{
    const SideFileCase& c = GetParam();
    // Side files replace only the last extension: "blue.page.html" has "blue.page.txt" and
    // "blue.page.nef".
    const QString path = layout(QStringLiteral("blue.page.html"), {"$PIC$"});
    if (c.description)
        tree.writeLines(QStringLiteral("prog/layouts/blue.page.txt"), {QLatin1String(c.description)});
    if (c.hasNef)
        tree.writeLines(QStringLiteral("prog/layouts/blue.page.nef"), c.nef);
    if (!c.fallbackExists)
        QFile::remove(tree.path(QStringLiteral("prog/descriptionempty.txt")));
    dialogs.answer({path});
    // The menu item loads the side files; Button4 alone does not (see the next test).
    form->Selectpagetemplate1Click();
    EXPECT_EQ(form->Memo1->toPlainText(), c.memo);
    EXPECT_EQ(shownNeededFiles(), c.list);
    EXPECT_EQ(form->neededfilesindicator->isVisibleTo(form), c.indicator);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuSideFiles,
    ::testing::Values(
        SideFileCase{"BothSideFiles", "A blue page", {"b.css", "A.gif"}, true, true, "A blue page", {"A.gif", "b.css"}, true},
        SideFileCase{"NoDescription", nullptr, {"x.css"}, true, true, "No description yet", {"x.css"}, true},
        SideFileCase{"NothingToRead", nullptr, {}, false, false, "", {}, false},
        SideFileCase{"EmptyNeededFileList", "d", {}, true, true, "d", {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TemplateSelection, TheButtonAloneLeavesTheSideFilesAndTheIndicatorAsTheyWere)
{
    const QString first = layout(QStringLiteral("first.html"));
    tree.writeLines(QStringLiteral("prog/layouts/first.nef"), {"a.gif"});
    dialogs.answer({first});
    form->Selectpagetemplate1Click();
    ASSERT_TRUE(form->neededfilesindicator->isVisibleTo(form));

    // Choosing a second template through Button4 leaves the first template's needed files and
    // indicator in place.
    choose(layout(QStringLiteral("second.html")));
    EXPECT_TRUE(form->neededfilesindicator->isVisibleTo(form));
    EXPECT_EQ(shownNeededFiles(), QStringList{"a.gif"});
}

// The current directory is switched to one that holds such stray files, so reading them would show
// in the memo or list; it is restored before any check can fail.
TEST_F(TemplateSelection, WithoutATemplateNoSideFileIsReadFromTheWorkingDirectory)
{
    // Side files of an empty template name would be ".txt" and ".nef" of the working directory.
    const QString work = tree.mkdir(QStringLiteral("work"));
    tree.writeLines(QStringLiteral("work/.txt"), {"stray text"});
    tree.writeLines(QStringLiteral("work/.nef"), {"stray.gif"});
    const QString before = QDir::currentPath();
    QDir::setCurrent(work);
    dialogs.answer({QString()});
    form->Selectpagetemplate1Click();
    QDir::setCurrent(before);

    EXPECT_EQ(form->Memo1->toPlainText(), QStringLiteral("No description yet"));
    EXPECT_EQ(form->neededfiles->count(), 0);
    EXPECT_FALSE(form->neededfilesindicator->isVisibleTo(form));
}

TEST_F(TemplateSelection, TheDescriptionIsSavedWithCrLfOrClosedUnsaved)
{
    choose(layout(QStringLiteral("blue.page.html")));
    form->button11Click();
    ASSERT_TRUE(form->Panel1->isVisibleTo(form));
    // The description panel opens at the browser's place, covering it.
    EXPECT_EQ(form->Panel1->pos(), form->WebBrowser_V11->pos());

    form->Memo1->setPlainText(QStringLiteral("first\nsecond"));
    // Button12 closes the panel without writing; Button13 writes the memo with CRLF line ends, a
    // final one included, and closes it.
    form->Button12Click();
    EXPECT_FALSE(form->Panel1->isVisibleTo(form));
    EXPECT_FALSE(tree.exists(QStringLiteral("prog/layouts/blue.page.txt")));

    form->button11Click();
    form->Memo1->setPlainText(QStringLiteral("first\nsecond"));
    form->Button13Click();
    EXPECT_FALSE(form->Panel1->isVisibleTo(form));
    ASSERT_TRUE(tree.exists(QStringLiteral("prog/layouts/blue.page.txt")));
    EXPECT_EQ(tree.read(QStringLiteral("prog/layouts/blue.page.txt")), QByteArray("first\r\nsecond\r\n"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

namespace {
struct OwnSideFileCase {
    const char* name;
    QPushButton* windows::TForm1::*edit;  // the button that writes the side file
    friend void PrintTo(const OwnSideFileCase& c, std::ostream* os) { *os << c.name; }
};

class TemplateIsItsOwnSideFile : public TemplateSelection,
                                 public ::testing::WithParamInterface<OwnSideFileCase> {};
}  // namespace

TEST_P(TemplateIsItsOwnSideFile, IsNeverWrittenOver)
{
    // Test names use "_" for the dot; the template is named so that its own side file has the same
    // path as the template itself.
    const QString name = QString::fromLatin1(GetParam().name).replace(QLatin1Char('_'), QLatin1Char('.'));
    const QString path = layout(name, {"<p>$PIC$</p>"});
    choose(path);
    form->button11Click();
    boxes.clear();
    (form->*GetParam().edit)->click();
    // The template's bytes stay as written, the ERROR box names its path, and the panel stays
    // open.
    EXPECT_EQ(tree.read(QStringLiteral("prog/layouts/") + name),
              QByteArray("<p>$PIC$</p>\r\n"));
    ASSERT_FALSE(boxes.boxes().isEmpty());
    EXPECT_EQ(testsupport::lastOf(boxes.boxes()).caption, QStringLiteral("ERROR"));
    EXPECT_TRUE(testsupport::lastOf(boxes.boxes()).text.contains(path));
    EXPECT_TRUE(form->Panel1->isVisibleTo(form)) << "the panel stays as if nothing was saved";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateIsItsOwnSideFile,
    ::testing::Values(OwnSideFileCase{"notes_txt", &windows::TForm1::Button13},
                      OwnSideFileCase{"files_nef", &windows::TForm1::Button20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TemplateSelection, AFailedWriteIsReportedAndTheEditedTextStays)
{
    choose(layout(QStringLiteral("blue.html")));
    // A directory where the description belongs: no file can take its place.
    tree.mkdir(QStringLiteral("prog/layouts/blue.txt"));
    tree.mkdir(QStringLiteral("prog/layouts/blue.nef"));
    form->button11Click();
    form->Memo1->setPlainText(QStringLiteral("kept"));
    form->Button13Click();
    const QString txt = tree.path(QStringLiteral("prog/layouts/blue.txt"));
    ASSERT_EQ(boxes.captions(), QStringList{"ERROR"});
    EXPECT_TRUE(boxes.texts().front().contains(txt));
    EXPECT_TRUE(form->Panel1->isVisibleTo(form));
    EXPECT_EQ(form->Memo1->toPlainText(), QStringLiteral("kept"));

    boxes.clear();
    dialogs.answer({layout(QStringLiteral("a.gif"))});
    // Adding a file must report the failed write of the ".nef" by its path; the shown list still
    // gains "a.gif".
    form->Button18Click();
    ASSERT_EQ(boxes.captions(), QStringList{"ERROR"});
    EXPECT_TRUE(boxes.texts().front().contains(tree.path(QStringLiteral("prog/layouts/blue.nef"))));
    EXPECT_EQ(shownNeededFiles(), QStringList{"a.gif"});
}

TEST_F(TemplateSelection, NeededFilesComeFromTheTemplateDirectorySortedWithoutRegardToCase)
{
    const QString path = layout(QStringLiteral("blue.html"));
    choose(path);
    // Each click adds one file; the duplicate "b.gif" is kept.
    for (const char* name : {"b.gif", "A.jpg", "b.gif", "_x.css"}) {
        dialogs.answer({layout(QLatin1String(name))});
        form->Button18Click();
    }
    // "_x.css" sorts last: comparing upper-cased text puts "_" (0x5F) after every letter ("Z" is
    // 0x5A).
    const QStringList expected = {"A.jpg", "b.gif", "b.gif", "_x.css"};
    EXPECT_EQ(shownNeededFiles(), expected);
    EXPECT_EQ(tree.read(QStringLiteral("prog/layouts/blue.nef")), QByteArray("A.jpg\r\nb.gif\r\nb.gif\r\n_x.css\r\n"));
    const platform::FileDialogRequest request = testsupport::lastOf(dialogs.dialogs());
    EXPECT_EQ(request.title, QStringLiteral("Add files to the list of needed files"));
    EXPECT_EQ(request.directory, tree.path(QStringLiteral("prog/layouts")));
    EXPECT_TRUE(boxes.boxes().isEmpty());

    // From another directory: refused, list and file unchanged.
    dialogs.answer({tree.writeLines(QStringLiteral("elsewhere/c.gif"), {"x"})});
    form->Button18Click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().front().text,
              QStringLiteral("It's not allowed to select an other directory as\rthe source directory "
                             "of your selected layout !"));
    EXPECT_EQ(boxes.boxes().front().caption, QStringLiteral("Problem"));
    EXPECT_EQ(boxes.boxes().front().flags, unsigned(platform::MB_OK | platform::MB_ICONERROR));
    EXPECT_EQ(shownNeededFiles(), expected);

    // Remove: nothing without a mark; the marked one otherwise.
    form->neededfiles->clearSelection();
    form->Button19Click();
    EXPECT_EQ(shownNeededFiles(), expected);
    form->neededfiles->item(0)->setSelected(true);
    form->Button19Click();
    EXPECT_EQ(tree.read(QStringLiteral("prog/layouts/blue.nef")), QByteArray("b.gif\r\nb.gif\r\n_x.css\r\n"));
}

TEST_F(TemplateSelection, ClearingTheListAsksFirst)
{
    choose(layout(QStringLiteral("blue.html")));
    tree.writeLines(QStringLiteral("prog/layouts/blue.nef"), {"a.gif"});
    form->button11Click();
    // Cancel keeps the list; OK then empties it and leaves the ".nef" in place with 0 bytes.
    boxes.answer({platform::IDCANCEL});
    form->Button20Click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().front().text,
              QStringLiteral("Do you really want to clear the list of the needed files ?\rIf not, "
                             "click on CANCEL."));
    EXPECT_EQ(boxes.boxes().front().caption, QStringLiteral("info"));
    EXPECT_EQ(boxes.boxes().front().flags, unsigned(platform::MB_OKCANCEL));
    EXPECT_EQ(shownNeededFiles(), QStringList{"a.gif"});

    boxes.answer({platform::IDOK});
    form->Button20Click();
    EXPECT_EQ(form->neededfiles->count(), 0);
    ASSERT_TRUE(tree.exists(QStringLiteral("prog/layouts/blue.nef")));
    EXPECT_EQ(tree.read(QStringLiteral("prog/layouts/blue.nef")), QByteArray());
}

TEST_F(TemplateSelection, TheProtocolPanelNeedsATemplateAndCoversTheBrowser)
{
    // Without a template the protocol button only reports, showing no panel and leaving the
    // thumbnail hidden.
    form->Button15Click();
    EXPECT_EQ(boxes.texts(),
              QStringList{"There's no template protocol.\rPlease select a page template !"});
    EXPECT_FALSE(form->thumbnail->isVisibleTo(form));
    for (QWidget* panel : {form->Panel1, form->Panel2, form->Panel3})
        EXPECT_FALSE(panel->isVisibleTo(form));

    choose(layout(QStringLiteral("blue.html")));
    form->button11Click();
    // The menu item closes the description panel, shows the protocol panel at the browser's place
    // and leaves Button3 enabled; BitBtn2 closes it again.
    form->Showlayoutprotocol1Click();
    EXPECT_FALSE(form->Panel1->isVisibleTo(form));
    EXPECT_TRUE(form->Panel3->isVisibleTo(form));
    EXPECT_EQ(form->Panel3->pos(), form->WebBrowser_V11->pos());
    EXPECT_TRUE(form->Button3->isEnabled());
    form->BitBtn2Click();
    EXPECT_FALSE(form->Panel3->isVisibleTo(form));
}

TEST_F(TemplateSelection, NoScanWhileARunUsesTheTemplateBuffer)
{
    choose(layout(QStringLiteral("blue.html")));
    const QString protocol = form->protocolmemo->toPlainText();
    form->Generator.buffer.setLines({"the page being made"});
    // While a run is active the protocol button must neither rescan into the generator's buffer
    // nor change the protocol text.
    form->Generator.RunActive = true;
    form->Button15Click();
    form->Generator.RunActive = false;
    EXPECT_EQ(form->Generator.buffer.lines(), QStringList{"the page being made"});
    EXPECT_EQ(form->protocolmemo->toPlainText(), protocol);
}

TEST_F(TemplateSelection, ShowLayoutNavigatesOnlyWithATemplate)
{
    form->WebBrowser_V11->Navigate(tree.path(QStringLiteral("prog/info.html")));
    // Without a template the button leaves the browser on the page it showed.
    form->Button21Click();
    EXPECT_FALSE(form->thumbnail->isVisibleTo(form));
    EXPECT_EQ(browserFile(), tree.path(QStringLiteral("prog/info.html")));

    const QString path = layout(QStringLiteral("blue.html"));
    choose(path);
    form->Button15Click();
    form->WebBrowser_V11->Navigate(tree.path(QStringLiteral("prog/info.html")));
    // Showing the layout hides the protocol panel and navigates the browser to the template.
    form->Showlayout1Click();
    EXPECT_FALSE(form->Panel3->isVisibleTo(form));
    EXPECT_EQ(browserFile(), path);
}

TEST_F(TemplateSelection, TheFullLayoutOpensInTheChosenBrowser)
{
    form->Button9Click();
    EXPECT_EQ(boxes.texts(), QStringList{"There's no template to show !"});

    const QString path = layout(QStringLiteral("blue.html"));
    choose(path);
    boxes.clear();
    // With the "none" choice no program is started and the user is asked to pick a browser.
    form->none->setChecked(true);
    form->Button9Click();
    EXPECT_EQ(boxes.texts(), QStringList{"Please select a browser."});
    EXPECT_EQ(boxes.captions(), QStringList{"ERROR"});
    EXPECT_TRUE(shell.requests().isEmpty());

    form->netscape->setChecked(true);
    // The menu item starts the program named for the checked radio button, with the template's
    // path as its only argument.
    form->Showfulllayoutindefaultbrowser1Click();
    ASSERT_EQ(shell.requests().size(), 1);
    EXPECT_EQ(shell.requests().front().file, QStringLiteral("netscape"));
    EXPECT_EQ(shell.requests().front().arguments, QStringList{path});
}
