// Thumbnails the real thumbnailer could not make: once it has ended, the run names the pictures
// without a thumbnail in one box, then writes its pages and opens the first one as after a good
// run. Each row breaks the thumbnails of twelve pictures in one way seen in use.
#include "generator/GalleryRun.h"
#include "generator/RunMessages.h"
#include "generator/SortingList.h"
#include "options/FixedOptionFiles.h"
#include "options/ThumbnailerFiles.h"
#include "options/ThumbnailerOptionsFile.h"
#include "platform/Paths.h"
#include "support/CaseName.h"
#include "support/ScriptedGalleryHost.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TempTree.h"
#include "support/TestJpeg.h"

#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// A window side whose sorting-list window may load a sorting list in place of the ticked pictures.
class SortingListHost : public testsupport::PlainGalleryHost {
public:
    QString sortingList;  // loaded in the sorting-list window when set

    int ShowSortingListWindow(QStringList& pictures, int, const QString&) override
    {
        if (!sortingList.isEmpty())
            pictures = generator::ReadSortingList(sortingList).value().entries;
        return generator::kModalOk;
    }
};

// A run of twelve ticked pictures that wants thumbnails, with the real thumbnailer copied into
// the program directory and its options file written as the main window writes it.
class ThumbnailsRun : public ::testing::Test {
public:
    testsupport::TempTree tree;
    testsupport::ScriptedMessageBoxes boxes;  // answers "write the pages here?" with OK
    SortingListHost host;
    generator::GeneratorState state;
    generator::DirectoryLevels levels;
    QList<platform::ShellRequest> browser;
    // The thumbnailer starts for real; the browser is only recorded.
    generator::GalleryRun run{state, levels, host,
                              {boxes.responder(), {}, {}, [this](const platform::ShellRequest& request) {
                                   if (request.file == options::kThumbnailerProgram)
                                       return platform::systemShell()(request);
                                   browser << request;
                                   return platform::ShellResult{platform::kShellSuccess, 0};
                               }}};
    QString pics;

    void SetUp() override
    {
        platform::setProgramDir(tree.mkdir("prog"));
        const QString program = tree.mkdir("prog/thumbnailer") + options::kThumbnailerProgram;
        ASSERT_TRUE(QFile::copy(QStringLiteral(GALVORA_BIN_DIR "/thumbnailer/") + options::kThumbnailerProgram,
                                program));
        // As the main window does: every computation of the destination rewrites the
        // thumbnailer's options file.
        levels.SaveThumbnailerOptions = [this](options::DestinationPaths paths) {
            options::saveThumbnailerOptionsFile(
                options::FixedOptionFiles::pathOf(options::FixedFile::Thumbnailer),
                host.options.Thumbnailer, paths);
        };
        pics = tree.mkdir("gallery/pics");
        for (int i = 1; i <= 12; ++i) {
            const QString name = QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
            ASSERT_TRUE(testsupport::TestJpeg::make(40, 30).save(pics + name));
            host.ticked << name;
        }
        host.pictureDir = pics.chopped(1);
        host.templatePath = tree.writeLines("layouts/t.html", {"$PIC$"});
        state.engine.ScanTemplate(host.templatePath);
        host.options.Main.createthumbnails = true;
    }

    void TearDown() override { platform::setProgramDir(QString()); }

    // The pictures of the run, as the thumbnailer was to get them.
    QStringList pictures() const
    {
        if (host.sortingList.isEmpty())
            return host.ticked;
        return generator::ReadSortingList(host.sortingList).value().entries;
    }
};

struct Cause {
    const char* name;
    std::function<void(ThumbnailsRun&)> arrange;
    QStringList missing;  // the pictures the box names, in list order
    bool writableForRoot = false;  // root writes where the row forbids it
};

void PrintTo(const Cause& c, std::ostream* os) { *os << c.name; }

class MissingThumbnailsRun : public ThumbnailsRun, public ::testing::WithParamInterface<Cause> {};

const QStringList kAllTwelve = {"p01.jpg", "p02.jpg", "p03.jpg", "p04.jpg", "p05.jpg", "p06.jpg",
                                "p07.jpg", "p08.jpg", "p09.jpg", "p10.jpg", "p11.jpg", "p12.jpg"};

}  // namespace

TEST_P(MissingThumbnailsRun, AreNamedInOneBoxAndThePagesAreWrittenAndShown)
{
    const Cause& c = GetParam();
    if (c.writableForRoot && geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder";
    c.arrange(*this);
    run.Button3Click();

    const QString thumbnails = pics + "thumbnails/";
    const QStringList listed = pictures();
    QStringList wanted = listed;
    wanted.removeDuplicates();
    QStringList errors;
    for (const platform::MessageBoxRequest& box : boxes.boxes()) {
        if (box.caption == generator::messages::kError)
            errors << box.text;
    }
    if (c.missing.isEmpty()) {
        EXPECT_TRUE(errors.isEmpty()) << errors.value(0).toStdString();
    } else {
        ASSERT_EQ(errors.size(), 1);
        const QString& text = errors.front();
        EXPECT_EQ(text, generator::messages::thumbnailsMissing(thumbnails, c.missing, wanted.size()));
        EXPECT_TRUE(text.startsWith(QStringLiteral("Unable to create %1 of %2 thumbnails !\r\r")
                                        .arg(c.missing.size())
                                        .arg(wanted.size())))
            << text.toStdString();
        EXPECT_TRUE(text.contains("\r" + thumbnails + "\r")) << text.toStdString();
        // The first few by name, one a line (a line break in a name shows as a sign), the rest by
        // their number.
        const qsizetype named = generator::messages::kMissingThumbnailsNamed;
        for (qsizetype i = 0; i < c.missing.size() && i < named; ++i) {
            QString shown = c.missing.at(i);
            shown.replace('\r', QChar(0x21B5)).replace('\n', QChar(0x21B5));
            EXPECT_TRUE(text.contains("\r" + shown + "\r")) << shown.toStdString();
        }
        for (qsizetype i = named; i < c.missing.size(); ++i)
            EXPECT_FALSE(text.contains(c.missing.at(i))) << c.missing.at(i).toStdString();
        if (c.missing.size() > named) {
            EXPECT_TRUE(text.contains(QStringLiteral("\r... and %1 more\r").arg(c.missing.size() - named)))
                << text.toStdString();
        }
    }
    // What the box leaves out was made.
    for (const QString& name : wanted) {
        if (!c.missing.contains(name)) {
            EXPECT_TRUE(QFileInfo(thumbnails + name).isFile()) << name.toStdString();
        }
    }
    // The run went on as after a good run.
    EXPECT_EQ(tree.files("gallery/pics").filter(".html").size(), listed.size());
    ASSERT_EQ(browser.size(), 1);
    EXPECT_EQ(browser.front().file, pics + "page0001.html");
    EXPECT_FALSE(state.CreationRunning);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, MissingThumbnailsRun,
    ::testing::Values(
        Cause{"NoneMissing", [](ThumbnailsRun&) {}, {}},
        Cause{"AFileWhereTheFolderGoes",
              [](ThumbnailsRun& t) { t.tree.write("gallery/pics/thumbnails", "not a folder"); },
              kAllTwelve},
        Cause{"AReadOnlyFolder",
              [](ThumbnailsRun& t) {
                  QFile::setPermissions(t.tree.mkdir("gallery/pics/thumbnails"),
                                        QFileDevice::ReadOwner | QFileDevice::ExeOwner);
              },
              kAllTwelve, true},
        Cause{"ADirectoryWhereAThumbnailGoes",
              [](ThumbnailsRun& t) { t.tree.mkdir("gallery/pics/thumbnails/p02.jpg"); },
              {"p02.jpg"}},
        Cause{"ADamagedPictureFromASortingList",
              [](ThumbnailsRun& t) {
                  testsupport::TestJpeg damaged = testsupport::TestJpeg::make(400, 300);
                  damaged.truncateTo(damaged.bytes().size() / 2).save(t.pics + "damaged.jpg");
                  t.host.sortingList = t.tree.writeLines("gallery/pics/order.vulist",
                                                         {"p03.jpg", "damaged.jpg", "p01.jpg", "p03.jpg"});
              },
              {"damaged.jpg"}},
        // The thumbnailer's list holds one picture a line: it cannot be given these.
        Cause{"NamesWithLineBreaks",
              [](ThumbnailsRun& t) {
                  for (const QString name : {"line\nfeed.jpg", "carriage\rreturn.jpg"}) {
                      testsupport::TestJpeg::make(40, 30).save(t.pics + name);
                      t.host.ticked.insert(1, name);
                  }
              },
              {"carriage\rreturn.jpg", "line\nfeed.jpg"}}),
    testsupport::CaseName());

// Its start failed and said so: no second box about the thumbnails it never began.
TEST_F(ThumbnailsRun, AThumbnailerThatCannotStartGetsOnlyItsOwnBox)
{
    ASSERT_TRUE(QFile::remove(tree.path("prog/thumbnailer/") + options::kThumbnailerProgram));
    run.Button3Click();
    EXPECT_EQ(boxes.captions(), (QStringList{"info", "Problem"}));
    EXPECT_EQ(tree.files("gallery/pics").filter(".html").size(), 12);
    ASSERT_EQ(browser.size(), 1);
    EXPECT_EQ(browser.front().file, pics + "page0001.html");
}
