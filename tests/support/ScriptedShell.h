#pragma once
// Installs a shell handler for the life of the object: every start request is recorded and
// answered with the next scripted result (or success when the script is empty). An action may
// run on each request, e.g. to play the started program.
#include "platform/Shell.h"

#include <QList>
#include <deque>
#include <functional>
#include <optional>

namespace testsupport {

class ScriptedShell {
public:
    ScriptedShell();
    ~ScriptedShell();
    ScriptedShell(const ScriptedShell&) = delete;
    ScriptedShell& operator=(const ScriptedShell&) = delete;

    // Answers the next requests in order.
    void answer(std::initializer_list<platform::ShellResult> results);
    // Runs on every request, before it is answered; a result it returns replaces the script's.
    void onRequest(std::function<std::optional<platform::ShellResult>(const platform::ShellRequest&)> action);

    const QList<platform::ShellRequest>& requests() const { return requests_; }

    // A handler that records into this object, for a caller that takes its shell as a service.
    platform::ShellHandler handler();

private:
    platform::ShellResult respond(const platform::ShellRequest& request);

    QList<platform::ShellRequest> requests_;
    std::deque<platform::ShellResult> script_;
    std::function<std::optional<platform::ShellResult>(const platform::ShellRequest&)> action_;
    platform::ShellHandler previous_;
};

}  // namespace testsupport
