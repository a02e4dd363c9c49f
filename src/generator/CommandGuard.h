#pragma once
// The guard that keeps a command text (a link text, the free text, a hidden command's text)
// from holding its own command: such a text would bring the command back into every page it
// fills. One occurrence is cut per call, after a warning; the edit's change handler sets the
// cleaned text, which runs the guard again, so each further occurrence gets its own warning.
// The search works on a scratch copy of the text with the one command search of the
// generator; it shares no state with a scan or a run. Nothing here fails.
#include <QString>
#include <optional>

namespace generator {

// The window the warning belongs to. The two word the end of its first line differently.
enum class GuardOwner { MainWindow, HiddenCommandWindow };

// The text of the "ERROR" box that names `shownCommand`, as `owner` words it.
QString RecursiveCommandWarning(GuardOwner owner, const QString& shownCommand);

// When `text` holds `command` (ASCII letters without regard to case): shows the warning naming
// `command` as the caller wrote it (caption "ERROR", OK only), cuts the leftmost occurrence out
// of `text`, and returns true. An empty text is never searched.
bool RemoveRecursiveCommand(GuardOwner owner, QString& text, const QString& command);

// The change guard of an edit: the edit's text with one occurrence of `command` cut (after its
// warning), or nothing when the text is clean and the edit must stay as it is.
std::optional<QString> GuardCommandText(GuardOwner owner, const QString& text,
                                        const QString& command);

}  // namespace generator
