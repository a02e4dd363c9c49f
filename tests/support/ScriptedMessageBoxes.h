#pragma once
// Installs a message-box responder for the life of the object: every box is recorded, and each
// is answered with the next scripted answer (or the box's default when the script is empty).
#include "platform/MessageBox.h"

#include <QList>
#include <deque>
#include <functional>

namespace testsupport {

class ScriptedMessageBoxes {
public:
    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes();
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    // The same recording and answering, for a gallery run that is given its message box.
    platform::MessageBoxResponder responder();

    // Answers the next boxes in order.
    void answer(std::initializer_list<int> results);
    // Runs `action` when a box with this caption appears (before it is answered).
    void onBox(std::function<void(const platform::MessageBoxRequest&)> action);

    const QList<platform::MessageBoxRequest>& boxes() const { return boxes_; }
    // Forgets the boxes seen so far (the script stays).
    void clear() { boxes_.clear(); }
    QStringList captions() const;
    QStringList texts() const;

private:
    QList<platform::MessageBoxRequest> boxes_;
    std::deque<int> script_;
    std::function<void(const platform::MessageBoxRequest&)> action_;
    platform::MessageBoxResponder previous_;
};

// Makes a message box that no test scripted fail the test that shows it (answered Cancel),
// instead of answering it OK unseen. The test programs call it once at their start.
void FailOnUnscriptedMessageBoxes();

}  // namespace testsupport
