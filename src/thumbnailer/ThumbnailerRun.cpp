/*
 * Runs the thumbnailer. RunThumbnailerProgram reads the options and the picture list from files in
 * the program's own directory, then calls MakeThumbnails. MakeThumbnails hands pictures to worker
 * threads through a shared atomic index, gives each worker its own workspace, counts successes
 * atomically and collects problem lines under a mutex. A marker file beside the program is removed
 * when the run returns, including when it returns early with a failure.
 */
#include "thumbnailer/ThumbnailerRun.h"

#include "options/ThumbnailerFiles.h"
#include "platform/AtomicWrite.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "thumbnailer/ThumbnailerSettings.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <sched.h>
#include <thread>
#include <vector>

namespace thumbnailer {
namespace {
int usableCores()
{
    cpu_set_t set;
    // The affinity mask counts only the cores this process may run on, which can be fewer than the
    // machine has.
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return CPU_COUNT(&set);
    // hardware_concurrency may return 0, so the result is held at 1 or more.
    return std::max(1u, std::thread::hardware_concurrency());
}

// One picture; the reason it was skipped, or "" when its thumbnail was written. The thumbnail
// goes to a temporary file renamed into place, without waiting for the disk: it is made again
// from its picture whenever needed.
QString makeOne(const QString& picture, const QString& directory, const ThumbnailFormat& format,
                ThumbnailWorkspace& workspace)
{
    // When there is no '/', lastIndexOf gives -1, so the whole string is the name. A path ending
    // in '/' gives an empty name, which is reported as missing.
    const QString name = picture.mid(picture.lastIndexOf(QLatin1Char('/')) + 1);
    const std::optional<platform::FileStamp> source = platform::fileStamp(picture);
    if (name.isEmpty() || !source)
        return QStringLiteral("missing");
    // The same file under another name (the same directory, a link): never write over it.
    const QString target = directory + name;
    const std::optional<platform::FileStamp> existing = platform::fileStamp(target);
    // When the target does not exist yet, existing is nullopt and the picture goes ahead.
    if (existing && existing->device == source->device && existing->inode == source->inode)
        return QStringLiteral("the thumbnail would replace the picture itself");
    QString error;
    const std::optional<QByteArray> thumbnail = MakeThumbnail(picture, format, workspace, &error);
    if (!thumbnail)
        return error.isEmpty() ? QStringLiteral("not a readable JPEG picture") : error;
    platform::AtomicWriter out(target, platform::Durability::Regenerable);
    if (!out.write(*thumbnail) || !out.commit())
        return QStringLiteral("cannot write ") + target + QStringLiteral(": ") + out.errorString();
    return {};
}

// Removes the marker when the run ends, however it ends.
class MarkerRemoval {
public:
    explicit MarkerRemoval(QString path) : path_(std::move(path)) {}
    ~MarkerRemoval() { QFile::remove(path_); }
    MarkerRemoval(const MarkerRemoval&) = delete;
    MarkerRemoval& operator=(const MarkerRemoval&) = delete;

private:
    QString path_;
};

void report(const QString& line)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(options::kThumbnailerProgram), qPrintable(line));
}
}  // namespace

RunSummary MakeThumbnails(const QStringList& pictures, const QString& directory,
                          const ThumbnailFormat& format, int threads)
{
    RunSummary summary;
    if (pictures.isEmpty())
        return summary;
    if (!QDir().mkpath(directory)) {
        summary.problems << QStringLiteral("cannot create ") + directory;
        return summary;
    }
    // A thread count of zero or less means every usable core. The count is capped at the number of
    // pictures, so no thread starts with nothing to do: with 8 cores and 3 pictures there are 3
    // workers.
    const int workers = std::clamp(threads > 0 ? threads : usableCores(), 1,
                                   static_cast<int>(pictures.size()));
    // next++ is an atomic fetch-and-add, so each index goes to exactly one worker. Each worker
    // stops at the first index past the end.
    std::atomic<qsizetype> next{0};
    std::atomic<int> made{0};
    std::mutex problemsLock;
    auto work = [&] {
        // Each worker has its own workspace, so buffers are never shared between threads.
        ThumbnailWorkspace workspace;
        for (qsizetype i = next++; i < pictures.size(); i = next++) {
            QString problem;
            try {
                problem = makeOne(pictures.at(i), directory, format, workspace);
            } catch (const std::exception& e) {
                problem = QString::fromLocal8Bit(e.what());
            }
            if (problem.isEmpty()) {
                ++made;
                continue;
            }
            // Only problems needs the lock, because made is atomic. The order of the problem lines
            // depends on how the threads happen to run.
            const std::lock_guard<std::mutex> lock(problemsLock);
            summary.problems << pictures.at(i) + QStringLiteral(": ") + problem;
        }
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread also runs work below, which makes workers threads in
    // all.
    for (int t = 1; t < workers; ++t)
        pool.emplace_back(work);
    work();
    // The lambda captures these locals by reference, so every thread must be joined before they
    // are read or go out of scope.
    for (std::thread& thread : pool)
        thread.join();
    summary.made = made;
    return summary;
}

int RunThumbnailerProgram(const QString& ownDir)
{
    const QString dir = platform::withTrailingSlash(ownDir);
    // Created first, so the marker is removed after everything else when any return path or caught
    // exception leaves the function.
    const MarkerRemoval marker(dir + options::kThumbnailerMarker);
    try {
        QString error;
        const std::optional<ThumbnailerSettings> settings =
            ReadThumbnailerOptions(dir + options::kThumbnailerOptionsFile, &error);
        if (!settings) {
            report(error);
            return 2;
        }
        const QString target = ThumbnailDirectory(*settings, &error);
        if (target.isEmpty()) {
            report(error);
            return 2;
        }
        const std::optional<QStringList> pictures = ReadPictureList(dir + options::kThumbnailerFileList);
        if (!pictures) {
            report(QStringLiteral("cannot read ") + dir + options::kThumbnailerFileList);
            return 2;
        }
        // No thread count is passed, so every usable core is used.
        const RunSummary summary = MakeThumbnails(*pictures, target, settings->format);
        for (const QString& problem : summary.problems)
            report(problem);
        return summary.problems.isEmpty() ? 0 : 1;
    } catch (const std::exception& e) {
        report(QString::fromLocal8Bit(e.what()));
        return 2;
    }
}

}  // namespace thumbnailer
