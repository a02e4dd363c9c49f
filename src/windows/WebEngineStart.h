#pragma once
// What the embedded browser's web engine needs settled before the application object exists:
// each program's main (and the window tests' main) calls this before creating QApplication.
namespace windows {

// Lets the engine share the application's OpenGL context, and turns the engine's sandbox off
// for its web process when the program runs as root: the engine refuses to start as root with
// the sandbox on. Everyone else keeps the sandbox.
void prepareWebEngine();

}  // namespace windows
