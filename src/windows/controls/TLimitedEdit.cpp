/*
 * Keeps user input within limit_. room gives how much may be added over the selection, and the
 * key, input-method, drop and context-menu paths each cut or refuse insertions by it. setText is
 * not overridden, so code can set a longer text.
 */
#include "windows/controls/TLimitedEdit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

namespace controls {

TLimitedEdit::TLimitedEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent) {}

int TLimitedEdit::room() const
{
    // Example: limit 10 and a text of 8 with 3 selected give 10 - 5 = 5. A text already over the
    // limit gives 0, not a negative count.
    const int kept = int(text().size() - selectedText().size());
    return std::max(0, limit_ - kept);
}

void TLimitedEdit::pasteLimited()
{
    if (isReadOnly())
        return;
    QString pasted = QApplication::clipboard()->text();
    // The line breaks of a one-line paste become blanks before the cut, so "ab\r\ncd" with room 3
    // inserts "ab ".
    pasted.remove(QLatin1Char('\r'));
    pasted.replace(QLatin1Char('\n'), QLatin1Char(' '));
    pasted.truncate(room());
    // An empty insert still replaces a selection, so pasting at a full limit over a selection
    // deletes the selection.
    if (!pasted.isEmpty() || hasSelectedText())
        insert(pasted);
}

void TLimitedEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteLimited();
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint();
    // Ctrl and Meta chords pass so shortcuts keep working. Non-printing keys such as Backspace are
    // never blocked, so an over-long text can still shrink.
    if (printable && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        && int(typed.size()) > room()) {
        event->accept();  // the limit is reached: the keystroke is dropped
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TLimitedEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (int(event->commitString().size()) <= room()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // An over-long commit is cut to the room rather than refused, with its preedit and attributes
    // kept.
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(event->commitString().left(room()), event->replacementStart(),
                        event->replacementLength());
    QLineEdit::inputMethodEvent(&cut);
}

void TLimitedEdit::dropEvent(QDropEvent* event)
{
    const QString dropped = event->mimeData()->text();
    // A drop inside the edit moves text and adds nothing; from outside it must fit.
    if (event->source() == this || int(dropped.size()) <= std::max(0, limit_ - int(text().size()))) {
        QLineEdit::dropEvent(event);
        return;
    }
    // A drop from outside that does not fit is refused whole, not cut.
    event->ignore();
}

void TLimitedEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // The menu's Paste goes through the limit like the keyboard's.
    if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        // Removes the action's own paste connection so that only pasteLimited runs.
        paste->disconnect();
        connect(paste, &QAction::triggered, this, &TLimitedEdit::pasteLimited);
    }
    // popup returns at once, so the menu deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

}  // namespace controls
