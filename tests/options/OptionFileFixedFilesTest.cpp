// The four option files beside the program: loaded in order on the first activation, saved
// at their moments, and never overwritten with defaults when their loader did not run.
#include "options/FixedOptionFiles.h"
#include "platform/ProgramDir.h"
#include "support/OptionFileText.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

using options::FixedFile;
using options::LoadResult;
using testsupport::crlfLines;

namespace {

// Each test uses a temporary program directory with a thumbnailer folder and one FixedOptionFiles
// object, which remembers which loaders ran.
class FixedOptionFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setProgramDir(tree.path());
        // The thumbnailer file lives in this sub-folder, so the folder is made before any load or
        // save.
        tree.mkdir("thumbnailer");
    }
    void TearDown() override { platform::setProgramDir(QString()); }

    // The first activation's loaders, in their order, until one reports an error.
    LoadResult firstActivation()
    {
        for (const auto& load : {
                 std::function<LoadResult()>([&] { return files.LoadAdditionalOptions(gallery.Additional); }),
                 std::function<LoadResult()>([&] {
                     return files.LoadThumbnailerOptions(gallery.Thumbnailer, paths);
                 }),
                 std::function<LoadResult()>([&] { return files.LoadHiddenCommandOptions(gallery.Hidden); }),
                 std::function<LoadResult()>([&] { return files.LoadNavigationOptions(gallery.Navigation); }),
             }) {
            const LoadResult result = load();
            if (result.isError())
                return result;
        }
        // Empty path and message when all four loaders finished without error.
        return LoadResult{LoadResult::Outcome::Done, {}, {}};
    }

    // Closing the main window after the user confirmed.
    void close()
    {
        files.SaveAdditionalOptions(gallery.Additional);
        files.SaveHiddenCommandOptions(gallery.Hidden);
        files.SaveThumbnailerOptions(gallery.Thumbnailer, paths);
        files.SaveNavigationOptions(gallery.Navigation);
    }

    testsupport::TempTree tree;
    options::FixedOptionFiles files;
    options::GalleryOptions gallery;
    options::DestinationPaths paths;
};

// User values away from the defaults, so a file rewritten from defaults would no longer match.
const QStringList kUserHidden = {"[HIDDENCOMMANDS]", "COMM=mine", "AUTH=me", "KEYW=k", "PAGT=t",
                                 "TARG=_top", "ALTE=e", "ALTP=p", "SFIL=1", "SDIM=0", "SSIZ=1"};
const QStringList kUserNavigation = {"[NAVIGATIONBAR]", "NFIR=a", "NPRE=b", "NNEX=c", "NLAS=d",
                                     "NLSE=e", "NLIN=5", "NFTS=0", "CHK1=0", "CHK2=1", "CHK3=1",
                                     "CHK4=1", "PLA1=1", "PLA2=0", "PLA3=0", "SHW1=0", "SHW2=0",
                                     "SHW3=1"};
const QStringList kUserThumbnailer = {"[ZEMBAQPXTHUMBNAILER]", "SDIR=/p/", "PDIR=", "DDIR=small/",
                                      "WIDT=064", "HEIG=048", "COMP=085", "COLO=255", "GREY=1",
                                      "TIME=100", "ACTI=1"};

}  // namespace

TEST_F(FixedOptionFiles, LieBesideTheProgramWithTheThumbnailerFileInItsFolder)
{
    EXPECT_EQ(options::FixedOptionFiles::pathOf(FixedFile::Main), tree.path("galvoptions.cfg"));
    EXPECT_EQ(options::FixedOptionFiles::pathOf(FixedFile::Thumbnailer),
              tree.path("thumbnailer/ztoptions.cfg"));
    EXPECT_EQ(options::FixedOptionFiles::pathOf(FixedFile::Hidden), tree.path("hcoptions.cfg"));
    EXPECT_EQ(options::FixedOptionFiles::pathOf(FixedFile::Navigation), tree.path("navoptions.cfg"));
}

TEST_F(FixedOptionFiles, WithoutFilesTheDefaultsStandAndClosingWritesAllFour)
{
    EXPECT_EQ(firstActivation().outcome, LoadResult::Outcome::Done);
    EXPECT_EQ(gallery.Navigation, options::TNavigationOptions());
    // SDIR is written from the base directory, so it is set before closing.
    paths.ThumbnailBaseDir = tree.path();
    close();
    // Only top-level files are listed; the thumbnailer file is checked in its folder below.
    EXPECT_EQ(tree.files(), QStringList({"galvoptions.cfg", "hcoptions.cfg", "navoptions.cfg"}));
    EXPECT_TRUE(tree.exists("thumbnailer/ztoptions.cfg"));
    // With no thumbnailer file, ThumbnailSubDir ends as the default DDIR value.
    EXPECT_EQ(paths.ThumbnailSubDir, QStringLiteral("thumbnails/"));
}

TEST_F(FixedOptionFiles, FilesWhoseLoaderNeverRanKeepTheUsersValues)
{
    // THUS is empty, so the main loader, first in order, stops with a conversion error and none of
    // the other three runs.
    tree.write("galvoptions.cfg", crlfLines({"ADDITIONALOPTIONS", "NEXT=weiter", "PREV=p", "FIRS=f",
                                             "LAST=l", "FREE=x", "BROW=0", "THUS=", "PAGN=seite"}));
    tree.write("hcoptions.cfg", crlfLines(kUserHidden));
    tree.write("navoptions.cfg", crlfLines(kUserNavigation));
    tree.write("thumbnailer/ztoptions.cfg", crlfLines(kUserThumbnailer));

    const LoadResult failed = firstActivation();
    EXPECT_EQ(failed.outcome, LoadResult::Outcome::ConversionError);
    EXPECT_EQ(failed.path, tree.path("galvoptions.cfg"));
    EXPECT_EQ(failed.message, QStringLiteral("'' is not a valid integer value"));
    EXPECT_TRUE(files.loaderRan(FixedFile::Main));
    EXPECT_FALSE(files.loaderRan(FixedFile::Hidden));

    // The three files whose loaders never ran keep their bytes; the main file is written because
    // its loader ran.
    close();
    EXPECT_EQ(tree.read("hcoptions.cfg"), crlfLines(kUserHidden));
    EXPECT_EQ(tree.read("navoptions.cfg"), crlfLines(kUserNavigation));
    EXPECT_EQ(tree.read("thumbnailer/ztoptions.cfg"), crlfLines(kUserThumbnailer));
    // The file that stopped is written back: the keys before the error as read, the rest as
    // the controls hold them.
    const QByteArray main = tree.read("galvoptions.cfg");
    // NEXT before the error keeps the file's value, while THUS and PAGN, at and after it, hold the
    // defaults 1 and page instead of the file's seite.
    EXPECT_TRUE(main.contains("\r\nNEXT=weiter\r\n"));
    EXPECT_TRUE(main.contains("\r\nTHUS=1\r\nPAGN=page\r\n"));

    // Once every loader has run, every file is written again.
    tree.write("galvoptions.cfg", crlfLines({"ADDITIONALOPTIONS"}));
    // A header-only main file loads without error, so all four loaders now run and read the user
    // files.
    ASSERT_EQ(firstActivation().outcome, LoadResult::Outcome::Done);
    gallery.Hidden.AuthorText = QStringLiteral("someone else");
    // Matches the SDIR of kUserThumbnailer, so the rewritten thumbnailer file can equal the user's
    // bytes.
    paths.ThumbnailBaseDir = QStringLiteral("/p/");
    close();
    QStringList hidden = kUserHidden;
    hidden[2] = QStringLiteral("AUTH=someone else");
    // Every file is written again: the changed author shows in the hidden file, while the other
    // two come back byte for byte as loaded.
    EXPECT_EQ(tree.read("hcoptions.cfg"), crlfLines(hidden));
    EXPECT_EQ(tree.read("navoptions.cfg"), crlfLines(kUserNavigation));
    EXPECT_EQ(tree.read("thumbnailer/ztoptions.cfg"), crlfLines(kUserThumbnailer));
}
