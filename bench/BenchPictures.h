#pragma once
// Photo-like JPEG pictures for the benchmarks, written once per run of a benchmark program into
// a temporary directory, and the number of cores this process may use.
#include <QStringList>
#include <QTemporaryDir>

namespace bench {

int usableCores();

// A photo-like picture: smooth colour fields with fine grain, so the decoder has real work.
QByteArray photo(int width, int height, int seed);

struct PictureSet {
    QTemporaryDir dir;
    QStringList paths;
};

// `count` pictures of one size ("photo0000.jpg" ...), made on every core the first time asked.
const PictureSet& pictures(int width, int height, int count);

}  // namespace bench
