/*
 * Replaces the colour-dialog responder with one that records each start colour and answers from a
 * queue, restoring the previous responder on destruction; FailOnUnscriptedColourDialogs installs a
 * lasting responder that fails the test instead.
 */
#include "support/ScriptedColourDialogs.h"

#include <gtest/gtest.h>

namespace testsupport {

ScriptedColourDialogs::ScriptedColourDialogs()
{
    // The lambda captures this, so the object must outlive every dialog opened while it is
    // installed.
    previous_ = platform::setColourDialogResponder([this](quint32 initial) {
        starts_.append(initial);
        if (script_.empty())
            return std::optional<quint32>();
        const std::optional<quint32> colour = script_.front();
        script_.pop_front();
        return colour;
    });
}

ScriptedColourDialogs::~ScriptedColourDialogs()
{
    platform::setColourDialogResponder(std::move(previous_));
}

// Appends to whatever is still queued, so answers from two calls come out in call order.
void ScriptedColourDialogs::answer(std::initializer_list<std::optional<quint32>> colours)
{
    script_.insert(script_.end(), colours.begin(), colours.end());
}

void FailOnUnscriptedColourDialogs()
{
    platform::setColourDialogResponder([](quint32 initial) {
        ADD_FAILURE() << "a colour dialog no test scripted, starting at " << initial;
        return std::optional<quint32>();
    });
}

}  // namespace testsupport
