// Thumbnails per second: our thumbnailer against vipsthumbnail and ImageMagick's
// "convert -thumbnail" on the same generated photos, same 320 x 240 box, on one core and on
// all cores. The outside tools are skipped when they are not installed
// (Debian: libvips-tools, imagemagick).
//
//   build/bench/galvora_bench --benchmark_filter=Thumb
//
// Arguments: picture width, height, number of pictures, cores (0 = every core we may use).
#include "BenchPictures.h"
#include "picture/JpegCodec.h"
#include "thumbnailer/ThumbnailerRun.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <functional>
#include <map>
#include <memory>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {
using bench::pictures;
using bench::usableCores;
using bench::PictureSet;

// Runs the commands, at most `cores` at a time, all bound to the first `cores` cores.
bool runBound(const std::vector<QStringList>& commands, int cores)
{
    const QString taskset = QStandardPaths::findExecutable(QStringLiteral("taskset"));
    size_t started = 0;
    int running = 0;
    bool ok = true;
    while (started < commands.size() || running > 0) {
        while (running < cores && started < commands.size()) {
            QStringList argv = commands[started++];
            if (!taskset.isEmpty())
                argv = QStringList{taskset, QStringLiteral("-c"), QStringLiteral("0-%1").arg(cores - 1)} + argv;
            std::vector<QByteArray> storage;
            std::vector<char*> args;
            for (const QString& a : argv)
                storage.push_back(a.toLocal8Bit());
            for (QByteArray& a : storage)
                args.push_back(a.data());
            args.push_back(nullptr);
            pid_t pid = 0;
            if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0)
                return false;
            ++running;
        }
        int status = 0;
        if (wait(&status) > 0) {
            --running;
            ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
    }
    return ok;
}

// The pictures and cores of one benchmark case; sets the counters when the case is done.
class Round {
public:
    explicit Round(benchmark::State& state)
        : state_(state),
          count_(static_cast<int>(state.range(2))),
          cores_(state.range(3) > 0 ? static_cast<int>(state.range(3)) : usableCores()),
          set_(pictures(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), count_)) {}
    ~Round()
    {
        state_.counters["pictures_per_s"] =
            benchmark::Counter(double(count_) * state_.iterations(), benchmark::Counter::kIsRate);
        state_.counters["cores"] = cores_;
    }
    int count() const { return count_; }
    int cores() const { return cores_; }
    const QStringList& paths() const { return set_.paths; }

private:
    benchmark::State& state_;
    int count_, cores_;
    const PictureSet& set_;
};

using CommandMaker = std::function<std::vector<QStringList>(const QString& outDir, const Round&)>;

// Times an outside tool; skipped when it is not installed.
void timeTool(benchmark::State& state, const QString& tool, const CommandMaker& commands)
{
    if (tool.isEmpty()) {
        state.SkipWithError("not installed");
        return;
    }
    const Round round(state);
    for (auto _ : state) {
        QTemporaryDir out;
        if (!runBound(commands(out.path() + QLatin1Char('/'), round), round.cores()))
            state.SkipWithError("the tool failed");
    }
}

void BM_OurThumbnailer(benchmark::State& state)
{
    const Round round(state);
    const thumbnailer::ThumbnailFormat format{320, 240, 70, 0, false};
    for (auto _ : state) {
        QTemporaryDir out;
        const auto summary =
            thumbnailer::MakeThumbnails(round.paths(), out.path() + QLatin1Char('/'), format, round.cores());
        if (summary.made != round.count())
            state.SkipWithError("not every thumbnail was made");
    }
}

void BM_Vipsthumbnail(benchmark::State& state)
{
    const QString vips = QStandardPaths::findExecutable(QStringLiteral("vipsthumbnail"));
    qputenv("VIPS_CONCURRENCY", "1");  // one process per core instead
    timeTool(state, vips, [&](const QString& out, const Round& round) {
        std::vector<QStringList> commands(static_cast<size_t>(round.cores()));
        for (QStringList& command : commands)
            command = {vips, QStringLiteral("--size=320x240"),
                       QStringLiteral("--output=") + out + QStringLiteral("%s.jpg[Q=70]")};
        for (int i = 0; i < round.count(); ++i)
            commands[static_cast<size_t>(i % round.cores())] << round.paths().at(i);
        return commands;
    });
}

void BM_ImageMagickThumbnail(benchmark::State& state)
{
    // The real ImageMagick, not any other "convert" that may come first on the path.
    QString convert = QStandardPaths::findExecutable(QStringLiteral("convert-im6.q16"));
    if (convert.isEmpty())
        convert = QStandardPaths::findExecutable(QStringLiteral("magick"));
    qputenv("MAGICK_THREAD_LIMIT", "1");  // one process per core instead
    timeTool(state, convert, [&](const QString& out, const Round& round) {
        std::vector<QStringList> commands;
        for (int i = 0; i < round.count(); ++i)
            commands.push_back({convert, round.paths().at(i), QStringLiteral("-quality"), QStringLiteral("70"),
                                QStringLiteral("-thumbnail"), QStringLiteral("320x240"),
                                out + QStringLiteral("t%1.jpg").arg(i)});
        return commands;
    });
}

BENCHMARK(BM_OurThumbnailer)
    ->ArgNames({"w", "h", "pictures", "cores"})
    ->Args({1600, 1200, 200, 1})
    ->Args({1600, 1200, 200, 0})
    ->Args({4000, 3000, 200, 1})
    ->Args({4000, 3000, 200, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// The outside tools take long: one round each, 12 megapixels only.
void outsideToolCases(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"w", "h", "pictures", "cores"})
        ->Args({4000, 3000, 200, 1})
        ->Args({4000, 3000, 200, 0})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
}
BENCHMARK(BM_Vipsthumbnail)->Apply(outsideToolCases);
BENCHMARK(BM_ImageMagickThumbnail)->Apply(outsideToolCases);
}  // namespace
