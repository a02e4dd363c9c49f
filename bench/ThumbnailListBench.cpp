// The main window's thumbnail list: a load of 500 pictures of 12 megapixels at each base size
// (100 %, 50 %, 25 %), in pictures per second, beside a plain one-core decode of the same files
// at full size and our thumbnailer on one core.
//
//   build/bench/galvora_window_bench
//
// Arguments: base size item (0 100 %, 1 50 %, 2 25 %); pictures.
#include "BenchPictures.h"
#include "ThumbnailListLoad.h"
#include "picture/JpegCodec.h"
#include "thumbnailer/ThumbnailerRun.h"
#include "windows/WebEngineStart.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
// 4000 by 3000 is the 12-megapixel size that all three benchmarks ask bench::pictures for.
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

void setRate(benchmark::State& state, int pictures)
{
    // kIsIterationInvariantRate multiplies the value by the iterations and divides by the elapsed
    // time: one iteration of 500 pictures taking 2 s reads as 250 pictures per second.
    state.counters["pictures_per_s"] =
        benchmark::Counter(double(pictures), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ThumbnailList(benchmark::State& state)
{
    // range(1) is the picture count and range(0) the base size item, matching the order of
    // ArgNames below.
    const int count = int(state.range(1));
    const bench::PictureSet& set = bench::pictures(kWidth, kHeight, count);
    // The listed folder is the one holding the first picture, so the set must not be empty:
    // front() on an empty list is undefined.
    bench::loadThumbnailListRepeatedly(state, QFileInfo(set.paths.front()).path(),
                                      int(state.range(0)), count);
    setRate(state, count);
}

void BM_FullDecodeOneCore(benchmark::State& state)
{
    const int count = int(state.range(1));
    const bench::PictureSet& set = bench::pictures(kWidth, kHeight, count);
    for (auto _ : state) {
        for (const QString& path : set.paths) {
            QString error;
            // DoNotOptimize keeps the decoded result alive, so the decode cannot be dropped from
            // the timed loop.
            benchmark::DoNotOptimize(picture::DecodeJpegFile(path, 1, &error));
        }
    }
    setRate(state, count);
}

void BM_ThumbnailerOneCore(benchmark::State& state)
{
    const int count = int(state.range(1));
    const bench::PictureSet& set = bench::pictures(kWidth, kHeight, count);
    const thumbnailer::ThumbnailFormat format{100, 100, 70, 0, false};
    for (auto _ : state) {
        // A fresh, empty output directory for each iteration; it is created and removed inside the
        // timed loop.
        QTemporaryDir out;
        const auto summary =
            thumbnailer::MakeThumbnails(set.paths, out.path() + QLatin1Char('/'), format, 1);
        // A run that makes fewer thumbnails than pictures marks the case as failed instead of
        // reporting a rate.
        if (summary.made != count)
            state.SkipWithError("not every thumbnail was made");
    }
    setRate(state, count);
}

// Each case is a single wall-clock load of every picture: one iteration, timed in real time and
// not CPU time.
BENCHMARK(BM_ThumbnailList)
    ->ArgNames({"basesize", "pictures"})
    ->Args({0, 500})
    ->Args({1, 500})
    ->Args({2, 500})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_FullDecodeOneCore)
    ->ArgNames({"", "pictures"})
    ->Args({0, 500})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_ThumbnailerOneCore)
    ->ArgNames({"", "pictures"})
    ->Args({0, 500})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
}  // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is built, so the windows can be created without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    windows::prepareWebEngine();
    QApplication app(argc, argv);
    // Initialize removes the benchmark flags it knows from argc and argv before the benchmarks are
    // run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
