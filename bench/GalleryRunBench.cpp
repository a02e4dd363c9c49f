// How fast a gallery run writes pages: a 1,000-picture gallery (real JPEG files) from a 100-line
// template that uses every command, pages per second and the peak memory of the process.
#include "generator/GalleryRun.h"
#include "support/ScriptedGalleryHost.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/ScriptedShell.h"
#include "support/TempTree.h"
#include "support/TestJpeg.h"

#include <QCoreApplication>
#include <QDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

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

long peakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void GalleryRunPages(benchmark::State& state)
{
    const int pictures = static_cast<int>(state.range(0));
    testsupport::TempTree tree;
    const QString pics = tree.mkdir("pics");
    const auto jpeg = testsupport::TestJpeg::make(64, 48);
    for (int i = 0; i < pictures; ++i)
        jpeg.save(pics + QStringLiteral("picture%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
    const QString templatePath = tree.writeLines("layouts/bench.html", hundredLineTemplate());

    // The same few lines that make a gallery without a screen in the tests.
    testsupport::ScriptedMessageBoxes boxes;
    testsupport::ScriptedShell shell;  // the browser the run opens
    testsupport::PlainGalleryHost host;
    host.templatePath = templatePath;
    for (int i = 0; i < pictures; ++i)
        host.ticked << QStringLiteral("picture%1.jpg").arg(i, 4, 10, QLatin1Char('0'));

    host.pictureDir = pics;
    for (auto _ : state) {
        state.PauseTiming();
        generator::GeneratorState generator;
        generator::DirectoryLevels levels;
        generator.engine.ScanTemplate(templatePath);
        generator::GalleryRun run(generator, levels, host, {boxes.responder(), {}, {}});
        state.ResumeTiming();
        run.Button3Click();
        state.PauseTiming();
        // Every round writes into an empty pages directory.
        for (const QString& page : QDir(pics).entryList({QStringLiteral("*.html")}, QDir::Files))
            QFile::remove(pics + page);
        state.ResumeTiming();
    }
    state.counters["pages_per_second"] =
        benchmark::Counter(pictures, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_rss_MiB"] = static_cast<double>(peakResidentKiB()) / 1024.0;
}
BENCHMARK(GalleryRunPages)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
