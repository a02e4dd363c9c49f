/*
 * Scopes form a stack through each one's link to the one made before it; each destructor puts that
 * outer scope back.
 */
#include "platform/AskingWindow.h"

namespace platform {
namespace {
AskingWindow* innermost = nullptr;
}  // namespace

AskingWindow::AskingWindow(QObject* window) : window_(window), outer_(innermost)
{
    innermost = this;
}

AskingWindow::~AskingWindow()
{
    innermost = outer_;
}

QObject* AskingWindow::current()
{
    // A destroyed window leaves its scope's pointer null, so the outer scopes are tried.
    for (const AskingWindow* scope = innermost; scope; scope = scope->outer_) {
        if (scope->window_)
            return scope->window_.data();
    }
    return nullptr;
}

}  // namespace platform
