// Which of the program's files wait for the disk before they replace the old one: the user's own
// work does, output the program can make again does not (the thumbnails: the thumbnailer's tests).
#include "generator/ExternalPrograms.h"
#include "generator/GalleryRun.h"
#include "generator/NeededFiles.h"
#include "options/MainOptionsFile.h"
#include "options/ThumbnailerFiles.h"
#include "platform/AtomicWrite.h"
#include "platform/Files.h"
#include "platform/ProgramDir.h"
#include "support/FixedClock.h"
#include "support/ScriptedGalleryHost.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/ScriptedShell.h"
#include "support/SyncRecorder.h"
#include "support/TempTree.h"
#include "support/TestJpeg.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

// One writer: a function that replaces a file already in the tree as the program does, and whether
// that write must sync the file and its folder.
struct WriterCase {
    const char* name;
    // Writes the file (the tree's old file is there) and returns the path it wrote.
    std::function<QString(testsupport::TempTree&)> write;
    bool synced;
};

void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.name; }

class DurableFiles : public testing::TestWithParam<WriterCase> {};

TEST_P(DurableFiles, UsersFilesAndTheirFolderReachTheDiskAndOutputDoesNotWait)
{
    const WriterCase& c = GetParam();
    testsupport::TempTree tree;
    tree.mkdir("program/thumbnailer");
    // The thumbnailer list's path comes from the program directory, so it is pointed into the
    // tree, where program/thumbnailer exists, and cleared again afterwards.
    platform::setProgramDir(tree.path("program"));
    QStringList synced;
    QString written;
    {
        // The recorder collects the sync calls made while it lives, so syncs() is read inside this
        // scope.
        const testsupport::SyncRecorder recorder;
        written = c.write(tree);
        synced = recorder.syncs();
    }
    platform::setProgramDir(QString());

    ASSERT_TRUE(QFileInfo::exists(written)) << c.name;
    // The new file's bytes, then the folder that took the rename.
    if (c.synced)
        EXPECT_EQ(synced, (QStringList{"file " + written, "folder " + QFileInfo(written).path()})) << c.name;
    else
        EXPECT_EQ(synced, QStringList{}) << c.name;
}

QString mainOptions(testsupport::TempTree& tree)
{
    // The old content makes the save replace an existing file rather than create one.
    const QString path = tree.write("program/galvoptions.cfg", "old");
    EXPECT_EQ(options::saveMainOptionsFile(path, options::TAdditionalOptions{}),
              options::WriteOutcome::Written);
    return path;
}

QString neededFileList(testsupport::TempTree& tree)
{
    tree.write("layouts/t.nef", "old\r\n");
    EXPECT_TRUE(generator::SaveNeededFiles(tree.path("layouts/t.html"), {"a.css"}));
    return tree.path("layouts/t.nef");
}

QString thumbnailerList(testsupport::TempTree& tree)
{
    // The caller does not choose where the list goes, so the returned path is asked of
    // ThumbnailerFileListPath.
    EXPECT_TRUE(generator::WriteThumbnailerFileList(tree.path("pics"), {"a.jpg"}));
    return options::ThumbnailerFileListPath();
}

QString copiedNeededFile(testsupport::TempTree& tree)
{
    const QString source = tree.write("layouts/a.css", "body{}");
    const QString target = tree.write("gallery/a.css", "old");
    // The target already exists and the copy is expected to succeed over it; a copy is output the
    // program can make again, so no sync is expected.
    EXPECT_TRUE(platform::CopyFile(source, target, false));
    return target;
}

QString page(testsupport::TempTree& tree)
{
    testsupport::FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 20, 30))};
    testsupport::ScriptedMessageBoxes boxes;
    testsupport::ScriptedGalleryHost host;
    testsupport::ScriptedShell shell;  // the browser
    generator::GeneratorState state;
    generator::DirectoryLevels levels;
    // The run gets the recorded box responder, the fixed clock and ticks, and the scripted shell,
    // so the browser start at the end is only recorded.
    generator::GalleryRun run{state, levels, host, {boxes.responder(), clock.clock(), clock.ticks(), shell.handler()}};
    const QString pics = tree.mkdir("gallery/pics");
    EXPECT_TRUE(testsupport::TestJpeg::make(40, 30).save(pics + "a.jpg"));
    tree.write("gallery/pics/page0001.html", "old");
    // chopped(1) drops the trailing slash that mkdir returns and that pics + "a.jpg" above relies
    // on.
    host.pictureDir = pics.chopped(1);
    host.ticked = {"a.jpg"};
    // A one-line $PIC$ template is scanned before Button3Click, so the run writes page0001.html in
    // the picture folder over the old one.
    host.templatePath = tree.writeLines("layouts/t.html", {"$PIC$"});
    state.engine.ScanTemplate(host.templatePath);
    run.Button3Click();
    return pics + "page0001.html";
}

// Only the user's options file and the needed-file list of a layout are synced; the page, the
// thumbnailer list and the copied file are not.
INSTANTIATE_TEST_SUITE_P(Writers, DurableFiles,
    testing::Values(WriterCase{"main_options_file", mainOptions, true},
                    WriterCase{"needed_file_list", neededFileList, true},
                    WriterCase{"page", page, false},
                    WriterCase{"thumbnailer_list", thumbnailerList, false},
                    WriterCase{"copied_needed_file", copiedNeededFile, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
