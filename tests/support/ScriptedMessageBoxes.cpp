/*
 * Swaps in a message-box responder that records each box, runs an optional action, and answers
 * from a queue of results or otherwise with the box's default; the previous responder comes back
 * on destruction. responder() builds the same closure for a run that is given its responder
 * directly, so both paths share one record and one queue. captions() and texts() read that record
 * in order.
 */
#include "support/ScriptedMessageBoxes.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace testsupport {

ScriptedMessageBoxes::ScriptedMessageBoxes()
{
    previous_ = platform::setMessageBoxResponder(responder());
}

platform::MessageBoxResponder ScriptedMessageBoxes::responder()
{
    // The action runs for every box and before the answer is taken, so it may call answer() and
    // have that result used for this very box.
    return [this](const platform::MessageBoxRequest& box) {
        boxes_.append(box);
        if (action_)
            action_(box);
        if (!script_.empty()) {
            const int result = script_.front();
            script_.pop_front();
            return result;
        }
        // With an empty script, Yes/No and Yes/No/Cancel boxes get IDYES and every other button
        // set gets IDOK.
        const unsigned buttons = box.flags & platform::kButtonMask;
        return (buttons == platform::MB_YESNO || buttons == platform::MB_YESNOCANCEL)
            ? int(platform::IDYES) : int(platform::IDOK);
    };
}

ScriptedMessageBoxes::~ScriptedMessageBoxes()
{
    platform::setMessageBoxResponder(std::move(previous_));
}

void ScriptedMessageBoxes::answer(std::initializer_list<int> results)
{
    script_.insert(script_.end(), results.begin(), results.end());
}

void ScriptedMessageBoxes::onBox(std::function<void(const platform::MessageBoxRequest&)> action)
{
    action_ = std::move(action);
}

QStringList ScriptedMessageBoxes::captions() const
{
    QStringList result;
    for (const auto& box : boxes_)
        result << box.caption;
    return result;
}

QStringList ScriptedMessageBoxes::texts() const
{
    QStringList result;
    for (const auto& box : boxes_)
        result << box.text;
    return result;
}

void FailOnUnscriptedMessageBoxes()
{
    platform::setMessageBoxResponder([](const platform::MessageBoxRequest& box) {
        ADD_FAILURE() << "a message box no test scripted: \"" << box.caption.toStdString()
                      << "\": " << box.text.toStdString();
        // Answers Cancel rather than OK, so an unscripted box does not take the path that a
        // confirming answer would.
        return int(platform::IDCANCEL);
    });
}

}  // namespace testsupport
