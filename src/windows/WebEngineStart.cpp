#include "windows/WebEngineStart.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <unistd.h>

namespace windows {

namespace {

// A user's switch of the same name wins over the program's.
void addUnlessGiven(QByteArray& flags, const QByteArray& name, const QByteArray& value = {})
{
    if (flags.contains(name))
        return;
    if (!flags.isEmpty())
        flags += ' ';
    flags += value.isEmpty() ? name : name + '=' + value;
}

}  // namespace

QByteArray webEngineFlags(const QByteArray& userFlags, bool asRoot)
{
    QByteArray flags = userFlags.trimmed();
    // The engine's errors on the console are its own (a GPU process that a display without a GPU
    // refuses, which it works around): fatal ones stay.
    addUnlessGiven(flags, "--log-level", "3");
    if (asRoot)
        addUnlessGiven(flags, "--no-sandbox");
    return flags;
}

void prepareWebEngine()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            webEngineFlags(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), ::geteuid() == 0));
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
}

}  // namespace windows
