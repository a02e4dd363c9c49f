/*
 * Holds the template editor window: the constructor lays out the menu bar, tool bar, editor, help
 * memo and two labels, and connects each menu item and its tool button to the same handler.
 * OpenTemplate must run before each showing. It stores the generator whose buffer writeTo later
 * reads, fills the editor from that buffer, clears the change flag and maximises the window. Save,
 * Save as and the unsaved-changes question on closing all write through writeTo. Esc, the close
 * box and Exit all go through reject and FormClose. The event filter follows the editor's focus to
 * enable or disable the seven insert commands together.
 */
#include "windows/Twinrichedit.h"

#include "generator/GeneratorState.h"
#include "generator/PageHelpers.h"
#include "platform/AskingWindow.h"
#include "platform/Clock.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "platform/ProgramDir.h"
#include "windows/MainWindowLook.h"
#include "windows/WindowSetup.h"
#include "windows/controls/TLimitedMemo.h"

#include <QAction>
#include <QFocusEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>
#include <QWindowStateChangeEvent>
#include <QVBoxLayout>

namespace windows {
namespace {
// The limit handed to TLimitedMemo::setTypingLimit; what the count measures is that control's
// rule.
constexpr int kTypingLimit = 200000;

// The two texts differ only in their last clause: Save writes over the current file, while Save as
// may land on a file that already exists.
const QString kSaveFailed = QStringLiteral(
    "Unable to save the template !\rMaybe you've tried to save on a write protected media or\r"
    "the template is write protected.");
const QString kSaveAsFailed = QStringLiteral(
    "Unable to save the template !\rMaybe you've tried to save on a write protected media or\r"
    "the template is already existing and write protected.");

// Every failed write ends in this one OK box; the callers then return without clearing
// EditorModified, so the text still counts as changed.
void saveError(const QString& text)
{
    platform::MessageBox(text, QStringLiteral("Save error"), platform::MB_OK);
}

// Creates the entry through look::menuItem and sets its shortcut; with no keys given, the empty
// default sequence leaves the entry without one, as for Save as and Exit.
QAction* item(QMenu* menu, const char* name, const char* caption, const QKeySequence& keys = {})
{
    QAction* action = look::menuItem(menu, name, caption);
    action->setShortcut(keys);
    return action;
}

// Empty once the blanks and control characters at both ends are gone (other spaces, such as
// the no-break space, count as text).
bool isEmptyLine(const QString& line)
{
    // Any code point above 0x20 marks text, so a line holding only tabs, blanks or control
    // characters is empty, and so is a zero-length line.
    for (QChar c : line) {
        if (c.unicode() > 0x20)
            return false;
    }
    return true;
}
}  // namespace

// Builds one column without margins: the menu bar, the tool bar, the editor taking all spare
// height (stretch 1), the file name label, the fixed-height read-only help memo and the line-count
// label.
Twinrichedit::Twinrichedit(QWidget* parent)
    : controls::TModalDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                         | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
    setUpWindow(this, "winrichedit", QStringLiteral("Template source editor"), 640, 480);
    setMinimumSize(400, 400);
    setMaximumSize(1024, 768);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The menus and buttons must exist before the connect calls below, so both builders run first.
    buildMenu();
    column->setMenuBar(MainMenu1);
    buildToolBar();
    column->addWidget(ToolBar1);

    RichEdit1 = named<controls::TLimitedMemo>(this, "RichEdit1");
    RichEdit1->setTypingLimit(kTypingLimit);
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    RichEdit1->setFont(courier);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The window watches the editor's focus in eventFilter to switch the insert commands on and
    // off.
    RichEdit1->installEventFilter(this);
    column->addWidget(RichEdit1, 1);

    Panel1 = named<QLabel>(this, "Panel1", QStringLiteral("Filename:"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setTextFormat(Qt::PlainText);
    column->addWidget(Panel1);
    Memo1 = named<QPlainTextEdit>(this, "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setFixedHeight(72);
    Memo1->setStyleSheet(QStringLiteral("QPlainTextEdit { color: #000080; }"));
    Memo1->setPlainText(QStringLiteral(
        "<!--comment--> : put it in place of the comment line with the author's notice in the page head\n"
        "<!--metaauthor--> : put it in place of the author meta element (<meta name=\"author\" ...>)\n"
        "<!--metakeywords--> : put it in place of the keywords meta element (<meta name=\"keywords\" ...>)\n"
        "<!--title--> : put it in place of the title element (<title>...</title>)"));
    column->addWidget(Memo1);
    Panel2 = named<QLabel>(this, "Panel2");
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    column->addWidget(Panel2);

    // Every change fires this, including the clear and setLines in OpenTemplate; OpenTemplate
    // clears the flag again afterwards.
    connect(RichEdit1, &QPlainTextEdit::textChanged, this, &Twinrichedit::RichEdit1Change);
    connect(FileSaveItem, &QAction::triggered, this, &Twinrichedit::Save1Click);
    connect(ToolButton2, &QToolButton::clicked, this, &Twinrichedit::Save1Click);
    connect(Saveas1, &QAction::triggered, this, &Twinrichedit::Saveas1Click);
    // Exit takes the same path as Esc and the close box: the overridden reject asks about unsaved
    // changes first.
    connect(FileExitItem, &QAction::triggered, this, &Twinrichedit::reject);
    connect(Undo1, &QAction::triggered, RichEdit1, &QPlainTextEdit::undo);
    connect(ToolButton23, &QToolButton::clicked, RichEdit1, &QPlainTextEdit::undo);
    connect(CutItem, &QAction::triggered, RichEdit1, &QPlainTextEdit::cut);
    connect(ToolButton4, &QToolButton::clicked, RichEdit1, &QPlainTextEdit::cut);
    connect(CopyItem, &QAction::triggered, RichEdit1, &QPlainTextEdit::copy);
    connect(ToolButton5, &QToolButton::clicked, RichEdit1, &QPlainTextEdit::copy);
    connect(PasteItem, &QAction::triggered, RichEdit1, &QPlainTextEdit::paste);
    connect(ToolButton6, &QToolButton::clicked, RichEdit1, &QPlainTextEdit::paste);
    // Each insert command has a menu item and a tool button; this table connects both to one
    // handler, so the seven pairs cannot drift apart.
    struct Extra {
        QAction* menuItem;
        QToolButton* button;
        void (Twinrichedit::*handler)();
    };
    const Extra extras[] = {
        {Inserauthortag1, ToolButton7, &Twinrichedit::ToolButton7Click},
        {Insercommenttag1, ToolButton9, &Twinrichedit::ToolButton9Click},
        {Inserkeywordtag1, ToolButton10, &Twinrichedit::ToolButton10Click},
        {Inserauthortag2, ToolButton11, &Twinrichedit::ToolButton11Click},
        {Inserttemplatenameascomment1, ToolButton19, &Twinrichedit::ToolButton19Click},
        {Insertactualdateascomment1, ToolButton22, &Twinrichedit::ToolButton22Click},
        {Deleteemptylines1, ToolButton17, &Twinrichedit::ToolButton17Click},
    };
    for (const Extra& e : extras) {
        connect(e.menuItem, &QAction::triggered, this, e.handler);
        connect(e.button, &QToolButton::clicked, this, e.handler);
    }
}

void Twinrichedit::buildMenu()
{
    MainMenu1 = named<QMenuBar>(this, "MainMenu1");
    File1 = MainMenu1->addMenu(QStringLiteral("&File"));
    File1->setObjectName(QStringLiteral("File1"));
    FileSaveItem = item(File1, "FileSaveItem", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S));
    Saveas1 = item(File1, "Saveas1", "Save as ...");
    FileExitItem = item(File1, "FileExitItem", "E&xit");
    Edit1 = MainMenu1->addMenu(QStringLiteral("&Edit"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Undo1 = item(Edit1, "Undo1", "&Undo", QKeySequence(Qt::ALT | Qt::Key_Backspace));
    CutItem = item(Edit1, "CutItem", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X));
    CopyItem = item(Edit1, "CopyItem", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C));
    PasteItem = item(Edit1, "PasteItem", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V));
    // The text field has its own keys for these; the menu's would make them ambiguous there.
    for (QAction* edit : {CutItem, CopyItem, PasteItem})
        edit->setShortcutContext(Qt::WidgetShortcut);
    Tool1 = MainMenu1->addMenu(QStringLiteral("Extras"));
    Tool1->setObjectName(QStringLiteral("Tool1"));
    // Ctrl+1 to Ctrl+7 follow the order of these entries and of the matching tool buttons.
    Inserauthortag1 = item(Tool1, "Inserauthortag1", "Inser author tag", QKeySequence(Qt::CTRL | Qt::Key_1));
    Insercommenttag1 = item(Tool1, "Insercommenttag1", "Insert comment tag", QKeySequence(Qt::CTRL | Qt::Key_2));
    Inserkeywordtag1 = item(Tool1, "Inserkeywordtag1", "Insert keyword tag", QKeySequence(Qt::CTRL | Qt::Key_3));
    Inserauthortag2 = item(Tool1, "Inserauthortag2", "Insert title tag", QKeySequence(Qt::CTRL | Qt::Key_4));
    Inserttemplatenameascomment1 = item(Tool1, "Inserttemplatenameascomment1",
                                        "Insert template name as comment", QKeySequence(Qt::CTRL | Qt::Key_5));
    Insertactualdateascomment1 = item(Tool1, "Insertactualdateascomment1",
                                      "Insert actual date as comment", QKeySequence(Qt::CTRL | Qt::Key_6));
    Deleteemptylines1 = item(Tool1, "Deleteemptylines1", "Delete empty lines ...", QKeySequence(Qt::CTRL | Qt::Key_7));
}

void Twinrichedit::buildToolBar()
{
    ToolBar1 = named<QToolBar>(this, "ToolBar1");
    // Buttons show text only; their order here is their order on the bar, with separators between
    // the save, edit and insert groups.
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto tool = [this](const char* name, const char* text, const char* hint) {
        auto* b = named<QToolButton>(ToolBar1, name);
        b->setText(QString::fromLatin1(text));
        b->setToolTip(QString::fromLatin1(hint));
        b->setFocusPolicy(Qt::NoFocus);  // a click must not take the focus from the text
        ToolBar1->addWidget(b);
        return b;
    };
    ToolButton2 = tool("ToolButton2", "Save", "Save");
    ToolBar1->addSeparator();
    ToolButton4 = tool("ToolButton4", "Cut", "Cut");
    ToolButton5 = tool("ToolButton5", "Copy", "Copy");
    ToolButton6 = tool("ToolButton6", "Paste", "Paste");
    ToolButton23 = tool("ToolButton23", "Undo", "Undo");
    ToolBar1->addSeparator();
    ToolButton7 = tool("ToolButton7", "Author", "Inser author tag");
    ToolButton9 = tool("ToolButton9", "Comment", "Insert comment tag");
    ToolButton10 = tool("ToolButton10", "Keywords", "Insert keyword tag");
    ToolButton11 = tool("ToolButton11", "Title", "Insert title tag");
    ToolButton19 = tool("ToolButton19", "Name", "Insert template name as comment");
    ToolButton22 = tool("ToolButton22", "Date", "Insert actual date as comment");
    ToolButton17 = tool("ToolButton17", "Empty lines", "Delete empty lines");
}

// Example: opening a.html sets both EditorFileName and EditorOriginalName to a.html, so Save
// writes back to it until a Save as changes EditorFileName.
void Twinrichedit::OpenTemplate(generator::GeneratorState& generator, const QString& templateFile)
{
    generator_ = &generator;
    EditorFileName = templateFile;
    EditorOriginalName = templateFile;
    EditorSavedAsName.clear();
    RichEdit1->clear();
    Panel1->setText(QStringLiteral("Filename:") + templateFile);
    // What could not be read is never taken for the template's text.
    loadFailed_ = !generator.buffer.load(templateFile);
    // The buffer is emptied too, so the editor starts blank, and loadFailed_ later stops writeTo
    // from putting that blank text over the unread file.
    if (loadFailed_)
        generator.buffer.clear();
    RichEdit1->setLines(generator.buffer.lines());
    // A running gallery owns the buffer: the text is shown, not edited.
    RichEdit1->setReadOnly(generator.templateLocked());
    // Cleared after setLines, whose textChanged signal has just set it through RichEdit1Change.
    EditorModified = false;
    RichEdit1->setFocus();
    // Enabled here as well, since no FocusIn arrives when the editor already had the focus.
    setExtrasEnabled(true);
    // The size and place the window takes when the user restores it.
    if (!(windowState() & Qt::WindowMaximized)) {
        // Taken only while the window is not maximised, so reopening a window that is still
        // maximised keeps the earlier normal size instead of the screen size.
        restoredSize_ = size();
        centreOnScreen(this);
    }
    // Every opening shows the window maximised; changeEvent puts restoredSize_ back when the user
    // restores it.
    setWindowState(windowState() | Qt::WindowMaximized);
}

void Twinrichedit::showEvent(QShowEvent* event)
{
    controls::TModalDialog::showEvent(event);
    FormShow();
}

// Acts only on a change from maximised to the plain normal state. Example: Maximized to none runs
// the deferred resize; Maximized to Minimized, or Minimized to normal, does nothing.
void Twinrichedit::changeEvent(QEvent* event)
{
    controls::TModalDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    const Qt::WindowStates full = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
    if ((before & Qt::WindowMaximized) && !(windowState() & full)) {
        // A window manager hands back the restored frame after the state has changed.
        QTimer::singleShot(0, this, [this] {
            // Skipped if the window was maximised again before the queued call ran.
            if (windowState() & Qt::WindowMaximized)
                return;
            // A window manager may hand back the maximised size instead of the one before.
            if (restoredSize_.isValid())
                resize(restoredSize_);
            centreOnScreen(this);
        });
    }
}

// After each showing, the name comment of ToolButton19 therefore falls back to the opened
// template, even when a Save as happened during an earlier showing.
void Twinrichedit::FormShow()
{
    EditorSavedAsName.clear();
}

// Writes a separate TemplateBuffer that carries the generator buffer's encoding and byte order
// mark, so the file keeps the form it was read in. Without a generator, that is when OpenTemplate
// never ran, the text is saved with TemplateBuffer's own defaults.
bool Twinrichedit::writeTo(const QString& path)
{
    // Example: a.html failed to load; Save to a.html returns false, while Save as b.html writes
    // the shown text, after which EditorFileName is b.html and later Saves pass too.
    if (loadFailed_ && path == EditorOriginalName)
        return false;
    const QStringList lines = RichEdit1->lines();
    generator::TemplateBuffer text;
    if (generator_) {
        text.setEncoding(generator_->buffer.encoding());
        text.setByteOrderMark(generator_->buffer.byteOrderMark());
        // The generator's buffer takes the edited lines before the file is written, and only while
        // the template is not locked.
        if (!generator_->templateLocked())
            generator_->buffer.setLines(lines);
    }
    text.setLines(lines);
    return text.save(path, platform::Durability::UserWork);
}

void Twinrichedit::Save1Click()
{
    // Held until the handler returns, so it spans both the write and any error box.
    const platform::AskingWindow asking(this);
    if (!writeTo(EditorFileName)) {
        saveError(kSaveFailed);
        return;
    }
    EditorModified = false;
}

void Twinrichedit::Saveas1Click()
{
    const platform::AskingWindow asking(this);
    // Opens on the layouts directory beside the program with html as the default suffix; a
    // cancelled dialog gives an empty name and nothing changes.
    const QString chosen = platform::runFileDialog(
        {platform::FileDialogMode::Save, QStringLiteral("Save template with a new filename"),
         QStringLiteral("Html-files (.html) (*.html);;Html-files (.htm) (*.htm);;"
                        "All html-files (.html;.htm) (*.html *.htm)"),
         QStringLiteral("html"), platform::programDir() + QStringLiteral("layouts")});
    if (chosen.isEmpty())
        return;
    // On failure the label and names stay on the previous file, so Save still writes there.
    if (!writeTo(chosen)) {
        saveError(kSaveAsFailed);
        return;
    }
    EditorModified = false;
    Panel1->setText(QStringLiteral("Filename:") + chosen);
    // EditorSavedAsName feeds the name comment, and EditorFileName redirects later Saves, while
    // EditorOriginalName stays the opened template.
    EditorSavedAsName = chosen;
    EditorFileName = chosen;
}

// Asks only when the text changed since opening or the last successful save; answering No closes
// without writing, and the edits are lost.
bool Twinrichedit::FormClose()
{
    const platform::AskingWindow asking(this);
    if (EditorModified
        && platform::MessageBox(QStringLiteral("Content changed !\rDo you like to save the actual "
                                               "content, before you go back ?"),
                                QStringLiteral("Info"), platform::MB_YESNO) == platform::IDYES) {
        // Changes that could not be written stay on screen instead of being lost unseen.
        if (!writeTo(EditorFileName)) {
            saveError(kSaveFailed);
            // False keeps the window open with its text.
            return false;
        }
        EditorModified = false;
    }
    return true;
}

void Twinrichedit::reject()
{
    // When FormClose refuses, the dialog keeps running.
    if (!FormClose())
        return;
    Panel2->clear();
    done(1);
}

// The count comes from TLimitedMemo::lineCount and is refreshed on every change.
void Twinrichedit::RichEdit1Change()
{
    EditorModified = true;
    Panel2->setText(QString::number(RichEdit1->lineCount()) + QStringLiteral(" lines"));
}

// Switches each insert command's menu item and tool button together; these lists must match the
// extras table in the constructor.
void Twinrichedit::setExtrasEnabled(bool enabled)
{
    for (QAction* a : {Inserauthortag1, Insercommenttag1, Inserkeywordtag1, Inserauthortag2,
                       Inserttemplatenameascomment1, Insertactualdateascomment1, Deleteemptylines1})
        a->setEnabled(enabled);
    for (QToolButton* b : {ToolButton7, ToolButton9, ToolButton10, ToolButton11, ToolButton19,
                           ToolButton22, ToolButton17})
        b->setEnabled(enabled);
}

void Twinrichedit::RichEdit1Enter() { setExtrasEnabled(true); }
void Twinrichedit::RichEdit1Exit() { setExtrasEnabled(false); }

// Only the editor's focus changes matter, and every event still goes on to the base filter. Tool
// buttons take no focus, so clicking one leaves the commands enabled, while moving the focus to
// another control by Tab or click disables them.
bool Twinrichedit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == RichEdit1
        && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // Opening a menu or leaving the window is no move of the focus to another control.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason
            && reason != Qt::ActiveWindowFocusReason) {
            if (event->type() == QEvent::FocusIn)
                RichEdit1Enter();
            else
                RichEdit1Exit();
        }
    }
    return controls::TModalDialog::eventFilter(watched, event);
}

// Inserts at the cursor and replaces any selection; with a locked template the commands do
// nothing.
void Twinrichedit::insertText(const QString& text)
{
    if (!RichEdit1->isReadOnly())
        RichEdit1->insertPlainText(text);
}

// The four hidden commands, as listed in the help memo.
void Twinrichedit::ToolButton7Click() { insertText(QStringLiteral("<!--metaauthor-->")); }
void Twinrichedit::ToolButton9Click() { insertText(QStringLiteral("<!--comment-->")); }
void Twinrichedit::ToolButton10Click() { insertText(QStringLiteral("<!--metakeywords-->")); }
void Twinrichedit::ToolButton11Click() { insertText(QStringLiteral("<!--title-->")); }

void Twinrichedit::ToolButton19Click()
{
    // The name of the last Save as during this showing wins; otherwise it is the opened template,
    // reduced to its last path part by generator::LastPathPart.
    const QString name = EditorSavedAsName.isEmpty() ? EditorOriginalName : EditorSavedAsName;
    insertText(QStringLiteral("<!--") + generator::LastPathPart(name) + QStringLiteral("-->"));
}

void Twinrichedit::ToolButton22Click()
{
    // A two-digit day and month and a four-digit year, separated by dots, inside a comment.
    insertText(QStringLiteral("<!--") + platform::currentDateTime().toString(QStringLiteral("dd.MM.yyyy"))
               + QStringLiteral("-->"));
}

void Twinrichedit::ToolButton17Click()
{
    const platform::AskingWindow asking(this);
    // Asks even when the editor is read-only; the deletion is then skipped after the answer.
    if (platform::MessageBox(QStringLiteral("Do you want to delete all empty lines in your template ?"),
                             QStringLiteral("Question"), platform::MB_OKCANCEL) != platform::IDOK)
        return;
    if (RichEdit1->isReadOnly())
        return;
    // Example: the lines a, an empty line and b become a and b, joined with a line feed and
    // without a trailing one.
    const QStringList lines = RichEdit1->lines();
    QStringList kept;
    for (const QString& line : lines) {
        if (!isEmptyLine(line))
            kept << line;
    }
    // When no line is empty, nothing is replaced, so there is no undo step and no change signal.
    if (kept.size() == lines.size())
        return;
    // One edit, so one Undo brings the lines back.
    QTextCursor all(RichEdit1->document());
    all.select(QTextCursor::Document);
    // Replacing the whole document fires textChanged, so EditorModified is set.
    all.insertText(kept.join(QLatin1Char('\n')));
}

}  // namespace windows
