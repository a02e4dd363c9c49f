#pragma once
// Starting programs and opening documents, in place of the Windows shell call. Never through a
// command shell: the file and its arguments go to the started program as an argument vector.
// Tests install a handler that records the calls and answers with a result code.
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

enum ShowCommand { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOWMAXIMIZED = 3 };

// Results above 32 mean success; at or below, the Windows error codes the messages know.
enum : int {
    SE_ERR_OUT_OF_RESOURCES = 0,
    SE_ERR_FNF = 2,       // file not found
    SE_ERR_PNF = 3,       // path not found
    SE_ERR_ACCESSDENIED = 5,
    SE_ERR_NOASSOC = 31,  // no program to open this kind of file
    kShellSuccess = 42,
};

struct ShellRequest {
    QString verb;        // "open" or empty (run the file)
    QString file;        // a program, a document or a URL
    QStringList arguments;
    QString directory;   // working directory, may be empty
    int show = SW_SHOWNORMAL;
};

struct ShellResult {
    int code = SE_ERR_FNF;  // > 32 on success
    qint64 processId = 0;   // of a started program, 0 when unknown
};

using ShellHandler = std::function<ShellResult(const ShellRequest&)>;
ShellHandler setShellHandler(ShellHandler handler);  // empty = the real one; returns the previous
// The real one, for a caller that must name the handler it uses (a gallery run).
ShellHandler systemShell();

// verb "open" with a document or URL: the desktop's default program (xdg-open) opens it.
// Otherwise `file` is a program started with the arguments: a path, or a bare name looked for
// in the working directory first and then on PATH.
ShellResult ShellExecute(const ShellRequest& request);

// Where a started program named `program` is found: a path stands as it is; a bare name is looked
// for in `directory` (when given) first and then on PATH. Empty when it is nowhere.
QString findProgram(const QString& program, const QString& directory = QString());

// True while the process with this id (one we started) is still running.
bool processRunning(qint64 processId);

}  // namespace platform
