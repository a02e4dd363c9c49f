#pragma once
// The window rule: a window that stays on top by its own making (the gallery assistant, the
// information card, the busy window, the thumbnail options) must not cover the program's other
// windows, where a modal one would hide and leave every window dead. Every framed window, box
// or dialog that opens while one is shown opens in front of it, with the stay-on-top hint and
// kept with no owner window (so the window manager keeps it above every window of the program),
// and gives that hint back when the last such window closes: without them no window floats above
// other programs. Only a window really opened or closed moves the rule; a window minimised or
// restored keeps what it had. Nothing in it can fail.

namespace windows {

// Whether a window that opens now must stay on top: a window on top by its own making is shown
// and not minimised. The desktop's own file chooser takes no stay-on-top hint, so the choosers
// are Qt's own while this holds.
bool newWindowsStayOnTop();

// Switches the rule on for the application (once; again does nothing). Both programs do it as
// they set up the application, before any window or box is made.
void switchOnStayOnTopRule();

}  // namespace windows
