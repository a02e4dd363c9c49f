/*
 * Replaces the shell handler with one that records each request and answers it, restoring the
 * previous handler on destruction. handler() gives the same answering to a caller that takes its
 * shell directly.
 */
#include "support/ScriptedShell.h"

namespace testsupport {

ScriptedShell::ScriptedShell()
{
    previous_ = platform::setShellHandler(handler());
}

platform::ShellHandler ScriptedShell::handler()
{
    // Forwards to respond, so requests through this handler and through the installed one share
    // one record and one queue.
    return [this](const platform::ShellRequest& request) { return respond(request); };
}

// Answers come first from the action, then from the next scripted result, then as success with 0.
// A request that the action answers leaves the script untouched.
platform::ShellResult ScriptedShell::respond(const platform::ShellRequest& request)
{
    requests_.append(request);
    if (action_)
        if (const auto result = action_(request))
            return *result;
    if (script_.empty())
        return platform::ShellResult{platform::kShellSuccess, 0};
    const platform::ShellResult result = script_.front();
    script_.pop_front();
    return result;
}

ScriptedShell::~ScriptedShell()
{
    platform::setShellHandler(std::move(previous_));
}

void ScriptedShell::answer(std::initializer_list<platform::ShellResult> results)
{
    script_.insert(script_.end(), results.begin(), results.end());
}

void ScriptedShell::onRequest(
    std::function<std::optional<platform::ShellResult>(const platform::ShellRequest&)> action)
{
    action_ = std::move(action);
}

}  // namespace testsupport
