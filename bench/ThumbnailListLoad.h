#pragma once
// The main window's thumbnail list as the window benchmarks time it: the program's windows
// built on a folder, and "Refresh thumbnails" pressed once per benchmark iteration.
#include <QString>

#include <benchmark/benchmark.h>

namespace bench {

// Loads the thumbnail list of `folder` at base size item `basesize` (0 100 %, 1 50 %, 2 25 %)
// once per iteration of `state`, in a program directory of its own with every box answered OK;
// a load that lists other than `expected` pictures fails the benchmark.
void loadThumbnailListRepeatedly(benchmark::State& state, const QString& folder, int basesize,
                                 int expected);

}  // namespace bench
