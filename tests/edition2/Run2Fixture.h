/*
 * Builds a version-2 gallery run that needs no screen, over a temporary tree, and lets tests
 * script and watch it. Run2Fixture makes the picture directory with three test JPEGs, points a
 * ScriptedGalleryHost2 at them and wires its GalleryRun2 to scripted boxes, a fixed clock and a
 * scripted shell. The host answers the run from plain fields that tests set before a click, and
 * turns each shown event into entries that tests compare afterwards. Version3Beside copies the
 * fixture's template, directory and ticked list when it is built, so a test must set those first.
 */
#pragma once
// A version-2 run without a screen: three pictures a.jpg (40 x 30), b.jpg, c.jpg in
// gallery/pics, a scripted host that records what the run shows, scripted boxes and browser.
// Version3Beside puts version 3's run on the same pictures, boxes, clock and browser.
#include "edition2/run/GalleryRun2.h"
#include "support/FixedClock.h"
#include "support/ScriptedGalleryHost.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/ScriptedShell.h"
#include "support/TempTree.h"
#include "support/TestJpeg.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace testsupport {

// Every query returns a field as it stands at the call, so a test may change them between runs;
// display is the only way the run's events reach a test.
class ScriptedGalleryHost2 : public edition2::GalleryHost2 {
public:
    options::GalleryOptions options;
    QString templatePath;
    QString pictureDir;
    QStringList ticked;
    // Returns 1 and leaves the list alone unless a test replaces it.
    std::function<int(QStringList&)> pictureListWindow = [](QStringList&) { return 1; };

    QStringList steps;  // "save", "lock", "unlock", "showBusy", "hideBusy", "refreshHtml", ...
    QStringList browserPages;
    QStringList lastProtocol;
    // Stays -1 until the run shows a start number, so a test can tell whether one was shown at
    // all.
    qint64 shownStartNumber = -1;
    qint64 pageInProgress = 0;
    int builtLists = 0;

    options::GalleryOptions currentOptions() override { return options; }
    QString templateFile() override { return templatePath; }
    QString pictureDirectory() override { return pictureDir; }
    QStringList BuildPictureList() override
    {
        // Counts calls, so tests can see how often the run asked for the list.
        ++builtLists;
        return ticked;
    }
    int ShowPictureListWindow(QStringList& pictures) override { return pictureListWindow(pictures); }
    void display(const generator::RunEvent& event) override
    {
        using Kind = generator::RunEvent::Kind;
        // Most kinds add a short tag to steps in the order they arrive; ScanResult, PageStarted
        // and StartNumber overwrite their field, so only the latest survives, and other kinds are
        // dropped.
        switch (event.kind) {
        case Kind::Preparing: steps << QStringLiteral("save"); break;
        case Kind::BusyShown: steps << QStringLiteral("showBusy"); break;
        case Kind::BusyHidden: steps << QStringLiteral("hideBusy"); break;
        case Kind::Locked: steps << QStringLiteral("lock"); break;
        case Kind::Unlocked: steps << QStringLiteral("unlock"); break;
        case Kind::ScanResult: lastProtocol = event.names; break;
        case Kind::HtmlFilesChanged: steps << QStringLiteral("refreshHtml"); break;
        case Kind::RunStarted: steps << QStringLiteral("button:Stop"); break;
        case Kind::RunEnded: steps << QStringLiteral("button:Create"); break;
        case Kind::PageStarted: pageInProgress = event.number; break;
        case Kind::StartNumber: shownStartNumber = event.number; break;
        case Kind::NeededFilesCopied: steps << QStringLiteral("copy:") + event.text; break;
        case Kind::BrowserOpened: browserPages << event.text; break;
        default: break;
        }
    }
};

struct Run2Fixture {
    TempTree tree;
    // A fixed time, so anything the run stamps with the clock comes out the same on every run.
    FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 20, 30))};
    ScriptedMessageBoxes boxes;
    ScriptedShell shell;
    ScriptedGalleryHost2 host;
    generator::GeneratorState state{generator::kVersion2Engine};
    generator::DirectoryLevels levels;
    // Declared after state, levels and host because members are built in declaration order, and
    // the run is built from them.
    edition2::GalleryRun2 run{state, levels, host, {boxes.responder(), clock.clock(), clock.ticks(), shell.handler()}};
    QString pics;

    Run2Fixture()
    {
        // pics keeps its trailing separator so that file names can be appended directly;
        // pictureDir drops it.
        pics = tree.mkdir("gallery/pics");
        TestJpeg::make(40, 30).save(pics + "a.jpg");
        TestJpeg::make(30, 40, true).save(pics + "b.jpg");
        TestJpeg::make(20, 20).save(pics + "c.jpg");
        host.pictureDir = pics.chopped(1);
        host.ticked = {"a.jpg", "b.jpg", "c.jpg"};
        host.options.Main.Linkchecker = true;  // checked at start in version 2
    }

    QString useTemplate(const QStringList& lines)
    {
        host.templatePath = tree.writeLines("layouts/t.html", lines);
        return host.templatePath;
    }

    // filter matches substrings, so any name that contains .html counts.
    QStringList writtenPages() const { return tree.files("gallery/pics").filter(".html"); }

    QString page(const QString& name) const
    {
        // A missing page is recorded here as a test failure; the test does not stop.
        EXPECT_TRUE(QFile::exists(pics + name)) << name.toStdString();
        return QString::fromUtf8(tree.read("gallery/pics/" + name));
    }
};

// Version 3's run beside a version-2 fixture: its own host, state and levels, the fixture's
// pictures, template, boxes, clock and browser. The template is scanned as its selection would.
struct Version3Beside {
    explicit Version3Beside(Run2Fixture& f)
        : run(state, levels, host, {f.boxes.responder(), f.clock.clock(), f.clock.ticks(), f.shell.handler()})
    {
        host.templatePath = f.host.templatePath;
        host.pictureDir = f.host.pictureDir;
        host.ticked = f.host.ticked;
        // Scans now, as selecting the template would, so later changes to the file reach only the
        // click and not this scan.
        state.engine.ScanTemplate(host.templatePath);
    }

    ScriptedGalleryHost host;
    generator::GeneratorState state;
    generator::DirectoryLevels levels;
    // Declared last so that host, state and levels exist when the run is built from them.
    generator::GalleryRun run;
};

}  // namespace testsupport
