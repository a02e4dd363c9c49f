#pragma once
// The template editor: shows the chosen template as plain text, saves it (or under a new name),
// inserts the hidden commands and two kinds of comment, deletes empty lines. Created once at
// start-up and shown modally from the main window's "Layout control" menu. Opening loads the
// template into the generator's template buffer and shows the buffer; a save writes the edited
// lines through the buffer's all-or-nothing writer. A template that could not be read is never
// written over; a failed write keeps the text and the window open with a "Save error" box.
#include "windows/controls/TModalDialog.h"

#include <QSize>
#include <QStringList>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QToolBar;
class QToolButton;

namespace controls {
class TLimitedMemo;
}  // namespace controls

namespace generator {
struct GeneratorState;
}  // namespace generator

namespace windows {

class Twinrichedit : public controls::TModalDialog {
    Q_OBJECT
public:
    explicit Twinrichedit(QWidget* parent = nullptr);

    // Editor state, set anew at every opening.
    QString EditorFileName;      // the file Save writes
    QString EditorOriginalName;  // the template that was opened
    QString EditorSavedAsName;   // the file of the last Save as since the window was shown
    bool EditorModified = false;

    // TForm1.EditTemplate1Click's steps before the window shows: the names, the text loaded
    // from the template into the generator's buffer and shown, the change flag cleared.
    void OpenTemplate(generator::GeneratorState& generator, const QString& templateFile);

    // --- Handlers.
    void FormShow();
    // The close box, Esc and "E&xit": asks about unsaved changes; false keeps the window open.
    bool FormClose();
    void Save1Click();
    void Saveas1Click();
    void RichEdit1Change();
    void RichEdit1Enter();
    void RichEdit1Exit();
    void ToolButton7Click();   // author tag
    void ToolButton9Click();   // comment tag
    void ToolButton10Click();  // keyword tag
    void ToolButton11Click();  // title tag
    void ToolButton19Click();  // template name as comment
    void ToolButton22Click();  // today's date as comment
    void ToolButton17Click();  // delete empty lines
    void Inserauthortag1Click() { ToolButton7Click(); }
    void Insercommenttag1Click() { ToolButton9Click(); }
    void Inserkeywordtag1Click() { ToolButton10Click(); }
    void Inserauthortag2Click() { ToolButton11Click(); }
    void Inserttemplatenameascomment1Click() { ToolButton19Click(); }
    void Insertactualdateascomment1Click() { ToolButton22Click(); }
    void Deleteemptylines1Click() { ToolButton17Click(); }

    // --- Controls.
    QMenuBar* MainMenu1;
    QMenu* File1;
    QAction* FileSaveItem;
    QAction* Saveas1;
    QAction* FileExitItem;
    QMenu* Edit1;
    QAction* Undo1;
    QAction* CutItem;
    QAction* CopyItem;
    QAction* PasteItem;
    QMenu* Tool1;
    QAction* Inserauthortag1;
    QAction* Insercommenttag1;
    QAction* Inserkeywordtag1;
    QAction* Inserauthortag2;
    QAction* Inserttemplatenameascomment1;
    QAction* Insertactualdateascomment1;
    QAction* Deleteemptylines1;
    QToolBar* ToolBar1;
    QToolButton* ToolButton2;
    QToolButton* ToolButton4;
    QToolButton* ToolButton5;
    QToolButton* ToolButton6;
    QToolButton* ToolButton23;
    QToolButton* ToolButton7;
    QToolButton* ToolButton9;
    QToolButton* ToolButton10;
    QToolButton* ToolButton11;
    QToolButton* ToolButton19;
    QToolButton* ToolButton22;
    QToolButton* ToolButton17;
    controls::TLimitedMemo* RichEdit1;
    QLabel* Panel1;
    QPlainTextEdit* Memo1;
    QLabel* Panel2;

    // Qt's reject (Esc, the close box) goes through FormClose and ends with 1.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    // Restored from its maximised state, the window stands centred on the screen.
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    void buildToolBar();
    void insertText(const QString& text);
    void setExtrasEnabled(bool enabled);
    // Writes the text to `path`; false when it could not, or when `path` is the template that
    // could not be read (its text is not what the file holds).
    bool writeTo(const QString& path);

    generator::GeneratorState* generator_ = nullptr;
    bool loadFailed_ = false;
    QSize restoredSize_;  // the size before the window was maximised
};

}  // namespace windows
