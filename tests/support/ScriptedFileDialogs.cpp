/*
 * Replaces the file-dialog responder with one that records each request and answers with queued
 * paths, restoring the previous responder on destruction.
 */
#include "support/ScriptedFileDialogs.h"

#include <gtest/gtest.h>

namespace testsupport {

ScriptedFileDialogs::ScriptedFileDialogs()
{
    // The request is recorded before the script is consulted, so dialogs answered as cancelled
    // also appear in dialogs().
    previous_ = platform::setFileDialogResponder([this](const platform::FileDialogRequest& dialog) {
        dialogs_.append(dialog);
        if (script_.empty())
            return QString();
        QString path = script_.front();
        script_.pop_front();
        return path;
    });
}

ScriptedFileDialogs::~ScriptedFileDialogs()
{
    platform::setFileDialogResponder(std::move(previous_));
}

void ScriptedFileDialogs::answer(const QStringList& paths)
{
    script_.insert(script_.end(), paths.begin(), paths.end());
}

// Nothing here undoes this. A ScriptedFileDialogs made later replaces it and puts it back when
// destroyed.
void FailOnUnscriptedFileDialogs()
{
    platform::setFileDialogResponder([](const platform::FileDialogRequest& dialog) {
        ADD_FAILURE() << "a file dialog no test scripted: \"" << dialog.title.toStdString() << '"';
        return QString();
    });
}

}  // namespace testsupport
