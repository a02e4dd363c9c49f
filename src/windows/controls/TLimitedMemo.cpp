/*
 * A plain-text memo that holds user insertions to limit_. room counts what can be added beside the
 * selection. keyPressEvent drops character keys once no room is left, and insertFromMimeData cuts
 * pasted or dropped text. setLines is not limited. lines and lineCount treat an empty document as
 * having no lines.
 */
#include "windows/controls/TLimitedMemo.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

namespace controls {

TLimitedMemo::TLimitedMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
}

QStringList TLimitedMemo::lines() const
{
    QStringList result;
    // An empty document still has one block; without this check lines would return one empty
    // string.
    if (document()->isEmpty())
        return result;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        result << block.text();
    return result;
}

void TLimitedMemo::setLines(const QStringList& lines)
{
    setPlainText(lines.join(QLatin1Char('\n')));
}

qsizetype TLimitedMemo::lineCount() const
{
    return document()->isEmpty() ? 0 : document()->blockCount();
}

int TLimitedMemo::room() const
{
    // characterCount includes a separator after every block: "ab\ncd" counts 6, so length is 5.
    const qsizetype length = document()->characterCount() - 1;  // without the final separator
    const qsizetype selected = textCursor().selectedText().size();
    return int(std::max<qsizetype>(0, limit_ - (length - selected)));
}

void TLimitedMemo::keyPressEvent(QKeyEvent* event)
{
    // Any room at all lets the key through, so the check is room() < 1. Return, Enter and Tab
    // count as characters here.
    if (!event->matches(QKeySequence::Paste) && !event->text().isEmpty()
        && (event->text().at(0).isPrint() || event->key() == Qt::Key_Return
            || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Tab)
        && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) && room() < 1) {
        event->accept();  // the limit is reached: the keystroke is dropped
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TLimitedMemo::insertFromMimeData(const QMimeData* source)
{
    const QString text = source->text();
    if (text.size() <= room()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QTextCursor cursor = textCursor();
    // room() is read before the insertion, and the cut text replaces the selection through the
    // cursor.
    cursor.insertText(text.left(room()));
    setTextCursor(cursor);
}

}  // namespace controls
