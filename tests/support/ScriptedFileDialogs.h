#pragma once
// Installs a file-dialog responder for the life of the object: every dialog is recorded and
// answered with the next scripted path ("" = cancelled; an empty script cancels too).
#include "platform/FileDialogs.h"

#include <QList>
#include <QStringList>
#include <deque>

namespace testsupport {

class ScriptedFileDialogs {
public:
    ScriptedFileDialogs();
    ~ScriptedFileDialogs();
    ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
    ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

    void answer(const QStringList& paths);
    const QList<platform::FileDialogRequest>& dialogs() const { return dialogs_; }

private:
    QList<platform::FileDialogRequest> dialogs_;
    std::deque<QString> script_;
    platform::FileDialogResponder previous_;
};

// Makes a file dialog that no test scripted fail the test that opens it (answered as cancelled).
// The test programs call it once at their start.
void FailOnUnscriptedFileDialogs();

}  // namespace testsupport
