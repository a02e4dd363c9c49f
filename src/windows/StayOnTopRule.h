#pragma once
// The window rule: a window that stays on top by its own making (the gallery assistant, the
// information card, the busy window, the thumbnail options) must not cover the program's other
// windows, where a modal one would hide and leave every window dead. What the other open windows
// (all but the main window, which the assistant stands beside) get is worked out anew from what
// is open whenever a window opens, closes, is minimised or restored, so it cannot drift from what
// the user sees:
// - while a window on top is shown and not minimised, the stay-on-top hint; one that takes it on
//   screen (the assistant restored) is raised, as if it had just opened in front;
// - while a window on top is open, minimised too, no owner window, so the window manager keeps
//   them above every window of the program. It reads a window's owner only as the window appears,
//   so a box opened beside a minimised assistant must already have none when the assistant comes
//   back;
// - otherwise the hint and owner they were made with: no window floats above other programs.
// Nothing in it can fail.
class QWidget;

namespace windows {

// Whether the windows open now stay on top: a window on top by its own making is shown and not
// minimised.
bool newWindowsStayOnTop();

// Whether a chooser that opens now for `owner` (may be null) must be Qt's own: the desktop's
// chooser takes no stay-on-top hint, so an open window on top by its own making would cover it,
// a minimised one once restored. One that is `owner`'s window does not: a chooser stays above the
// window it belongs to.
bool choosersMustBeQtsOwn(const QWidget* owner);

// Switches the rule on for the application (once; again does nothing). Both programs do it as
// they set up the application, before any window or box is made.
void switchOnStayOnTopRule();

}  // namespace windows
