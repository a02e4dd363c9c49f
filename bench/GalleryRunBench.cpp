// How fast a gallery run writes pages, next to the floor of the disk work it cannot avoid.
//
// The gallery: photo-like pictures of camera size (4000 x 3000, a few megabytes each) and a
// 100-line template that uses every command, last changed an hour before (a template changed
// moments ago is read again for every page). The pictures are of one of two kinds: plain photos,
// with only a colour profile before the frame header, or camera pictures, with the 42 KB Exif
// block a camera writes (its orientation among the first entries, its maker's notes filling the
// rest), so that the frame header lies beyond the first 16 KiB. A round is one click on Create
// (the sorting-list window answered at once), one page per picture into an empty folder; the
// run is single-threaded, so it uses one core.
//
// The floor is measured in the same run on the same files: for every page, the picture's bytes
// up to the end of its frame header read in one read, and a new file of the very size of that
// page written (create, write, close). The counters give our pages per second, the floor's,
// our time per page over the floor's, and our processor time per page in and out of the kernel.
//
// The second argument shows the run on the program's main window (offscreen, shown, fed by the
// program's own display of run events, with the same values and options as the run without a
// window), as a user's run is; the third makes the pictures camera pictures. After the runs the program prints, per gallery size, the pages per
// second with the window over those without it, against the goal of 0.7, and the camera
// pictures' pages per second over the plain photos', against the goal of 0.9.
//
//   build/bench/galvora_bench --benchmark_filter=GalleryRunPages
#include "generator/GalleryRun.h"
#include "platform/ProgramDir.h"
#include "support/ExifBlock.h"
#include "support/ScriptedGalleryHost.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/ScriptedShell.h"
#include "support/TempTree.h"
#include "windows/MainWindowGalleryHost.h"
#include "windows/ProgramOptions.h"
#include "windows/ProgramWindows.h"
#include "windows/TForm1.h"
#include "windows/WebEngineStart.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QFile>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <jpeglib.h>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {
QStringList hundredLineTemplate()
{
    QStringList lines = {
        "<html><head><!--title--><!--metakeywords--><!--metaauthor--></head><body>",
        "<!--comment-->",
        "<p>$PIC$</p><p>$TPIC$ $TPIC$ $TPIC$</p>",
        "<p>$NAVIGATE$</p>",
        "<p>$FIRST$ $PREVIOUS$ $NEXT$ $LAST$ $SN$x$EN$ $SP$x$EP$ $SF$x$EF$ $SL$x$EL$</p>",
        "<p>$FILENAME$ $FILESIZE$ $DIMENSION$ $FILENAMEWEU$ $FILENAMEWED$ $FILENAMEWE$</p>",
        "<p>$COUNT$ of $TOTAL$, $DATEENG$ $DATEGER$ $TIME$, $FREETEXT$</p>",
        "<p>$APAGE$ $NPAGE$ $PPAGE$</p>",
    };
    while (lines.size() < 99)
        lines << QStringLiteral("<p class=\"text\">Some plain text of the page, line %1, with no command in it.</p>")
                     .arg(lines.size());
    lines << "</body></html>";
    return lines;
}

// The Exif block a camera writes, `size` bytes in all: a little-endian TIFF header, IFD0 with
// the usual entries (the orientation among them: taken on its side) and the pointer to the Exif
// IFD, then what stands for their values and the maker's notes that fill most of the block.
std::vector<JOCTET> cameraExifBlock(int size)
{
    constexpr int kEntries = 10;
    const int values = 8 + 2 + kEntries * 12 + 4;  // the values lie right behind IFD0
    const QByteArray block = testsupport::ExifBlock(
        {{0x010F, 2, 6, quint16(values)}, {0x0110, 2, 10, quint16(values + 6)}, {0x0112, 3, 1, 6},
         {0x011A, 5, 1, quint16(values + 16)}, {0x011B, 5, 1, quint16(values + 24)},
         {0x0128, 3, 1, 2}, {0x0131, 2, 6, quint16(values + 32)},
         {0x0132, 2, 20, quint16(values + 38)}, {0x0213, 3, 1, 2}, {0x8769, 4, 1, quint16(values + 58)}},
        {.tail = size - testsupport::ExifEntriesEnd(kEntries) - 4});
    return std::vector<JOCTET>(block.begin(), block.end());
}

// The colour profile a camera or editor writes.
std::vector<JOCTET> colourProfile()
{
    std::vector<JOCTET> bytes(3144, 0);
    const char signature[] = "ICC_PROFILE";
    std::copy(signature, signature + sizeof signature, bytes.begin());
    for (size_t i = 16; i < bytes.size(); ++i)
        bytes[i] = static_cast<JOCTET>(i * 31 + 7);
    return bytes;
}

void writeSegment(jpeg_compress_struct& info, int marker, const std::vector<JOCTET>& payload)
{
    jpeg_write_marker(&info, marker, payload.data(), static_cast<unsigned>(payload.size()));
}

// A photo-like picture: smooth colour fields with fine grain, at quality 94, with a camera's Exif
// block of `exif` bytes (none when 0) and a colour profile before the frame header.
QByteArray cameraPicture(int width, int height, int exif, int seed)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 94, TRUE);
    info.write_JFIF_header = FALSE;
    jpeg_start_compress(&info, TRUE);
    if (exif > 0)
        writeSegment(info, JPEG_APP0 + 1, cameraExifBlock(exif));
    writeSegment(info, JPEG_APP0 + 2, colourProfile());
    std::vector<JSAMPLE> row(static_cast<size_t>(width) * 3);
    std::uint32_t state = 2463534242u + static_cast<std::uint32_t>(seed) * 7919u;
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < width; ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const int grain = static_cast<int>(state & 15) - 8;
            row[x * 3 + 0] = static_cast<JSAMPLE>(std::clamp(x * 255 / width + grain, 0, 255));
            row[x * 3 + 1] = static_cast<JSAMPLE>(std::clamp(y * 255 / height + grain, 0, 255));
            row[x * 3 + 2] = static_cast<JSAMPLE>(std::clamp(((x / 7) ^ (y / 5)) % 200 + grain, 0, 255));
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

// Offset just behind the frame header: the bytes a header reader cannot do without.
qint64 headerEnd(const QByteArray& jpeg)
{
    qint64 at = 2;
    while (at + 4 <= jpeg.size()) {
        const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
        const qint64 length = static_cast<unsigned char>(jpeg[at + 2]) * 256 + static_cast<unsigned char>(jpeg[at + 3]);
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return at + 2 + length;
        at += 2 + length;
    }
    return jpeg.size();
}

// The gallery, made once per count and kind for the whole benchmark program.
struct Gallery {
    testsupport::TempTree tree;
    QString pictureDir;
    QString templatePath;
    QStringList names;
    std::vector<qint64> headerBytes;  // per picture
    qint64 pictureBytes = 0;          // size of one picture, on average
};

const Gallery& gallery(int count, bool cameraExif)
{
    static std::map<std::pair<int, bool>, std::unique_ptr<Gallery>> made;
    auto& gallery = made[{count, cameraExif}];
    if (gallery)
        return *gallery;
    gallery = std::make_unique<Gallery>();
    // A template made a while before the run, as a user's is: the run may reuse what it read.
    gallery->templatePath = gallery->tree.writeLines("layouts/bench.html", hundredLineTemplate());
    const qint64 anHourAgo = QDateTime::currentSecsSinceEpoch() - 3600;
    const timespec times[2] = {{anHourAgo, 0}, {anHourAgo, 0}};
    utimensat(AT_FDCWD, QFile::encodeName(gallery->templatePath).constData(), times, 0);
    const QByteArray picture = cameraPicture(4000, 3000, cameraExif ? 42000 : 0, 1);
    gallery->pictureDir = gallery->tree.mkdir("pics");
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("IMG_%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
        gallery->tree.write("pics/" + name, picture);
        gallery->names << name;
        gallery->headerBytes.push_back(headerEnd(picture));
        gallery->pictureBytes += picture.size();
    }
    gallery->pictureBytes /= std::max(count, 1);
    return *gallery;
}

void removePages(const QString& dir)
{
    for (const QString& page : QDir(dir).entryList({QStringLiteral("*.html")}, QDir::Files))
        QFile::remove(dir + page);
}

// Seconds for the floor's work on the pages of one round: the headers read and the files of
// the same sizes written.
double floorSeconds(const Gallery& gallery, const std::vector<qint64>& pageSizes, const QString& floorDir)
{
    std::vector<char> buffer(256 * 1024, 'x');
    std::vector<QByteArray> pictures, pages;
    for (qsizetype i = 0; i < gallery.names.size(); ++i) {
        pictures.push_back(QFile::encodeName(gallery.pictureDir + gallery.names.at(i)));
        pages.push_back(QFile::encodeName(floorDir + QStringLiteral("page%1.html").arg(i, 4, 10, QLatin1Char('0'))));
    }
    QElapsedTimer timer;
    timer.start();
    for (size_t i = 0; i < pictures.size(); ++i) {
        const int in = ::open(pictures[i].constData(), O_RDONLY | O_CLOEXEC);
        benchmark::DoNotOptimize(::read(in, buffer.data(), static_cast<size_t>(gallery.headerBytes[i])));
        ::close(in);
        const int out = ::open(pages[i].constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        benchmark::DoNotOptimize(::write(out, buffer.data(), static_cast<size_t>(pageSizes[i])));
        ::close(out);
    }
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    removePages(floorDir);
    return seconds;
}

// Seconds of processor time this process spent so far, in itself and in the kernel for it.
struct ProcessorTime {
    double user = 0;
    double system = 0;
};

ProcessorTime processorTime()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return {seconds(usage.ru_utime), seconds(usage.ru_stime)};
}

long peakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The main window's side of a run as the program has it, showing the run through the program's
// own display; the gallery's values and options stand in for the controls (the thumbnail list of
// a thousand pictures has its own benchmark), and the sorting-list window is answered at once.
class ShownWindowHost : public windows::MainWindowGalleryHost {
public:
    using MainWindowGalleryHost::MainWindowGalleryHost;
    testsupport::PlainGalleryHost* values = nullptr;  // those of the run without a window

    options::GalleryOptions currentOptions() override { return values->currentOptions(); }
    QString templateFile() override { return values->templateFile(); }
    QString pictureDirectory() override { return values->pictureDirectory(); }
    QStringList tickedPictures() override { return values->tickedPictures(); }
    int ShowSortingListWindow(QStringList&, int, const QString&) override { return generator::kModalOk; }
};

// The main window, shown offscreen, with its run host, for the whole benchmark program. Each
// click saves the user's options durably (two syncs) before the pages: on a disk that costs as
// much as the pages the disk's journal still holds, whatever the window shows, so the program
// directory lives in memory where the system has a memory file system. The pages go where the
// run without a window writes them.
struct ShownWindow {
    QTemporaryDir programDir{QFileInfo::exists(QStringLiteral("/dev/shm"))
                                 ? QStringLiteral("/dev/shm/galvora-bench-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/galvora-bench-XXXXXX")};
    std::unique_ptr<windows::ProgramWindows> windows;
    std::unique_ptr<windows::ProgramOptions> options;
    std::unique_ptr<ShownWindowHost> host;
};

ShownWindow& shownWindowSlot()
{
    static ShownWindow window;
    return window;
}

ShownWindow& shownWindow()
{
    ShownWindow& window = shownWindowSlot();
    if (!window.windows) {
        platform::setProgramDir(window.programDir.path() + QLatin1Char('/'));
        window.windows = std::make_unique<windows::ProgramWindows>();
        window.options = std::make_unique<windows::ProgramOptions>(*window.windows);
        window.windows->Form1->setOptionFiles(window.options.get());
        window.host = std::make_unique<ShownWindowHost>(*window.windows, *window.options);
        window.windows->Form1->show();
        QApplication::processEvents();
    }
    return window;
}

// The windows go before the application does.
void closeShownWindow()
{
    ShownWindow& window = shownWindowSlot();
    window.host.reset();
    window.options.reset();
    window.windows.reset();
    platform::setProgramDir(QString());
}

// What a rate was measured on: the gallery's size, whether the window was shown, and whether
// the pictures carry a camera's Exif block.
using RunKind = std::tuple<int, bool, bool>;

// Pages per second of the best run, by kind of run.
std::map<RunKind, double>& measuredRates()
{
    static std::map<RunKind, double> rates;
    return rates;
}

void GalleryRunPages(benchmark::State& state)
{
    const int pictures = static_cast<int>(state.range(0));
    const bool windowShown = state.range(1) != 0;
    const bool cameraExif = state.range(2) != 0;
    const Gallery& pics = gallery(pictures, cameraExif);

    // The same few lines that make a gallery without a screen in the tests.
    testsupport::ScriptedMessageBoxes boxes;
    testsupport::ScriptedShell shell;  // the browser the run opens
    testsupport::PlainGalleryHost plainHost;
    ShownWindowHost* shownHost = windowShown ? shownWindow().host.get() : nullptr;
    generator::GalleryHost& host = shownHost ? static_cast<generator::GalleryHost&>(*shownHost) : plainHost;
    plainHost.templatePath = pics.templatePath;
    plainHost.ticked = pics.names;
    plainHost.pictureDir = pics.pictureDir;
    if (shownHost)
        shownHost->values = &plainHost;
    removePages(pics.pictureDir);

    double ourSeconds = 0;
    ProcessorTime ourProcessor;
    std::vector<qint64> pageSizes;
    for (auto _ : state) {
        state.PauseTiming();
        generator::GeneratorState ownGenerator;
        generator::DirectoryLevels ownLevels;
        windows::TForm1* form = shownHost ? shownWindow().windows->Form1.get() : nullptr;
        generator::GeneratorState& generator = form ? form->Generator : ownGenerator;
        generator::DirectoryLevels& levels = form ? form->Levels : ownLevels;
        generator.StartNumber = 1;
        generator.engine.ScanTemplate(pics.templatePath);
        generator::GalleryRun run(generator, levels, host, {boxes.responder(), {}, {}, shell.handler()});
        QElapsedTimer timer;
        state.ResumeTiming();
        const ProcessorTime before = processorTime();
        timer.start();
        run.Button3Click();
        ourSeconds += static_cast<double>(timer.nsecsElapsed()) / 1e9;
        const ProcessorTime after = processorTime();
        ourProcessor.user += after.user - before.user;
        ourProcessor.system += after.system - before.system;
        state.PauseTiming();
        if (pageSizes.empty()) {
            for (const QString& name : generator.PageList)
                pageSizes.push_back(QFileInfo(pics.pictureDir + name).size());
        }
        // Every round writes into an empty pages directory.
        removePages(pics.pictureDir);
        state.ResumeTiming();
    }
    ourSeconds /= static_cast<double>(state.iterations());
    // Of repeated runs (--benchmark_repetitions) the best counts: the others met a busier machine.
    double& rate = measuredRates()[{pictures, windowShown, cameraExif}];
    rate = std::max(rate, pictures / ourSeconds);

    // The floor, as many rounds as ours (at least three), in the same run.
    const QString floorDir = pics.tree.mkdir(QStringLiteral("floor")) + QLatin1Char('/');
    const auto rounds = std::max<benchmark::IterationCount>(state.iterations(), 3);
    double floor = 0;
    if (pageSizes.size() == static_cast<size_t>(pictures)) {
        for (benchmark::IterationCount r = 0; r < rounds; ++r)
            floor += floorSeconds(pics, pageSizes, floorDir);
        floor /= static_cast<double>(rounds);
    }

    state.counters["pages_per_second"] =
        benchmark::Counter(pictures, benchmark::Counter::kIsIterationInvariantRate);
    if (floor > 0) {
        state.counters["floor_pages_per_second"] = pictures / floor;
        state.counters["ratio_to_floor"] = ourSeconds / floor;
    }
    const double pagesRun = static_cast<double>(pictures) * static_cast<double>(state.iterations());
    state.counters["user_us_per_page"] = ourProcessor.user / pagesRun * 1e6;
    state.counters["kernel_us_per_page"] = ourProcessor.system / pagesRun * 1e6;
    state.counters["picture_MB"] = static_cast<double>(pics.pictureBytes) / 1e6;
    state.counters["peak_rss_MiB"] = static_cast<double>(peakResidentKiB()) / 1024.0;
}
BENCHMARK(GalleryRunPages)
    ->ArgNames({"pictures", "window", "camera_exif"})
    ->Args({100, 0, 0})
    ->Args({100, 0, 1})
    ->Args({100, 1, 0})
    ->Args({1000, 0, 0})
    ->Args({1000, 0, 1})
    ->Args({1000, 1, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The goals: a run on the shown window makes at least 0.7 times the pages per second of the same
// run without a window, and a run on camera pictures at least 0.9 times that on plain photos.
void printGoals()
{
    const auto& rates = measuredRates();
    const auto print = [](const char* what, int pictures, double rate, double base, double goal) {
        const double ratio = rate / base;
        std::printf("%d pictures: %.0f pages/s %s, %.0f without: %.2fx (goal >= %.2f: %s)\n",
                    pictures, rate, what, base, ratio, goal, ratio >= goal ? "met" : "NOT met");
    };
    for (const auto& [kind, plain] : rates) {
        const auto [pictures, windowShown, cameraExif] = kind;
        if (windowShown || cameraExif)
            continue;
        if (const auto shown = rates.find({pictures, true, false}); shown != rates.end())
            print("with the window shown", pictures, shown->second, plain, 0.7);
        if (const auto camera = rates.find({pictures, false, true}); camera != rates.end())
            print("with a camera's 42 KB Exif block", pictures, camera->second, plain, 0.9);
    }
}
}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    windows::prepareWebEngine();  // as the programs do: the shown window holds the web engine
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printGoals();
    closeShownWindow();
    return 0;
}
