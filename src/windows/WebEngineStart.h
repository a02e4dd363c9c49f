#pragma once
// What the embedded browser's web engine needs settled before the application object exists:
// each program's main (and the window tests' main) calls this before creating QApplication.
#include <QByteArray>

namespace windows {

// Lets the engine share the application's OpenGL context, gives it the switches of
// webEngineFlags(), and keeps its start-up report of the OpenGL context it chose off the
// console (QT_LOGGING_RULES can bring it back).
void prepareWebEngine();

// The engine's switches: the user's own (QTWEBENGINE_CHROMIUM_FLAGS), then a log level that
// keeps all but fatal engine messages off the console, unless the user chose one; and, when the
// program runs as root, the sandbox off for its web process: the engine refuses to start as root
// with the sandbox on. Everyone else keeps the sandbox.
QByteArray webEngineFlags(const QByteArray& userFlags, bool asRoot);

}  // namespace windows
