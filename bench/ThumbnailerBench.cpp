// Thumbnails per second: our thumbnailer against vipsthumbnail and ImageMagick's convert, each
// run the way its user runs it, all bound to the same cores with taskset, on the same photo-like
// pictures, on one core and on every core this process may use.
//
//   build/bench/galvora_thumbnailer_bench [--benchmark_filter=...]
//
// - ours: the program itself, as the gallery run starts it: its options file, its picture list
//   and its marker beside the program file, one process for all pictures;
// - vipsthumbnail: one call with every picture;
// - convert: one process per picture with the size hint a user gives it
//   (-define jpeg:size= twice the box), as many processes at once as there are cores, each
//   told to use one thread (MAGICK_THREAD_LIMIT=1) so they do not crowd each other out.
// A tool that is not installed is skipped (Debian: libvips-tools, imagemagick). Each case runs
// three times; the table at the end takes the fastest run of each and sets the tools side by side.
#include "BenchPictures.h"
#include "options/ThumbnailerFiles.h"
#include "support/TempTree.h"
#include "support/TestJpeg.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

// The parent's environment, appended after each command's own variables when runBound spawns it.
extern char** environ;

namespace {
using bench::usableCores;

// ---- Photo-like pictures -------------------------------------------------------------------

// A grid of random values that is read between its points (value noise): one octave of detail.
class NoiseGrid {
public:
    // Two columns beyond width / spacing let at() read the next point right and below on the last
    // cell: at width 4000 and spacing 512 that is 7 + 2 = 9 columns, and x = 3999 reads columns 7
    // and 8.
    NoiseGrid(int width, int height, int spacing, std::mt19937& random)
        : spacing_(spacing), columns_(width / spacing + 2)
    {
        std::uniform_real_distribution<float> value(-1.0f, 1.0f);
        values_.resize(static_cast<size_t>(columns_) * (height / spacing + 2));
        for (float& v : values_)
            v = value(random);
    }

    float at(int x, int y) const
    {
        const int gx = x / spacing_, gy = y / spacing_;
        // fx and fy are the position inside the cell, from 0 up to but not including 1: with
        // spacing 512, x = 700 gives gx 1 and fx 188 / 512, about 0.37.
        const float fx = float(x % spacing_) / spacing_, fy = float(y % spacing_) / spacing_;
        const float* p = &values_[static_cast<size_t>(gy) * columns_ + gx];
        // Bilinear interpolation: first along x on the upper and lower rows of points, then
        // between those two results along y.
        const float top = p[0] + (p[1] - p[0]) * fx;
        const float bottom = p[columns_] + (p[columns_ + 1] - p[columns_]) * fx;
        return top + (bottom - top) * fy;
    }

private:
    int spacing_, columns_;
    std::vector<float> values_;
};

// Soft shapes at every scale with more strength in the large ones (as in photographs), a few hard
// edges, colour that changes slowly, and a little sensor grain.
std::vector<std::uint8_t> photoSamples(int width, int height, int seed)
{
    // Each picture index gives its own fixed sequence, so picture i is the same on every run and
    // does not depend on which thread makes it.
    std::mt19937 random(static_cast<unsigned>(seed) * 7919u + 17u);
    std::vector<NoiseGrid> detail;
    std::vector<float> strength;
    // Spacings 512, 256, down to 2 make nine octaves. They, and the three grids below, draw from
    // the same generator in this order, so reordering them changes every picture.
    for (int spacing = 512; spacing >= 2; spacing /= 2) {
        detail.emplace_back(width, height, spacing, random);
        // Strength 9·(spacing/2)^0.4: spacing 2 gives 9, while spacing 512 gives 9·256^0.4, about
        // 83, so the coarse shapes dominate.
        strength.push_back(9.0f * std::pow(float(spacing) / 2.0f, 0.4f));
    }
    const NoiseGrid edges(width, height, 96, random);
    const NoiseGrid blueYellow(width, height, 384, random);
    const NoiseGrid redGreen(width, height, 256, random);
    std::uniform_int_distribution<int> grain(-6, 6);
    // Interleaved RGB, three bytes per pixel, row after row.
    std::vector<std::uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = &rgb[static_cast<size_t>(y) * width * 3];
        for (int x = 0; x < width; ++x) {
            // The 96-spacing grid, cut at 0.1, switches the base brightness between 146 and 90,
            // which makes the hard edges.
            float luma = 118.0f + (edges.at(x, y) > 0.1f ? 28.0f : -28.0f);
            for (size_t i = 0; i < detail.size(); ++i)
                luma += strength[i] * detail[i].at(x, y);
            const float cb = 40.0f * blueYellow.at(x, y), cr = 35.0f * redGreen.at(x, y);
            // YCbCr to RGB with the BT.601 factors that JPEG uses; the chroma grids have large
            // spacings, so colour changes slowly.
            const float r = luma + 1.402f * cr, g = luma - 0.344f * cb - 0.714f * cr, b = luma + 1.772f * cb;
            // Grain of −6 to +6 is drawn anew for each channel and then clamped to 0..255.
            row[x * 3 + 0] = static_cast<std::uint8_t>(std::clamp(int(r) + grain(random), 0, 255));
            row[x * 3 + 1] = static_cast<std::uint8_t>(std::clamp(int(g) + grain(random), 0, 255));
            row[x * 3 + 2] = static_cast<std::uint8_t>(std::clamp(int(b) + grain(random), 0, 255));
        }
    }
    return rgb;
}

// The pictures of one size in three forms: baseline, progressive, and baseline with an Exif
// orientation 6 (the camera held upright). Made once, on every core.
struct PictureSet {
    testsupport::TempTree tree;
    QStringList baseline, progressive, turned;
    qint64 baselineBytes = 0;
};

// The sets live for the whole process, keyed only by width and height, so the count asked for
// first for a size is the one that is made.
std::map<std::pair<int, int>, std::unique_ptr<PictureSet>>& pictureSets()
{
    static std::map<std::pair<int, int>, std::unique_ptr<PictureSet>> made;
    return made;
}

const PictureSet& pictureSet(int width, int height, int count)
{
    // operator[] inserts an empty pointer for a new size; a filled pointer means the pictures
    // already exist.
    auto& set = pictureSets()[{width, height}];
    if (set)
        return *set;
    set = std::make_unique<PictureSet>();
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("photo%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
        set->baseline << set->tree.path(QStringLiteral("baseline/") + name);
        set->progressive << set->tree.path(QStringLiteral("progressive/") + name);
        set->turned << set->tree.path(QStringLiteral("turned/") + name);
    }
    // The three folders must exist before the worker threads save into them.
    for (const char* dir : {"baseline", "progressive", "turned"})
        set->tree.mkdir(QLatin1String(dir));
    std::atomic<int> next{0};
    std::atomic<qint64> bytes{0};
    std::vector<std::thread> pool;
    // Each thread takes the next free index from the shared counter until count is reached; the
    // atomic increment gives every index to exactly one thread.
    for (int t = 0; t < usableCores(); ++t)
        pool.emplace_back([&] {
            for (int i = next++; i < count; i = next++) {
                const std::vector<std::uint8_t> rgb = photoSamples(width, height, i);
                using testsupport::TestJpeg;
                TestJpeg baseline = TestJpeg::encode(rgb.data(), width, height, false, 90);
                // Only the baseline file's size is added, so baselineBytes describes the baseline
                // form alone.
                bytes += baseline.bytes().size();
                baseline.save(set->baseline.at(i));
                TestJpeg::encode(rgb.data(), width, height, true, 90).save(set->progressive.at(i));
                // The turned picture is the baseline file with only its Exif orientation changed,
                // so its pixels are the same.
                baseline.withOrientation(6).save(set->turned.at(i));
            }
        });
    for (std::thread& thread : pool)
        thread.join();
    // An average per picture, which needs count above zero.
    set->baselineBytes = bytes / count;
    return *set;
}

// ---- The cases -----------------------------------------------------------------------------

enum class Form { Baseline, Progressive, Turned };

struct Case {
    const char* name;
    int width, height, count;
    Form form;
    int boxWidth, boxHeight;

    const QStringList& paths() const
    {
        const PictureSet& set = pictureSet(width, height, count);
        // All forms of one size share one PictureSet, so the four 12 MP cases use the same 32
        // photographs.
        return form == Form::Progressive ? set.progressive : form == Form::Turned ? set.turned : set.baseline;
    }
};

const Case kCases[] = {
    {"12 MP to 120x90", 4000, 3000, 32, Form::Baseline, 120, 90},
    {"12 MP to 320x240", 4000, 3000, 32, Form::Baseline, 320, 240},
    {"12 MP progressive to 320x240", 4000, 3000, 32, Form::Progressive, 320, 240},
    {"12 MP Exif-turned to 320x240", 4000, 3000, 32, Form::Turned, 320, 240},
    {"200 small (800x600) to 120x90", 800, 600, 200, Form::Baseline, 120, 90},
    {"200 small (800x600) to 320x240", 800, 600, 200, Form::Baseline, 320, 240},
};

// ---- Running the tools ---------------------------------------------------------------------

struct Command {
    QStringList argv;
    QList<QByteArray> environment;  // NAME=value added to ours
};

struct Timing {
    double seconds = -1;  // from the first start to the last end; negative when a command failed
    double cpuSeconds = 0;  // user and system time of all the commands
};

double cpuSeconds(const rusage& usage)
{
    // Whole seconds plus microseconds of user and system time: 1 s 500000 µs user and 0 s 700000
    // µs system give 2.2 s.
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the commands, at most `cores` at a time, each bound to the first `cores` cores.
Timing runBound(const std::vector<Command>& commands, int cores)
{
    // Looked up once for the process. When taskset is missing, ok stays false, no command starts,
    // and the Timing keeps seconds at −1, which is reported as a failed tool.
    static const QString taskset = QStandardPaths::findExecutable(QStringLiteral("taskset"));
    // One core gives the list "0"; eight cores give "0-7".
    const QString cpus = cores == 1 ? QStringLiteral("0") : QStringLiteral("0-%1").arg(cores - 1);
    Timing timing;
    const auto start = std::chrono::steady_clock::now();
    size_t started = 0;
    int running = 0;
    bool ok = !taskset.isEmpty();
    while (ok && (started < commands.size() || running > 0)) {
        // Commands are started until `cores` of them are running, then one is waited for before
        // the next starts.
        while (running < cores && started < commands.size()) {
            const Command& command = commands[started++];
            std::vector<QByteArray> storage;
            // Every command is run as taskset -c <cpus> followed by its own arguments, so it and
            // its threads stay on those cores.
            for (const QString& a : QStringList{taskset, QStringLiteral("-c"), cpus} + command.argv)
                storage.push_back(QFile::encodeName(a));
            std::vector<char*> args;
            for (QByteArray& a : storage)
                args.push_back(a.data());
            args.push_back(nullptr);
            // The command's own NAME=value entries come before everything inherited from this
            // process.
            std::vector<QByteArray> envStorage = {command.environment.begin(), command.environment.end()};
            std::vector<char*> env;
            for (QByteArray& e : envStorage)
                env.push_back(e.data());
            for (char** e = environ; *e; ++e)
                env.push_back(*e);
            env.push_back(nullptr);
            pid_t pid = 0;
            // posix_spawn does not search the path, so args[0] must be a full path, which
            // findExecutable gives for taskset.
            if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), env.data()) != 0)
                return {};
            ++running;
        }
        int status = 0;
        rusage usage{};
        // wait4 reaps any child and gives its resource use, which adds the CPU time of each
        // command as it ends.
        if (wait4(-1, &status, 0, &usage) > 0) {
            --running;
            // A command that exits other than with status 0 stops the loop, so no further commands
            // are started.
            ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            timing.cpuSeconds += cpuSeconds(usage);
        }
    }
    // Any commands still running after a failure are only reaped; their CPU time is not counted.
    while (running > 0 && wait(nullptr) > 0)
        --running;
    // The wall time runs from before the first start until the last command has been reaped.
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (ok)
        timing.seconds = elapsed.count();
    return timing;
}

struct Tool {
    const char* name;
    QString program;  // empty: not installed
    // Prepares a run (outside the time) and gives the commands that make every thumbnail in `out`.
    std::function<std::vector<Command>(const QString& program, const Case&, const QString& out,
                                       testsupport::TempTree& work)>
        commands;
    // Where the thumbnails end up.
    std::function<QString(const QString& out)> thumbnails = [](const QString& out) { return out; };
};

QString ourProgram()
{
    // GALVORA_BIN_DIR is a string literal joined at compile time; a program that has not been
    // built is treated like a tool that is not installed.
    const QString built = QStringLiteral(GALVORA_BIN_DIR "/thumbnailer/") + options::kThumbnailerProgram;
    return QFile::exists(built) ? built : QString();
}

QString imageMagick()
{
    // ImageMagick's own convert, not another "convert" that may come first on the path.
    for (const char* name : {"convert-im6.q16", "convert"})
        if (const QString found = QStandardPaths::findExecutable(QLatin1String(name)); !found.isEmpty())
            return found;
    return {};
}

std::vector<Command> ourCommands(const QString& built, const Case& c, const QString& out,
                                 testsupport::TempTree& work)
{
    // The program's folder as the gallery run leaves it right before the start.
    const QString dir = work.mkdir(options::kThumbnailerDirName);
    const QString program = dir + options::kThumbnailerProgram;
    QFile::copy(built, program);
    const QString folder = options::kThumbnailerDirName + QLatin1Char('/');
    // WIDT and HEIG are padded to three digits, so a box of 120x90 is written as 120 and 090;
    // COMP=070 matches the quality 70 given to the other two tools.
    work.writeLines(folder + options::kThumbnailerOptionsFile,
                    {"[ZEMBAQPXTHUMBNAILER]", "SDIR=" + out, "PDIR=", "DDIR=thumbnails/",
                     QStringLiteral("WIDT=%1").arg(c.boxWidth, 3, 10, QLatin1Char('0')),
                     QStringLiteral("HEIG=%1").arg(c.boxHeight, 3, 10, QLatin1Char('0')), "COMP=070",
                     "COLO=0", "GREY=0", "TIME=100", "ACTI=1"});
    work.writeLines(folder + options::kThumbnailerFileList, c.paths());
    work.writeLines(folder + options::kThumbnailerMarker, {options::kThumbnailerMarkerLine});
    // A single process with no added variables; it is given every picture through the list file
    // written above.
    return {{{program, "?", "2", "3", "4", "5", "1"}, {}}};
}

std::vector<Tool>& tools()
{
    static std::vector<Tool> all = {
        {"ours", ourProgram(), ourCommands,
         [](const QString& out) { return out + QStringLiteral("thumbnails/"); }},
        {"vipsthumbnail", QStandardPaths::findExecutable(QStringLiteral("vipsthumbnail")),
         [](const QString& vips, const Case& c, const QString& out, testsupport::TempTree&) {
             // In vipsthumbnail's output pattern, %s is the input's name without its extension,
             // and [Q=70] is the JPEG quality; all pictures go into one call.
             Command command{{vips, QStringLiteral("--size=%1x%2").arg(c.boxWidth).arg(c.boxHeight),
                              "-o", out + "%s.jpg[Q=70]"}, {}};
             command.argv += c.paths();
             return std::vector<Command>{command};
         }},
        {"convert", imageMagick(),
         [](const QString& convert, const Case& c, const QString& out, testsupport::TempTree&) {
             std::vector<Command> commands;
             // The size hint is twice the box: a 320x240 box gives jpeg:size=640x480, so the JPEG
             // decoder may shrink while it decodes.
             const QString hint = QStringLiteral("jpeg:size=%1x%2").arg(c.boxWidth * 2).arg(c.boxHeight * 2);
             const QString box = QStringLiteral("%1x%2").arg(c.boxWidth).arg(c.boxHeight);
             for (const QString& path : c.paths())
                 commands.push_back({{convert, "-define", hint, path, "-auto-orient", "-thumbnail",
                                      box, "-quality", "70", out + QFileInfo(path).fileName()},
                                     {"MAGICK_THREAD_LIMIT=1"}});
             return commands;
         }},
    };
    return all;
}

// ---- Results -------------------------------------------------------------------------------

struct Key {
    int caseIndex, toolIndex, cores;
    // The defaulted comparison orders keys by case, then tool, then core count, which is the order
    // the map needs.
    auto operator<=>(const Key&) const = default;
};
std::map<Key, Timing>& fastest()
{
    static std::map<Key, Timing> runs;
    return runs;
}

void runCase(benchmark::State& state, int caseIndex, int toolIndex, int cores)
{
    const Case& c = kCases[caseIndex];
    // The tool index follows the order of tools(): 0 ours, 1 vipsthumbnail, 2 convert; printTable
    // relies on that order.
    Tool& tool = tools()[static_cast<size_t>(toolIndex)];
    if (tool.program.isEmpty()) {
        state.SkipWithError("not installed");
        return;
    }
    // The first call makes the pictures, so their making stays outside every timed run.
    c.paths();  // made before the first timed run
    for (auto _ : state) {
        testsupport::TempTree work;
        const QString out = work.mkdir(QStringLiteral("out"));
        // Preparing the commands, such as copying our program and writing its files, is not timed:
        // only runBound's seconds are reported.
        const std::vector<Command> commands = tool.commands(tool.program, c, out, work);
        const Timing timing = runBound(commands, cores);
        if (timing.seconds < 0) {
            state.SkipWithError("the tool failed");
            return;
        }
        // Only files are counted, so the thumbnails/ folder that ours makes inside out does not
        // count as a thumbnail.
        const qsizetype made = QDir(tool.thumbnails(out)).entryList(QDir::Files).size();
        if (made != c.count) {
            state.SkipWithError("not every thumbnail was made");
            return;
        }
        // With UseManualTime, this value is the iteration's time instead of the time the loop
        // took.
        state.SetIterationTime(timing.seconds);
        Timing& best = fastest()[{caseIndex, toolIndex, cores}];
        // A new entry starts at seconds −1, so the first successful run is always kept; after that
        // only a faster run replaces it.
        if (best.seconds <= 0 || timing.seconds < best.seconds)
            best = timing;
    }
    state.counters["pictures_per_s"] =
        benchmark::Counter(double(c.count), benchmark::Counter::kIsIterationInvariantRate);
}

double loadAverage()
{
    double load[1] = {0};
    // getloadavg returns how many samples it filled; anything but 1 gives −1.
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

void printTable(int allCores, double loadBefore, double loadAfter)
{
    auto rate = [](int caseIndex, int toolIndex, int cores) {
        const auto found = fastest().find({caseIndex, toolIndex, cores});
        // The rate is pictures divided by the fastest seconds: 32 pictures in 0.8 s give 40 per
        // second. A run that is missing gives 0.
        return found == fastest().end() ? 0.0 : kCases[caseIndex].count / found->second.seconds;
    };
    auto cpuPerPicture = [](int caseIndex, int cores) {
        const auto found = fastest().find({caseIndex, 0, cores});
        // CPU milliseconds per picture for our tool only: 2.4 CPU seconds for 32 pictures give 75
        // ms.
        return found == fastest().end() ? 0.0 : 1000 * found->second.cpuSeconds / kCases[caseIndex].count;
    };
    // Only successful runs enter fastest(), so a case left out by a filter, or one where every
    // tool failed, prints no rows.
    auto measured = [](int caseIndex) {
        return std::any_of(fastest().begin(), fastest().end(),
                           [&](const auto& run) { return run.first.caseIndex == caseIndex; });
    };
    // A missing rate on either side gives 0 instead of a ratio.
    auto ratio = [](double a, double b) { return b > 0 && a > 0 ? a / b : 0.0; };
    std::printf("\nThumbnails per second, fastest of the runs; load average %.1f before, %.1f after, %d cores\n",
                loadBefore, loadAfter, allCores);
    std::printf("%-32s %5s %9s %9s %9s %10s %10s\n", "case", "cores", "ours", "vips", "convert",
                "ours/vips", "ours/conv");
    for (int i = 0; i < int(std::size(kCases)); ++i)
        for (int cores : {1, allCores}) {
            if (!measured(i))
                continue;
            const double ours = rate(i, 0, cores), vips = rate(i, 1, cores), convert = rate(i, 2, cores);
            std::printf("%-32s %5d %9.1f %9.1f %9.1f %9.2fx %9.2fx\n", kCases[i].name, cores, ours, vips,
                        convert, ratio(ours, vips), ratio(ours, convert));
        }
    std::printf("\n%-32s %9s %9s %9s %14s %14s\n", "all cores vs one core", "ours", "vips", "convert",
                "ours CPU ms/p", "(one core)");
    for (int i = 0; i < int(std::size(kCases)); ++i)
        if (measured(i))
            std::printf("%-32s %8.2fx %8.2fx %8.2fx %14.2f %14.2f\n", kCases[i].name,
                        ratio(rate(i, 0, allCores), rate(i, 0, 1)), ratio(rate(i, 1, allCores), rate(i, 1, 1)),
                        ratio(rate(i, 2, allCores), rate(i, 2, 1)), cpuPerPicture(i, allCores),
                        cpuPerPicture(i, 1));
    std::printf("\nPictures (baseline, quality 90, average file size):");
    // The map is ordered by width and then height, so 800x600 is listed before 4000x3000.
    for (const auto& [size, set] : pictureSets())
        std::printf(" %dx%d %lld KiB;", size.first, size.second, set->baselineBytes / 1024);
    std::printf("\n");
    std::printf("Goals: ours at least 1.3x vips on every line, and at least 6x from one core to %d.\n", allCores);
}
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const int allCores = usableCores();
    for (int i = 0; i < int(std::size(kCases)); ++i)
        for (int t = 0; t < int(tools().size()); ++t)
            for (int cores : {1, allCores}) {
                const std::string name = std::string("Thumbnails/") + tools()[static_cast<size_t>(t)].name + "/"
                    + kCases[i].name + "/cores:" + std::to_string(cores);
                // A name reads, for example, "Thumbnails/ours/12 MP to 120x90/cores:1". Three
                // repetitions of one iteration each give three runs, and fastest() keeps the best
                // of them.
                benchmark::RegisterBenchmark(name.c_str(), runCase, i, t, cores)
                    ->Iterations(1)
                    ->Repetitions(3)
                    ->ReportAggregatesOnly(false)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
            }
    // The load average is read before and after the runs, so the table shows whether other work
    // competed for the cores.
    const double loadBefore = loadAverage();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // With every case skipped or filtered out, no table is printed.
    if (!fastest().empty())
        printTable(allCores, loadBefore, loadAverage());
    return 0;
}
