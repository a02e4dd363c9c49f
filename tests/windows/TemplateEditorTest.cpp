// The template editor: opening on the generator's buffer, saving (also under a new name),
// closing with its question, the inserts, deleting empty lines, and never writing a template it
// could not read.
#include "KeyInput.h"
#include "ProgramFixture.h"

#include "support/LastItem.h"
#include "support/ScriptedFileDialogs.h"
#include "windows/Twinrichedit.h"
#include "windows/controls/TLimitedMemo.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// Compared whole, with its "\r" line breaks; the Save-as failure text differs in its last clause,
// so that test spells its own.
const QString kSaveFailed = QStringLiteral(
    "Unable to save the template !\rMaybe you've tried to save on a write protected media or\r"
    "the template is write protected.");
// The question asked when closing after a change: Yes saves before closing, No closes without
// saving.
const QString kContentChanged = QStringLiteral(
    "Content changed !\rDo you like to save the actual content, before you go back ?");

// Every test starts with the program started, the editor window at hand and t.html written with
// CRLF line ends.
class TemplateEditor : public ProgramFixture {
protected:
    void SetUp() override
    {
        start();
        editor = windows->winrichedit.get();
        // kTemplate's CRLF ends let later saves be compared with the file byte for byte.
        path = tree.write(QStringLiteral("prog/layouts/t.html"), kTemplate);
    }

    void open(const QString& file)
    {
        // TemplateFile is set before loading, as when the main window opens the editor; the editor
        // reads into the generator's buffer, which afterwards holds the same lines as the text.
        form->TemplateFile = file;
        editor->OpenTemplate(form->Generator, file);
    }

    // Types at the end of the text.
    void typeAtEnd(const QString& text)
    {
        // Moving to the end first makes the typed text land after "</html>": typing "x" makes the
        // last line "</html>x".
        editor->RichEdit1->moveCursor(QTextCursor::End);
        typeText(editor->RichEdit1, text);
    }

    QList<QAction*> extraItems() const
    {
        // The seven Extras menu items in menu order; extraButtons lists the tool button for each
        // in the same order, ToolButton17 being the delete-empty-lines button.
        return {editor->Inserauthortag1, editor->Insercommenttag1, editor->Inserkeywordtag1,
                editor->Inserauthortag2, editor->Inserttemplatenameascomment1,
                editor->Insertactualdateascomment1, editor->Deleteemptylines1};
    }
    QList<QToolButton*> extraButtons() const
    {
        return {editor->ToolButton7, editor->ToolButton9, editor->ToolButton10, editor->ToolButton11,
                editor->ToolButton19, editor->ToolButton22, editor->ToolButton17};
    }

    // static inline gives every test one definition of the template bytes.
    static inline const QByteArray kTemplate = "<html>\r\n<p>$PIC$</p>\r\n</html>\r\n";
    testsupport::ScriptedFileDialogs dialogs;
    windows::Twinrichedit* editor = nullptr;
    QString path;
};
}  // namespace

TEST_F(TemplateEditor, DoesNotOpenWithoutATemplate)
{
    // Without a chosen template the menu handler shows its error box and never opens the editor.
    form->EditTemplate1Click();
    EXPECT_EQ(boxes.texts(), QStringList{"There's no template to show !"});
    EXPECT_EQ(boxes.captions(), QStringList{"ERROR"});
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(TemplateEditor, OpensTheTemplateFromTheMenuAndClosesWithoutAQuestionWhenNothingChanged)
{
    form->TemplateFile = path;
    form->Generator.buffer.setLines({"what the last page left"});
    int result = -1;
    QString linesWhileOpen;
    // The queued call runs inside the editor's modal loop, so it reads the line count while the
    // editor is open and then closes it as the close box would; trigger() returns only after that.
    QTimer::singleShot(0, editor, [&] {
        linesWhileOpen = editor->Panel2->text();
        editor->reject();  // the close box
    });
    ASSERT_TRUE(form->EditTemplate1->isEnabled());
    form->EditTemplate1->trigger();
    result = editor->result();

    EXPECT_EQ(linesWhileOpen, QStringLiteral("3 lines"));
    EXPECT_EQ(editor->Panel1->text(), QStringLiteral("Filename:") + path);
    EXPECT_EQ(editor->RichEdit1->lines(), (QStringList{"<html>", "<p>$PIC$</p>", "</html>"}));
    // Opening replaces whatever the generator's buffer held ("what the last page left") with the
    // template's lines.
    EXPECT_EQ(form->Generator.buffer.lines(), editor->RichEdit1->lines());
    EXPECT_FALSE(editor->EditorModified);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // 1 (QDialog::Accepted) even though the editor was closed through reject().
    EXPECT_EQ(result, 1);
    // The line count is cleared once the editor closes.
    EXPECT_EQ(editor->Panel2->text(), QString());
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(TemplateEditor, ClosingAfterAChangeAsksAndWritesOnlyOnYes)
{
    // No must leave the file as it was; Yes must write the typed "x" at the end of the last line
    // and keep the CRLF ends.
    struct Case { int answer; QByteArray file; };
    const Case cases[] = {
        {platform::IDNO, kTemplate},
        {platform::IDYES, "<html>\r\n<p>$PIC$</p>\r\n</html>x\r\n"},
    };
    for (const Case& c : cases) {
        // The file is rewritten before each case, so the No case starts from the unchanged
        // template after the Yes case wrote to it.
        tree.write(QStringLiteral("prog/layouts/t.html"), kTemplate);
        open(path);
        typeAtEnd(QStringLiteral("x"));
        EXPECT_TRUE(editor->EditorModified);
        boxes.clear();
        boxes.answer({c.answer});
        // FormClose returns true when closing may go on; a failed save makes it false (see the
        // failed-save test).
        EXPECT_TRUE(editor->FormClose());
        ASSERT_EQ(boxes.texts(), QStringList{kContentChanged});
        EXPECT_EQ(boxes.captions(), QStringList{"Info"});
        // The box carries MB_YESNO alone, with no icon bit.
        EXPECT_EQ(boxes.boxes().front().flags, unsigned(platform::MB_YESNO));
        EXPECT_EQ(tree.read(QStringLiteral("prog/layouts/t.html")), c.file);
    }
}

TEST_F(TemplateEditor, SaveAsMovesLaterSavesToTheNewFileAndLeavesTheTemplate)
{
    open(path);
    const QString mine = tree.path(QStringLiteral("prog/layouts/mine.html"));
    dialogs.answer({mine});
    // After Save as, later saves go to the new file while the main window keeps t.html as its
    // template.
    editor->Saveas1Click();
    ASSERT_EQ(dialogs.dialogs().size(), 1);
    const platform::FileDialogRequest& request = dialogs.dialogs().front();
    EXPECT_EQ(request.mode, platform::FileDialogMode::Save);
    EXPECT_EQ(request.title, QStringLiteral("Save template with a new filename"));
    // Three entries separated by ";;", the last listing both suffixes.
    EXPECT_EQ(request.filter, QStringLiteral("Html-files (.html) (*.html);;Html-files (.htm) (*.htm);;"
                                             "All html-files (.html;.htm) (*.html *.htm)"));
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("html"));
    EXPECT_EQ(request.directory, tree.path(QStringLiteral("prog/layouts")));

    typeAtEnd(QStringLiteral("y"));
    editor->Save1Click();
    EXPECT_EQ(tree.read(QStringLiteral("prog/layouts/mine.html")),
              QByteArray("<html>\r\n<p>$PIC$</p>\r\n</html>y\r\n"));
    EXPECT_EQ(tree.read(QStringLiteral("prog/layouts/t.html")), kTemplate);
    EXPECT_EQ(editor->Panel1->text(), QStringLiteral("Filename:") + mine);
    EXPECT_EQ(form->TemplateFile, path) << "the main window keeps its template";
    EXPECT_FALSE(editor->EditorModified);
}

TEST_F(TemplateEditor, InsertsTagsAndCommentsAtTheCaretOrOverTheSelection)
{
    // The fixed clock supplies the date the date comment uses; with US English as the default
    // locale the comment still comes out as day.month.year, and the default goes back to C after
    // the loop.
    testsupport::FixedClock december{QDateTime(QDate(2026, 12, 9), QTime(8, 0))};
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Each operation through its menu item at the caret, through its tool button over a selection.
    struct Case {
        // Pointers to members let one loop drive each pair of menu item and tool button on a fresh
        // editor.
        QAction* windows::Twinrichedit::*item;
        QToolButton* windows::Twinrichedit::*button;
        const char* text;
    };
    using E = windows::Twinrichedit;
    const Case cases[] = {
        {&E::Inserauthortag1, &E::ToolButton7, "<!--metaauthor-->"},
        {&E::Insercommenttag1, &E::ToolButton9, "<!--comment-->"},
        {&E::Inserkeywordtag1, &E::ToolButton10, "<!--metakeywords-->"},
        {&E::Inserauthortag2, &E::ToolButton11, "<!--title-->"},
        {&E::Inserttemplatenameascomment1, &E::ToolButton19, "<!--t.html-->"},
        {&E::Insertactualdateascomment1, &E::ToolButton22, "<!--09.12.2026-->"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        open(path);
        QTextCursor caret = editor->RichEdit1->textCursor();
        // Position 1 lies after the "<" of "<html>", so inserting there gives "<" + tag + "html>",
        // e.g. "<<!--comment-->html>".
        caret.setPosition(1);  // after "<" of the first line
        editor->RichEdit1->setTextCursor(caret);
        (editor->*c.item)->trigger();
        EXPECT_EQ(editor->RichEdit1->lines().front(), QStringLiteral("<") + QLatin1String(c.text)
                                                          + QStringLiteral("html>"));
        // With "html" selected, the insert takes its place.
        open(path);
        QTextCursor selection = editor->RichEdit1->textCursor();
        selection.setPosition(1);
        // The selection runs from 1 to 5, over "html"; replacing it gives "<" + tag + ">", e.g.
        // "<<!--comment-->>".
        selection.setPosition(5, QTextCursor::KeepAnchor);
        editor->RichEdit1->setTextCursor(selection);
        (editor->*c.button)->click();
        EXPECT_EQ(editor->RichEdit1->lines().front(), QStringLiteral("<") + QLatin1String(c.text)
                                                          + QStringLiteral(">"));
    }
    QLocale::setDefault(QLocale::c());

    // After Save as, the name comment names the new file.
    dialogs.answer({tree.path(QStringLiteral("prog/layouts/mine.html"))});
    // Save as to mine.html; the template-name button used afterwards at the start of the text must
    // then name mine.html.
    editor->Saveas1Click();
    editor->RichEdit1->moveCursor(QTextCursor::Start);
    editor->ToolButton19Click();
    EXPECT_TRUE(editor->RichEdit1->lines().front().startsWith(QStringLiteral("<!--mine.html-->")));
}

TEST_F(TemplateEditor, DeleteEmptyLinesKeepsEveryLineWithText)
{
    // Six lines: "a", two spaces, a tab, "b", a UTF-8 no-break space, and an empty line; lines of
    // spaces or tabs count as empty, the no-break space does not.
    tree.write(QStringLiteral("prog/layouts/t.html"), "a\r\n  \r\n\t\r\nb\r\n\xC2\xA0\r\n\r\n");
    open(path);
    // Cancel must leave all six lines untouched.
    boxes.answer({platform::IDCANCEL});
    editor->Deleteemptylines1Click();
    ASSERT_EQ(boxes.texts(), QStringList{"Do you want to delete all empty lines in your template ?"});
    EXPECT_EQ(boxes.captions(), QStringList{"Question"});
    EXPECT_EQ(boxes.boxes().front().flags, unsigned(platform::MB_OKCANCEL));
    EXPECT_EQ(editor->RichEdit1->lineCount(), 6);

    boxes.answer({platform::IDOK});
    // The tool button reaches the same operation and asks the same question, this time answered
    // OK.
    editor->ToolButton17Click();
    // A no-break space is text, not a blank.
    EXPECT_EQ(editor->RichEdit1->lines(), (QStringList{"a", "b", QStringLiteral("\u00A0")}));
    // The count shown follows the deletion, from six lines down to 3.
    EXPECT_EQ(editor->Panel2->text(), QStringLiteral("3 lines"));
}

TEST_F(TemplateEditor, TheExtrasFollowTheFocusOfTheTextOnly)
{
    open(path);
    for (QAction* a : extraItems())
        EXPECT_TRUE(a->isEnabled());
    // Leaving the text disables only the Extras items and buttons; saving, clipboard, undo and
    // their buttons stay enabled, and entering the text enables the buttons again.
    editor->RichEdit1Exit();
    for (QAction* a : extraItems())
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    for (QToolButton* b : extraButtons())
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    for (QAction* a : {editor->FileSaveItem, editor->CutItem, editor->CopyItem, editor->PasteItem,
                       editor->Undo1})
        EXPECT_TRUE(a->isEnabled());
    for (QToolButton* b : {editor->ToolButton2, editor->ToolButton4, editor->ToolButton5,
                           editor->ToolButton6, editor->ToolButton23})
        EXPECT_TRUE(b->isEnabled());
    editor->RichEdit1Enter();
    for (QToolButton* b : extraButtons())
        EXPECT_TRUE(b->isEnabled());
}

TEST_F(TemplateEditor, AFailedSaveIsReportedAndTheChangesStay)
{
    open(path);
    typeAtEnd(QStringLiteral("z"));
    // The template's place is taken by a directory: no file can be written there.
    QFile::remove(path);
    // A directory standing at the template's path makes writing the file fail.
    QDir().mkdir(path);
    editor->Save1Click();
    EXPECT_EQ(boxes.texts(), QStringList{kSaveFailed});
    EXPECT_EQ(boxes.captions(), QStringList{"Save error"});
    // A failed save keeps the text marked as changed.
    EXPECT_TRUE(editor->EditorModified);

    // Closing with Yes fails the same way: the editor stays open with the text.
    boxes.clear();
    boxes.answer({platform::IDYES});
    // Closing with Yes tries to save; when that fails FormClose returns false, so the editor stays
    // open, and both boxes appear in that order.
    EXPECT_FALSE(editor->FormClose());
    EXPECT_EQ(boxes.texts(), (QStringList{kContentChanged, kSaveFailed}));
    EXPECT_TRUE(testsupport::lastOf(editor->RichEdit1->lines()).endsWith(QLatin1Char('z')));
}

TEST_F(TemplateEditor, AFailedSaveAsChangesNoName)
{
    open(path);
    // Save as into a directory that does not exist fails; the shown name and EditorFileName stay
    // on the template and no new name is kept.
    dialogs.answer({tree.path(QStringLiteral("missing/dir/mine.html"))});
    editor->Saveas1Click();
    EXPECT_EQ(boxes.texts(),
              QStringList{"Unable to save the template !\rMaybe you've tried to save on a write "
                          "protected media or\rthe template is already existing and write protected."});
    EXPECT_EQ(editor->Panel1->text(), QStringLiteral("Filename:") + path);
    EXPECT_EQ(editor->EditorFileName, path);
    EXPECT_TRUE(editor->EditorSavedAsName.isEmpty());
}

TEST_F(TemplateEditor, ATemplateThatCouldNotBeReadIsNeverWrittenOver)
{
    // Removing the file before opening makes the read fail: the text is empty, the count shows 0
    // lines, and an unchanged text closes without a question.
    QFile::remove(path);
    open(path);
    EXPECT_TRUE(editor->RichEdit1->lines().isEmpty());
    EXPECT_EQ(editor->Panel2->text(), QStringLiteral("0 lines"));
    EXPECT_TRUE(editor->FormClose());
    EXPECT_TRUE(boxes.boxes().isEmpty()) << "nothing changed: no question";

    typeAtEnd(QStringLiteral("q"));
    // Save refuses to write the path that could not be read, so even after typing the file is
    // still missing afterwards.
    editor->Save1Click();
    EXPECT_EQ(boxes.texts(), QStringList{kSaveFailed});
    EXPECT_FALSE(QFile::exists(path));

    // Save as to another file stays possible.
    dialogs.answer({tree.path(QStringLiteral("prog/layouts/rescued.html"))});
    editor->Saveas1Click();
    // Save as writes the typed "q" with a CRLF end to the new file.
    EXPECT_EQ(tree.read(QStringLiteral("prog/layouts/rescued.html")), QByteArray("q\r\n"));
}

TEST_F(TemplateEditor, EscAndExitGoThroughTheSameQuestionAsTheCloseBox)
{
    open(path);
    typeAtEnd(QStringLiteral("e"));
    boxes.answer({platform::IDNO});
    editor->FileExitItem->trigger();
    EXPECT_EQ(boxes.texts(), QStringList{kContentChanged});
    // Exiting through the menu and answering No still ends with result 1.
    EXPECT_EQ(editor->result(), 1);

    open(path);
    typeAtEnd(QStringLiteral("e"));
    // Boxes are cleared so only the question raised by Escape is checked.
    boxes.clear();
    boxes.answer({platform::IDNO});
    pressKey(editor, Qt::Key_Escape);
    EXPECT_EQ(boxes.texts(), QStringList{kContentChanged});
}

TEST_F(TemplateEditor, TheLineCountFollowsTyping)
{
    open(path);
    editor->RichEdit1->moveCursor(QTextCursor::Start);
    // Return at the start of the text adds a line, so the count goes from 3 to 4.
    pressKey(editor->RichEdit1, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(editor->Panel2->text(), QStringLiteral("4 lines"));
}

TEST_F(TemplateEditor, ALongTemplateIsKeptWholeAndSavedInItsOwnEncoding)
{
    // Longer than the typing limit, and Windows-1252 ("\xE4" is a-umlaut there).
    QByteArray bytes = QByteArray(250000, 'x') + "\r\n\xE4\r\n";
    tree.write(QStringLiteral("prog/layouts/t.html"), bytes);
    open(path);
    // The first line keeps all 250000 characters although that is over the typing limit: text
    // loaded from a file is not cut.
    EXPECT_EQ(editor->RichEdit1->lines().front().size(), 250000);
    EXPECT_EQ(testsupport::lastOf(editor->RichEdit1->lines()), QStringLiteral("\u00E4"));
    editor->Save1Click();
    // Saving gives back the same bytes, so the single-byte character and the CRLF ends are written
    // as they were read.
    EXPECT_EQ(tree.read(QStringLiteral("prog/layouts/t.html")), bytes);
}

TEST_F(TemplateEditor, ATemplatesByteOrderMarkIsSavedWithIt)
{
    // UTF-8 byte order mark bytes; the line is shown without them, and saving must write them
    // back.
    const QByteArray bytes = "\xEF\xBB\xBF<p>$PIC$</p>\r\n";
    tree.write(QStringLiteral("prog/layouts/t.html"), bytes);
    open(path);
    EXPECT_EQ(editor->RichEdit1->lines().front(), QStringLiteral("<p>$PIC$</p>"));
    editor->Save1Click();
    EXPECT_EQ(tree.read(QStringLiteral("prog/layouts/t.html")), bytes);
}

TEST_F(TemplateEditor, ARunningGalleryKeepsTheBufferFromEdits)
{
    form->TemplateFile = path;
    form->Generator.RunActive = true;
    // While a gallery run is active the menu does not open the editor; opening it directly makes
    // the text read-only.
    form->EditTemplate1Click();
    EXPECT_FALSE(editor->isVisible());
    editor->OpenTemplate(form->Generator, path);
    EXPECT_TRUE(editor->RichEdit1->isReadOnly());
    // Reset so the running flag does not outlast this test.
    form->Generator.RunActive = false;
}

TEST_F(TemplateEditor, MenusHaveTheirItemsInOrderWithSeparatorsBetween)
{
    QStringList seen;
    for (QAction* top : editor->MainMenu1->actions()) {
        // Top-level text (with its "&" mnemonic), a colon, then each entry's object name or "-"
        // for a separator.
        QString line = top->text() + QLatin1Char(':');
        if (QMenu* menu = top->menu()) {
            for (QAction* entry : menu->actions())
                line += QLatin1Char(' ') + (entry->isSeparator() ? QStringLiteral("-") : entry->objectName());
        }
        seen << line;
    }
    const QStringList expected = {
        "&File: FileSaveItem - Saveas1 - FileExitItem",
        "&Edit: Undo1 - CutItem - CopyItem - PasteItem",
        "Extras: Inserauthortag1 - Insercommenttag1 - Inserkeywordtag1 - Inserauthortag2 - "
        "Inserttemplatenameascomment1 - Insertactualdateascomment1 - Deleteemptylines1",
    };
    EXPECT_EQ(seen, expected);
}

TEST_F(TemplateEditor, OpensMaximisedAndStandsCentredWhenRestored)
{
    const QRect screen = editor->screen()->geometry();
    // Moving to the top-left corner first makes sure the centring check cannot pass by the window
    // already standing centred.
    editor->move(screen.topLeft());  // wherever it stood before
    const QSize normal = editor->size();
    // Runs inside exec()'s loop: the editor must open maximised; showNormal brings back the size
    // it had before, and processEvents lets the deferred centring run before the frame's centre is
    // compared with the screen's.
    QTimer::singleShot(0, editor, [&] {
        EXPECT_TRUE(editor->windowState().testFlag(Qt::WindowMaximized));
        editor->showNormal();
        QCoreApplication::processEvents();  // the deferred centring
        EXPECT_EQ(editor->size(), normal);
        EXPECT_EQ(editor->frameGeometry().center(), screen.center());
        editor->reject();
    });
    open(path);
    // exec() blocks until the queued call rejects the dialog.
    editor->exec();
}

TEST(TLimitedMemo, LimitsTypingAndPastingButKeepsATextSetInCodeWhole)
{
    // setPlainText ignores the typing limit of 5: all ten characters stay, and typing "x" or
    // Return at that length adds nothing.
    controls::TLimitedMemo memo;
    memo.setTypingLimit(5);
    memo.setPlainText(QStringLiteral("0123456789"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("0123456789"));
    memo.moveCursor(QTextCursor::End);
    typeText(&memo, QStringLiteral("x"));
    pressKey(&memo, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("0123456789"));
    // Seven backspaces leave "012" (10 - 7 = 3); typing "ab" fills it to five.
    for (int i = 0; i < 7; ++i)
        pressKey(&memo, Qt::Key_Backspace);
    typeText(&memo, QStringLiteral("ab"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("012ab"));
    pressKey(&memo, Qt::Key_Backspace);
    pressKey(&memo, Qt::Key_Backspace);
    QApplication::clipboard()->setText(QStringLiteral("PQRS"));
    // After two backspaces "012" has room for two characters, so pasting "PQRS" inserts only "PQ";
    // lineCount of 1 shows the refused Return added no line.
    memo.paste();
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("012PQ"));
    EXPECT_EQ(memo.lineCount(), 1);
}
