#pragma once
// Installs a colour-dialog responder for the life of the object: every dialog's start colour is
// recorded and the dialog is answered with the next scripted colour (nothing = cancelled; an
// empty script cancels too).
#include "platform/ColourDialog.h"

#include <QList>
#include <deque>

namespace testsupport {

class ScriptedColourDialogs {
public:
    ScriptedColourDialogs();
    ~ScriptedColourDialogs();
    ScriptedColourDialogs(const ScriptedColourDialogs&) = delete;
    ScriptedColourDialogs& operator=(const ScriptedColourDialogs&) = delete;

    void answer(std::initializer_list<std::optional<quint32>> colours);
    const QList<quint32>& startColours() const { return starts_; }

private:
    QList<quint32> starts_;
    std::deque<std::optional<quint32>> script_;
    platform::ColourDialogResponder previous_;
};

// Makes a colour dialog that no test scripted fail the test that opens it (answered as
// cancelled). The test programs call it once at their start.
void FailOnUnscriptedColourDialogs();

}  // namespace testsupport
