#pragma once
// Whether a chooser (file or colour) must be Qt's own rather than the desktop's: the desktop's
// chooser takes no stay-on-top hint and opens beneath a window that stays on top. Asked at each
// chooser with the window it belongs to; the program answers it with its window rule.
#include <functional>

class QWidget;

namespace platform {

using QtOwnDialogWanted = std::function<bool(const QWidget* owner)>;

}  // namespace platform
