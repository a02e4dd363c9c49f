// The template's needed-file list and its copy into the pages directory: the questions and
// reports by their exact texts, and what is left on disk, including names that try to lead out.
#include "generator/NeededFiles.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TempTree.h"

#include <QFile>
#include <gtest/gtest.h>

using generator::CopyNeededFiles;
using generator::OverwriteQuestion;
using testsupport::ScriptedMessageBoxes;
using testsupport::TempTree;

namespace {
// Each test gets the template layout/blue.html in its own temporary tree and an empty pages
// directory. The template's directory is the source of every listed name, and boxes_ records the
// message boxes and supplies the answers queued with answer().
class NeededFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        template_ = tree_.write("layout/blue.html", "<html>$PIC$</html>");
        pages_ = tree_.mkdir("pages");
    }

    // Writes a file beside the template, that is, into the source directory, and returns its path.
    QString layoutFile(const QString& name, const QByteArray& bytes) { return tree_.write("layout/" + name, bytes); }
    // Builds the exact overwrite question. Its lines are joined by a bare "\r", and lastWord is
    // the button that keeps the old file: "NO" in a yes/no box and "CANCEL" in an ok/cancel box.
    QString questionFor(const QString& target, const char* lastWord) const
    {
        return "The file\r" + target + "\ris already existing !\r\rDo you want to overwrite it ? If not, click on \""
            + lastWord + "\".";
    }

    TempTree tree_;
    QString template_, pages_;
    ScriptedMessageBoxes boxes_;
};
}  // namespace

TEST_F(NeededFiles, CopiesEveryListedFileWithoutAskingWhenNoneIsThere)
{
    layoutFile("A.gif", "GIF89a\x01\x02");
    layoutFile("b.css", "body{}");
    CopyNeededFiles({"A.gif", "b.css"}, template_, pages_);
    EXPECT_EQ(tree_.read("pages/A.gif"), QByteArray("GIF89a\x01\x02"));
    EXPECT_EQ(tree_.read("pages/b.css"), QByteArray("body{}"));
    // Nothing existed in pages, so not even the overwrite question may appear.
    EXPECT_TRUE(boxes_.boxes().isEmpty());
}

TEST_F(NeededFiles, AnExistingFileIsReplacedOnlyWhenTheUserAgrees)
{
    // One row per answer to the overwrite question: the OverwriteQuestion chosen, the button
    // pressed, the word the text must name, the box flags expected and whether b.css ends up with
    // the new bytes.
    struct Case {
        OverwriteQuestion question;
        int answer;
        const char* lastWord;
        unsigned buttons;
        bool replaced;
    };
    const Case cases[] = {
        {OverwriteQuestion::YesNo, platform::IDYES, "NO", platform::MB_YESNO, true},
        {OverwriteQuestion::YesNo, platform::IDNO, "NO", platform::MB_YESNO, false},
        {OverwriteQuestion::OkCancel, platform::IDOK, "CANCEL", platform::MB_OKCANCEL, true},
        {OverwriteQuestion::OkCancel, platform::IDCANCEL, "CANCEL", platform::MB_OKCANCEL, false},
    };
    layoutFile("b.css", "new");
    layoutFile("c.css", "next");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Each case records into its own ScriptedMessageBoxes, so the check for exactly one box
        // sees nothing from earlier cases.
        ScriptedMessageBoxes boxes;
        boxes.answer({c.answer});
        // Every case starts alike: an old b.css that raises the question and no c.css, so c.css is
        // copied without asking and only one box appears.
        tree_.write("pages/b.css", "old");
        QFile::remove(pages_ + "c.css");
        CopyNeededFiles({"b.css", "c.css"}, template_, pages_, c.question);
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.texts().first(), questionFor(pages_ + "b.css", c.lastWord));
        EXPECT_EQ(boxes.captions().first(), "info");
        EXPECT_EQ(boxes.boxes().first().flags, c.buttons);
        EXPECT_EQ(tree_.read("pages/b.css"), c.replaced ? QByteArray("new") : QByteArray("old"));
        EXPECT_EQ(tree_.read("pages/c.css"), QByteArray("next")) << "the next file is still copied";
    }
}

TEST_F(NeededFiles, AMissingSourceIsReportedInsteadOfTheOverwriteQuestion)
{
    // there.css exists only in pages and not beside the template, so both names lack a source.
    tree_.write("pages/there.css", "keep");
    CopyNeededFiles({"gone.gif", "there.css"}, template_, pages_);
    const QString layout = tree_.path("layout/");
    // A missing source gets a report naming the source path, never the overwrite question, even
    // though pages/there.css exists. Both reports use a plain OK box.
    EXPECT_EQ(boxes_.texts(),
              QStringList({"Unable to copy the file\r" + layout + "gone.gif\rinto the destination directory !",
                           "Unable to copy the file\r" + layout + "there.css\rinto the destination directory !"}));
    EXPECT_EQ(boxes_.captions(), QStringList({"info", "info"}));
    EXPECT_EQ(boxes_.boxes().first().flags, platform::MB_OK);
    EXPECT_FALSE(tree_.exists("pages/gone.gif"));
    EXPECT_EQ(tree_.read("pages/there.css"), QByteArray("keep"));
}

TEST_F(NeededFiles, AnOverwriteThatFailsIsReported)
{
    layoutFile("logo.gif", "GIF");
    tree_.mkdir("pages/logo.gif");  // a directory stands where the file should go
    // Yes is given to the question, the copy over the directory then fails, and a second box
    // reports it with the source path.
    boxes_.answer({platform::IDYES});
    CopyNeededFiles({"logo.gif"}, template_, pages_);
    ASSERT_EQ(boxes_.boxes().size(), 2);
    EXPECT_EQ(boxes_.texts().at(0), questionFor(pages_ + "logo.gif", "NO"));
    EXPECT_EQ(boxes_.texts().at(1),
              "Unable to copy the file\r" + tree_.path("layout/logo.gif") + "\rinto the destination directory !");
}

TEST_F(NeededFiles, TheSecondOfTwoEqualNamesAsksBeforeReplacingTheFirstCopy)
{
    layoutFile("x.gif", "X");
    // The first x.gif is copied silently; the second then finds that copy and asks, and NO keeps
    // it.
    boxes_.answer({platform::IDNO});
    CopyNeededFiles({"x.gif", "x.gif"}, template_, pages_);
    EXPECT_EQ(boxes_.texts(), QStringList({questionFor(pages_ + "x.gif", "NO")}));
    EXPECT_EQ(tree_.read("pages/x.gif"), QByteArray("X"));
}

TEST_F(NeededFiles, ATemplateInThePagesDirectoryLeavesItsFilesAsTheyAre)
{
    const QString inPages = tree_.write("pages/blue.html", "<html>$PIC$</html>");
    tree_.write("pages/style.css", "body{color:red}");
    // The template lies in pages itself, so source and destination are one directory: no file is
    // copied over itself and nothing is asked.
    CopyNeededFiles({"style.css", "blue.html"}, inPages, pages_);
    EXPECT_EQ(tree_.read("pages/style.css"), QByteArray("body{color:red}"));
    EXPECT_EQ(tree_.read("pages/blue.html"), QByteArray("<html>$PIC$</html>"));
    EXPECT_TRUE(boxes_.boxes().isEmpty());
}

TEST_F(NeededFiles, NamesLeadingOutOfEitherDirectoryAreSkipped)
{
    tree_.write("secret.txt", "secret");
    tree_.write("layout/img/logo.gif", "LOGO");
    tree_.mkdir("pages/img");
    // link.txt in the source points outside the layout directory. dangling.txt in pages points to
    // a file that does not exist, so writing through it would create outside-target.txt outside
    // pages.
    QFile::link(tree_.path("secret.txt"), tree_.path("layout/link.txt"));
    QFile::link(tree_.path("outside-target.txt"), tree_.path("pages/dangling.txt"));
    layoutFile("dangling.txt", "would be written through the link");
    // Each refused name is dropped without a box: the empty name, parent references, an absolute
    // path and the two links. Only img/logo.gif, below the source directory, is copied.
    const QStringList refused = {"", "..", "../secret.txt", "img/../../secret.txt", tree_.path("secret.txt"),
                                 "link.txt", "dangling.txt"};
    CopyNeededFiles(refused + QStringList{"img/logo.gif"}, template_, pages_);
    EXPECT_TRUE(boxes_.boxes().isEmpty()) << boxes_.texts().join("|").toStdString();
    EXPECT_EQ(tree_.read("pages/img/logo.gif"), QByteArray("LOGO")) << "a name below the directory is fine";
    EXPECT_FALSE(tree_.exists("outside-target.txt"));
    EXPECT_FALSE(tree_.exists("pages/link.txt"));
    EXPECT_EQ(tree_.files("pages"), QStringList()) << "no file was copied to the pages directory";
    EXPECT_EQ(tree_.read("secret.txt"), QByteArray("secret"));
}

TEST_F(NeededFiles, ListIsLoadedFromTheSideFileAndSortedByAsciiLettersOnly)
{
    // ASCII letters compare without case, so x.css and X.css keep their order from the file. Both
    // non-ASCII names follow the ASCII ones, with Ä before ä.
    tree_.writeLines("layout/blue.nef", {"B.jpg", "\u00E4.png", "a.gif", "x.css", "\u00C4.png", "X.css"});
    EXPECT_EQ(generator::LoadNeededFiles(template_),
              QStringList({"a.gif", "B.jpg", "x.css", "X.css", "\u00C4.png", "\u00E4.png"}));
    // With no none.nef beside it, the template gets an empty list.
    EXPECT_EQ(generator::LoadNeededFiles(tree_.path("layout/none.html")), QStringList());
}

TEST_F(NeededFiles, ListIsSavedWholeWithCrLf)
{
    // The list goes to the template's name with ".nef" in place of ".html", and each entry ends in
    // CR LF.
    ASSERT_TRUE(generator::SaveNeededFiles(template_, {"a.gif", "b.css"}));
    EXPECT_EQ(tree_.read("layout/blue.nef"), QByteArray("a.gif\r\nb.css\r\n"));
    // An empty list still writes the side file, emptied, rather than removing it.
    ASSERT_TRUE(generator::SaveNeededFiles(template_, {}));
    EXPECT_TRUE(tree_.exists("layout/blue.nef"));
    EXPECT_EQ(tree_.read("layout/blue.nef"), QByteArray());
}

TEST(TemplateSideFile, ReplacesOnlyTheExtensionOfTheFileName)
{
    struct Case { const char* templateFile; const char* sideFile; };
    // Only the part after the last dot of the last path part is replaced; with no dot there, the
    // extension is appended, and "/layouts/.html" counts ".html" as its extension.
    const Case cases[] = {
        {"/layouts/blue.page.html", "/layouts/blue.page.nef"},
        {"/layouts/blue.html", "/layouts/blue.nef"},
        {"/lay.outs/blue", "/lay.outs/blue.nef"},  // a dot in a directory is no extension
        {"/layouts/.html", "/layouts/.nef"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(generator::TemplateSideFile(c.templateFile, ".nef"), c.sideFile);
}
