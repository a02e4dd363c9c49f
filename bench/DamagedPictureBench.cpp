// A small damaged picture whose header states a large size (8 x 8 picture data, 16384 x 16384
// stated), as the thumbnail list and the thumbnailer meet it:
//  - its decode at each base size and at 1/8, and the thumbnailer's decode for a grey 120 x 90
//    thumbnail, for each coding (Huffman, arithmetic, arithmetic progressive in colour and grey,
//    200 to 360 bytes): the time to fail, and the memory the decode reserved on the decode budget
//    for it (reserved_MB), and the memory the process touched for the first time (touched_MB, from
//    its page faults);
//  - the two such pictures that pass the floor of too few bytes, decoded at full size: the
//    Huffman-coded one with 800 KB of random bytes as its data, and the arithmetic-coded one with the
//    4 KB of picture data the floor asks of its size, zeros that decode to a whole flat picture:
//    the time to fail or decode, the memory reserved, and the memory touched;
//  - the thumbnail list's load of 500 photos with and without ten such files in front of them
//    (progressive arithmetic-coded, the kind that once cost seconds each).
//
//   build/bench/galvora_window_bench --benchmark_filter=Damaged
#include "BenchPictures.h"
#include "ThumbnailListLoad.h"
#include "picture/DecodeBudget.h"
#include "picture/JpegCodec.h"
#include "support/TestJpeg.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {
using testsupport::TestJpeg;

// 8 x 8 picture data whose frame header states 16384 x 16384, in each coding.
TestJpeg damagedPicture(int coding = 0)
{
    switch (coding) {
    case 1:
        return TestJpeg::statingLargeSize({.arithmetic = true});
    case 2:
        return TestJpeg::statingLargeSize({.progressive = true, .arithmetic = true});
    case 3:
        return TestJpeg::statingLargeSize({.progressive = true, .arithmetic = true, .grey = true});
    default:
        return TestJpeg::statingLargeSize();
    }
}

// The pages this process has touched for the first time so far.
long pagesTouched()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// scale_denominator 0 is the thumbnailer's decode for a grey thumbnail.
void BM_DamagedPictureDecode(benchmark::State& state)
{
    const int denominator = int(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("damaged.jpg"));
    if (!damagedPicture(int(state.range(1))).save(path)) {
        state.SkipWithError("cannot write the picture");
        return;
    }
    picture::TakeDecodeMemoryPeak();
    std::int64_t reserved = 0;
    long touched = 0;
    picture::DecodedJpeg thumbnail;
    for (auto _ : state) {
        const long before = pagesTouched();
        QString error;
        const bool decoded = denominator == 0
            ? picture::DecodeFileForBox(path, {120, 90}, true, thumbnail, &error)
            : picture::DecodeUprightJpegFile(path, denominator, &error).has_value();
        if (decoded)
            state.SkipWithError("the damaged picture was decoded");
        touched = std::max(touched, pagesTouched() - before);
        reserved = std::max(reserved, picture::TakeDecodeMemoryPeak().bytes);
    }
    state.counters["reserved_MB"] = double(reserved) / (1 << 20);
    state.counters["touched_MB"] = double(touched) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void BM_DamagedPictureAtFullSize(benchmark::State& state)
{
    const bool arithmetic = state.range(0) != 0;
    TestJpeg picture = TestJpeg::paddedStatingLargeSize();
    if (arithmetic) {
        // Zeros as picture data decode as the zeros the decoder reads past the data's end.
        picture = TestJpeg::statingLargeSize({.arithmetic = true}, TestJpeg::kFlatEndingQuality);
        picture.insert(picture.bytes().size() - 2, QByteArray(4096, '\0'));
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("damaged.jpg"));
    if (!picture.save(path)) {
        state.SkipWithError("cannot write the picture");
        return;
    }
    picture::TakeDecodeMemoryPeak();
    std::int64_t reserved = 0;
    long touched = 0;
    for (auto _ : state) {
        const long before = pagesTouched();
        QString error;
        // Zeros past its data decode the arithmetic-coded one to a whole flat picture, as
        // libjpeg decodes it.
        if (picture::DecodeUprightJpegFile(path, 1, &error) && !arithmetic)
            state.SkipWithError("the damaged picture was decoded");
        touched = std::max(touched, pagesTouched() - before);
        reserved = std::max(reserved, picture::TakeDecodeMemoryPeak().bytes);
    }
    state.counters["reserved_MB"] = double(reserved) / (1 << 20);
    state.counters["touched_MB"] = double(touched) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// 500 photos of 1600 x 1200, and `damaged` damaged files whose names come first in the list.
void BM_DamagedFilesInThumbnailList(benchmark::State& state)
{
    const int damaged = int(state.range(1));
    const bench::PictureSet& photos = bench::pictures(1600, 1200, 500);
    QTemporaryDir folder;
    for (const QString& photo : photos.paths)
        QFile::link(photo, folder.filePath(QFileInfo(photo).fileName()));
    for (int i = 0; i < damaged; ++i)
        damagedPicture(2).save(folder.filePath(QStringLiteral("damaged%1.jpg").arg(i, 2, 10, QLatin1Char('0'))));
    bench::loadThumbnailListRepeatedly(state, folder.path(), int(state.range(0)),
                                      int(photos.paths.size()));
}

BENCHMARK(BM_DamagedPictureDecode)
    ->ArgNames({"scale_denominator", "coding"})
    ->ArgsProduct({{1, 2, 4, 8, 0}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_DamagedPictureAtFullSize)
    ->ArgName("arithmetic")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_DamagedFilesInThumbnailList)
    ->ArgNames({"basesize", "damaged"})
    ->Args({0, 0})
    ->Args({0, 10})
    ->Args({1, 0})
    ->Args({1, 10})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
}  // namespace
