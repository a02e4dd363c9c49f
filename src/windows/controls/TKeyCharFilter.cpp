/*
 * Filters keystrokes and input-method text for name fields. eventFilter blocks a KeyPress that
 * passes rejects. It rewrites an InputMethod event so that it commits only name characters, and
 * lets every other event through unchanged. passes admits editing and movement keys and the listed
 * edit shortcuts before it looks at the typed text.
 */
#include "windows/controls/TKeyCharFilter.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>

namespace controls {

bool TKeyCharFilter::isNameCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'-' || u == u'_' || (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z')
        || (u >= u'A' && u <= u'Z');
}

bool TKeyCharFilter::passes(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        break;
    }
    for (QKeySequence::StandardKey edit : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste,
                                           QKeySequence::SelectAll, QKeySequence::Undo}) {
        if (event.matches(edit))
            return true;
    }
    const QString typed = event.text();
    if (typed.isEmpty())
        return true;  // no character: a modifier or a function key
    // One character outside the set rejects the whole keystroke, so a text of "a." drops the "a"
    // as well.
    for (QChar c : typed) {
        if (!isNameCharacter(c))
            return false;
    }
    return true;
}

bool TKeyCharFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        return !passes(*static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::InputMethod) {
        // Dead keys and compose sequences deliver their character here.
        auto* input = static_cast<QInputMethodEvent*>(event);
        QString kept;
        for (QChar c : input->commitString()) {
            if (isNameCharacter(c))
                kept += c;
        }
        // An unchanged commit string lets the original event through. The rewritten event sent
        // below passes through this filter again and ends here, since it holds only name
        // characters.
        if (kept == input->commitString())
            return false;
        // Preedit text and attributes are kept so the composition still shows. Only the committed
        // characters are narrowed: "é1" commits "1".
        QInputMethodEvent filtered(input->preeditString(), input->attributes());
        filtered.setCommitString(kept, input->replacementStart(), input->replacementLength());
        QCoreApplication::sendEvent(watched, &filtered);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace controls
