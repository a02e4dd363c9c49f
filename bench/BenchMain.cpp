// The one main of all benchmarks; each file registers its own.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
