// Start-up of a program as a user meets it: the time from the process's start to the main
// window's first paint (the info card's own wait of 2.0 s included), and then the memory in use
// at idle with the start page shown, the program and every process it started (the web engine's)
// together. Not a timed test: it prints its figures. Run it on a real or virtual screen:
//   xvfb-run -a build/bench/galvora_startup_measure galvora|galvora2
#include "edition2/Startup2.h"
#include "platform/ProgramDir.h"
#include "windows/Startup.h"
#include "windows/WebEngineStart.h"
#include "windows/controls/TWebBrowser.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr int kIdleMs = 6000;  // after the first paint: the start page loads, then all is quiet

// Milliseconds from this process's start to now, from the kernel's record of both.
double msSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command name (in parentheses) start with the state, field 3.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(22 - 3).toDouble();
    const double upSeconds = uptime.readAll().split(' ').value(0).toDouble();
    return (upSeconds - startTicks / double(sysconf(_SC_CLK_TCK))) * 1000.0;
}

// A /proc/PID/ file's "Key:   123 kB" line, in kB; 0 when missing.
qint64 procKilobytes(qint64 pid, const char* file, const QByteArray& key)
{
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(file)));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

qint64 parentOf(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = f.readAll();
    return line.mid(line.lastIndexOf(')') + 2).split(' ').value(1).toLongLong();
}

// This process and all its descendants.
QList<qint64> processTree()
{
    QList<qint64> tree{qint64(getpid())};
    QList<QPair<qint64, qint64>> all;  // pid, parent
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (isPid)
            all.append({pid, parentOf(pid)});
    }
    for (qsizetype i = 0; i < tree.size(); ++i) {
        for (const auto& [pid, parent] : all) {
            if (parent == tree.at(i))
                tree.append(pid);
        }
    }
    return tree;
}

void printMemory()
{
    qint64 pss = 0;
    qint64 rss = 0;
    const QList<qint64> tree = processTree();
    for (qint64 pid : tree) {
        pss += procKilobytes(pid, "smaps_rollup", "Pss");
        rss += procKilobytes(pid, "status", "VmRSS");
    }
    std::printf("memory at idle, %lld process(es): PSS %.1f MB, RSS %.1f MB\n",
                static_cast<long long>(tree.size()), pss / 1024.0, rss / 1024.0);
    std::fflush(stdout);
}

// Notes the first paint of the main window (the top-level window holding the embedded browser),
// then waits for idle, prints the memory and ends the program's message loop.
class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!done_ && event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->isWindow() && widget->findChild<controls::TWebBrowser*>()) {
                done_ = true;
                std::printf("main window painted %.0f ms after the process started\n",
                            msSinceProcessStart());
                std::fflush(stdout);
                QTimer::singleShot(kIdleMs, [] {
                    printMemory();
                    QCoreApplication::exit(0);  // quit() would ask the closing question
                });
            }
        }
        return false;
    }

private:
    bool done_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    const bool second = argc > 1 && QByteArray(argv[1]) == "galvora2";
    windows::prepareWebEngine();
    QApplication app(argc, argv);
    // The programs' files beside them: their start pages, layouts and option files.
    platform::setProgramDir(QStringLiteral(GALVORA_BIN_DIR) +
                            (second ? QStringLiteral("/galvora2/") : QStringLiteral("/")));
    FirstPaint firstPaint;
    app.installEventFilter(&firstPaint);
    std::printf("%s:\n", second ? "Galvora2" : "Galvora");
    return second ? edition2::runGalvora2(app) : windows::runGalvora(app);
}
