#pragma once
// The key filter of the fields that name files or directories: a typed character passes only
// when it is "-", "_", a digit or an ASCII letter; every other character (a blank, a full stop,
// an umlaut, a control character) is dropped. Keys that edit or move without adding a character
// pass: Backspace, Delete, the arrows, Home, End, Tab, and the edit shortcuts (copy, cut, paste,
// select all, undo). Text pasted, dropped or set in code is not filtered. Install it on the
// field with installEventFilter; the field owns nothing of it.
#include <QObject>

class QKeyEvent;

namespace controls {

class TKeyCharFilter : public QObject {
    Q_OBJECT
public:
    explicit TKeyCharFilter(QObject* parent = nullptr) : QObject(parent) {}

    // True when the keystroke reaches the field.
    static bool passes(const QKeyEvent& event);
    static bool isNameCharacter(QChar c);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace controls
