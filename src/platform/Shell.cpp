#include "platform/Shell.h"

#include "platform/HookSlot.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>

namespace platform {
namespace {
HookSlot<ShellHandler>& handler()
{
    static HookSlot<ShellHandler> installed;
    return installed;
}

ShellResult startProgram(const QString& program, const QStringList& arguments,
                         const QString& directory)
{
    const QString executable = findProgram(program, directory);
    if (executable.isEmpty() || !QFileInfo(executable).exists())
        return {SE_ERR_FNF, 0};
    if (!QFileInfo(executable).isExecutable())
        return {SE_ERR_ACCESSDENIED, 0};
    qint64 pid = 0;
    if (!QProcess::startDetached(executable, arguments, directory, &pid))
        return {SE_ERR_OUT_OF_RESOURCES, 0};
    return {kShellSuccess, pid};
}

ShellResult realShellExecute(const ShellRequest& request)
{
    if (request.verb == QLatin1String("open")) {
        const bool isUrl = request.file.contains(QLatin1String("://")) ||
                           request.file.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
        if (!isUrl && !QFileInfo::exists(request.file))
            return {SE_ERR_FNF, 0};
        return startProgram(QStringLiteral("xdg-open"), {request.file}, request.directory);
    }
    return startProgram(request.file, request.arguments, request.directory);
}
}  // namespace

QString findProgram(const QString& program, const QString& directory)
{
    if (program.contains(QLatin1Char('/')))
        return program;
    // Like the Windows call: a bare name is looked for in the working directory first.
    const QString inDirectory =
        directory.isEmpty() ? QString() : directory + QLatin1Char('/') + program;
    return !inDirectory.isEmpty() && QFileInfo(inDirectory).isFile()
        ? inDirectory : QStandardPaths::findExecutable(program);
}

ShellHandler setShellHandler(ShellHandler next)
{
    return handler().replace(std::move(next));
}

ShellHandler systemShell()
{
    return realShellExecute;
}

ShellResult ShellExecute(const ShellRequest& request)
{
    return handler() ? handler().get()(request) : realShellExecute(request);
}

bool processRunning(qint64 processId)
{
    if (processId <= 0)
        return false;
    // startDetached double-forks, so the child is not ours to reap; kill(0) tells if it lives.
    if (::kill(static_cast<pid_t>(processId), 0) != 0 && errno != EPERM)
        return false;
    // An ended child whose new parent does not reap it stays a zombie: that is not running.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(processId));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const qsizetype state = line.lastIndexOf(") ");  // the name in parentheses may hold anything
    return state < 0 || state + 2 >= line.size() || line.at(state + 2) != 'Z';
}

}  // namespace platform
