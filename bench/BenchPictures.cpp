/*
 * Makes photo-like JPEGs for benchmarks and keeps sets of them on disk. pictures() names each file
 * in a set's temporary directory, then encodes them on one thread per usable core, the threads
 * drawing indices from a shared atomic counter. Sets are cached by width, height and count for the
 * process's life.
 */
#include "BenchPictures.h"

#include "picture/JpegCodec.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <sched.h>
#include <thread>
#include <tuple>
#include <vector>

namespace bench {

int usableCores()
{
    cpu_set_t set;
    // Counts the cores in this process's affinity mask; 1 when the mask cannot be read.
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
}

QByteArray photo(int width, int height, int seed)
{
    picture::Image image(width, height, 3);
    std::uint32_t state = 2463534242u + seed * 7919u;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = image.row(y);
        for (int x = 0; x < width; ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            // Xorshift step; state & 15 minus 8 puts the grain in -8..7.
            const int grain = static_cast<int>(state & 15) - 8;
            row[x * 3 + 0] = static_cast<std::uint8_t>(std::clamp(x * 255 / width + grain, 0, 255));
            row[x * 3 + 1] = static_cast<std::uint8_t>(std::clamp(y * 255 / height + grain, 0, 255));
            row[x * 3 + 2] = static_cast<std::uint8_t>(std::clamp(((x ^ y) >> 4 & 0x7F) + seed % 64 + grain, 0, 255));
        }
    }
    return *picture::EncodeJpeg(image, 90, nullptr);
}

const PictureSet& pictures(int width, int height, int count)
{
    static std::map<std::tuple<int, int, int>, std::unique_ptr<PictureSet>> made;
    // The first ask for a size and count inserts an empty pointer, filled below.
    auto& set = made[{width, height, count}];
    if (set)
        return *set;
    set = std::make_unique<PictureSet>();
    for (int i = 0; i < count; ++i)
        set->paths << set->dir.filePath(QStringLiteral("photo%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
    std::atomic<int> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < usableCores(); ++t)
        pool.emplace_back([&] {
            // Each next++ hands out one index, so no picture is written twice.
            for (int i = next++; i < count; i = next++) {
                QFile file(set->paths.at(i));
                if (file.open(QIODevice::WriteOnly))
                    file.write(photo(width, height, i));
            }
        });
    // Joined before returning so every file is complete.
    for (std::thread& thread : pool)
        thread.join();
    return *set;
}

}  // namespace bench
