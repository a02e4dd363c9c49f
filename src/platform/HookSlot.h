#pragma once
// One process-wide hook of the platform seam (message boxes, file dialogs, the shell, the clock,
// the tick count): empty means "the real thing" (the clock, the shell) or, for boxes and dialogs,
// that no window side is there to show them; a test installs its own and puts the previous one
// back when it is done.
#include <utility>

namespace platform {

template <typename Hook>
class HookSlot {
public:
    const Hook& get() const { return hook_; }
    explicit operator bool() const { return static_cast<bool>(hook_); }
    // Installs `next` and hands back what was installed before.
    Hook replace(Hook next) { return std::exchange(hook_, std::move(next)); }

private:
    Hook hook_;
};

}  // namespace platform
