// The one writer of replaced files: what it keeps of the old file (mode, owner, a link), when it
// syncs, and the in-place write where no temporary file can be made.
#include "platform/AtomicWrite.h"
#include "support/CaseName.h"
#include "support/FileSizeLimit.h"
#include "support/SyncRecorder.h"
#include "support/TempTree.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::AtomicWriter;
using platform::Durability;

namespace {

struct stat statOf(const QString& path, bool followLink = true)
{
    struct stat info {};
    const QByteArray name = QFile::encodeName(path);
    const int result = followLink ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info);
    EXPECT_EQ(result, 0) << qPrintable(path);
    return info;
}

// Sets the process's file-creation mask for one test and puts the old one back.
class Umask {
public:
    explicit Umask(mode_t mask) : previous_(::umask(mask)) {}
    ~Umask() { ::umask(previous_); }

private:
    mode_t previous_;
};

// Files are opened as an unprivileged user while it lives (only the file checks change, on this
// thread): a root test process then meets a folder it may not write, as a user would.
class ActingAsNobody {
public:
    ActingAsNobody() : previous_(::geteuid() == 0 ? ::setfsuid(65534) : -1) {}
    ~ActingAsNobody()
    {
        if (previous_ >= 0)
            ::setfsuid(uid_t(previous_));
    }

private:
    int previous_;
};

const Durability kBoth[] = {Durability::Regenerable, Durability::UserWork};

// ---- permission bits ---------------------------------------------------------------------------

struct ModeCase {
    const char* name;
    mode_t before;  // 0: no file before
    mode_t mask;
    mode_t after;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class AtomicWriteMode : public testing::TestWithParam<ModeCase> {};

TEST_P(AtomicWriteMode, ReplacedFileKeepsItsPermissionBitsAndANewFileFollowsTheMask)
{
    const ModeCase& c = GetParam();
    for (const Durability durability : kBoth) {
        testsupport::TempTree tree;
        const Umask mask(c.mask);
        const QString path = tree.path("galvoptions.cfg");
        if (c.before != 0) {
            tree.write("galvoptions.cfg", "old");
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.before), 0);
        }
        ASSERT_TRUE(platform::writeFileAtomically(path, "new", durability));
        ASSERT_TRUE(tree.exists("galvoptions.cfg"));
        EXPECT_EQ(tree.read("galvoptions.cfg"), QByteArray("new"));
        EXPECT_EQ(statOf(path).st_mode & 07777, c.after) << c.name;
        EXPECT_EQ(tree.files(), QStringList{"galvoptions.cfg"});
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, AtomicWriteMode,
    testing::Values(ModeCase{"private", 0640, 022, 0640},
                    ModeCase{"owner only", 0600, 022, 0600},
                    ModeCase{"wider than the mask", 0666, 077, 0666},
                    ModeCase{"executable", 0755, 022, 0755},
                    ModeCase{"read-only", 0444, 022, 0444},
                    ModeCase{"new under 022", 0, 022, 0644},
                    ModeCase{"new under 077", 0, 077, 0600}),
    testsupport::CaseName());

TEST(AtomicWrite, ReplacedFileKeepsItsOwnerWhereTheProcessMaySetIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only a privileged process may give a file to another owner";
    testsupport::TempTree tree;
    const QString path = tree.write("sets/private.cfg", "old");
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 4321, 4322), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_TRUE(platform::writeFileAtomically(path, "new", Durability::UserWork));
    const struct stat info = statOf(path);
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 4322u);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// ---- symbolic links ----------------------------------------------------------------------------

struct LinkCase {
    const char* name;
    const char* link;          // in the tree: the path the program writes
    const char* pointsAt;      // the link's text
    const char* secondLink;    // a link in between ("" for none)
    const char* secondAt;
    const char* file;          // in the tree: the file that must receive the bytes
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class AtomicWriteLink : public testing::TestWithParam<LinkCase> {};

TEST_P(AtomicWriteLink, WritingThroughALinkFillsItsTargetAndTheLinkStays)
{
    const LinkCase& c = GetParam();
    testsupport::TempTree tree;
    tree.mkdir("program/thumbnailer");
    tree.mkdir("real");
    tree.write("real/opt.cfg", "old");
    const QString link = tree.path(QLatin1String(c.link));
    const QByteArray text = QByteArray(c.pointsAt).replace("TREE/", QFile::encodeName(tree.path()));
    ASSERT_EQ(::symlink(text.constData(), QFile::encodeName(link).constData()), 0);
    if (*c.secondLink) {
        ASSERT_EQ(::symlink(c.secondAt, QFile::encodeName(tree.path(QLatin1String(c.secondLink)))
                                            .constData()), 0);
    }

    ASSERT_TRUE(platform::writeFileAtomically(link, "new", Durability::UserWork)) << c.name;

    EXPECT_TRUE(S_ISLNK(statOf(link, false).st_mode)) << c.name;
    ASSERT_TRUE(tree.exists(QLatin1String(c.file))) << c.name;
    EXPECT_EQ(tree.read(QLatin1String(c.file)), QByteArray("new")) << c.name;
    EXPECT_EQ(tree.files("real").filter(".~"), QStringList{}) << c.name;
    if (QLatin1String(c.file) != QLatin1String("real/opt.cfg")) {
        EXPECT_EQ(tree.read("real/opt.cfg"), QByteArray("old")) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Links, AtomicWriteLink,
    testing::Values(
        LinkCase{"relative", "program/thumbnailer/ztoptions.cfg", "../../real/opt.cfg", "", "",
                 "real/opt.cfg"},
        LinkCase{"absolute", "program/thumbnailer/ztoptions.cfg", "TREE/real/opt.cfg", "", "",
                 "real/opt.cfg"},
        LinkCase{"chain", "program/thumbnailer/ztoptions.cfg", "../middle.cfg", "program/middle.cfg",
                 "../real/opt.cfg", "real/opt.cfg"},
        LinkCase{"dangling", "program/thumbnailer/ztoptions.cfg", "../../real/later.cfg", "", "",
                 "real/later.cfg"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AtomicWrite, ALoopOfLinksIsNotWritten)
{
    testsupport::TempTree tree;
    ASSERT_EQ(::symlink("b.cfg", QFile::encodeName(tree.path("a.cfg")).constData()), 0);
    ASSERT_EQ(::symlink("a.cfg", QFile::encodeName(tree.path("b.cfg")).constData()), 0);
    AtomicWriter writer(tree.path("a.cfg"), Durability::UserWork);
    EXPECT_FALSE(writer.isOpen());
    EXPECT_FALSE(writer.errorString().isEmpty());
    EXPECT_TRUE(S_ISLNK(statOf(tree.path("a.cfg"), false).st_mode));
    EXPECT_TRUE(S_ISLNK(statOf(tree.path("b.cfg"), false).st_mode));
    EXPECT_EQ(tree.files(), QStringList{});  // no temporary file either
}

// ---- where no temporary file can be made -------------------------------------------------------

TEST(AtomicWrite, AWritableFileInAFolderThatTakesNoNewFileIsWrittenInPlace)
{
    testsupport::TempTree tree;
    const QString path = tree.write("locked/galvoptions.cfg", "a longer old content");
    ASSERT_EQ(::chmod(QFile::encodeName(tree.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(tree.path("locked")).constData(), 0555), 0);
    bool inPlace = false;
    bool written = false;
    bool missingWritten = true;
    {
        const ActingAsNobody nobody;
        AtomicWriter writer(path, Durability::UserWork);
        inPlace = writer.writesInPlace();
        written = writer.write("new") && writer.commit();
        missingWritten =
            platform::writeFileAtomically(tree.path("locked/new.cfg"), "x", Durability::UserWork);
    }
    ::chmod(QFile::encodeName(tree.path("locked")).constData(), 0755);
    EXPECT_TRUE(inPlace);
    EXPECT_TRUE(written);
    EXPECT_EQ(tree.read("locked/galvoptions.cfg"), QByteArray("new"));  // cut at the new end
    EXPECT_FALSE(missingWritten);  // nothing to write in place: a file cannot be created there
    EXPECT_EQ(tree.files("locked"), QStringList{"galvoptions.cfg"});
}

TEST(AtomicWrite, AnInPlaceWriteFindsTheMissingSpaceBeforeItTouchesAnOldByte)
{
    testsupport::TempTree tree;
    const QByteArray old(3000, 'o');
    const QByteArray longer = QByteArray(8192, 'n') + QByteArray(8192, 'm');
    const QString path = tree.write("locked/galvoptions.cfg", old);
    ASSERT_EQ(::chmod(QFile::encodeName(tree.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(tree.path("locked")).constData(), 0555), 0);
    bool inPlace = false;
    bool cutOff = true;
    QString error;
    QByteArray afterFailure;
    bool written = false;
    QStringList synced;
    {
        const ActingAsNobody nobody;
        {
            // The first piece would still fit below the limit, the whole text does not.
            const testsupport::FileSizeLimit limit(10000);
            AtomicWriter writer(path, Durability::UserWork);
            inPlace = writer.writesInPlace();
            cutOff = writer.write(longer.left(8192)) && writer.write(longer.mid(8192)) && writer.commit();
            error = writer.errorString();
        }
        afterFailure = tree.read("locked/galvoptions.cfg");
        const testsupport::SyncRecorder recorder;
        written = platform::writeFileAtomically(path, longer, Durability::UserWork);
        synced = recorder.syncs();
    }
    ::chmod(QFile::encodeName(tree.path("locked")).constData(), 0755);
    EXPECT_TRUE(inPlace);
    EXPECT_FALSE(cutOff);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(afterFailure.size(), old.size());
    EXPECT_TRUE(afterFailure == old);  // not a byte of the new text over the old one
    EXPECT_TRUE(written);  // with room for it the same write goes through
    EXPECT_EQ(tree.read("locked/galvoptions.cfg"), longer);
    EXPECT_EQ(synced, QStringList{"file " + path});  // nothing was renamed: no folder to sync
    EXPECT_EQ(tree.files("locked"), QStringList{"galvoptions.cfg"});
}

// The space claim of an in-place write as a file system other than this one answers it.
enum class Allocation {
    Unsupported,     // no fallocate: the growth is written past the old end instead
    FullPartWay,     // the claim lengthens the file, then the disk is full
};

// Stands in for the space claim while it lives, and counts the claims.
class ReplacedAllocation {
public:
    explicit ReplacedAllocation(Allocation how)
        : previous_(platform::setAllocateHook([this, how](int fd, qint64 length) {
              ++claims_;
              if (how == Allocation::Unsupported)
                  return EOPNOTSUPP;
              struct stat info {};
              ::fstat(fd, &info);
              (void)::ftruncate(fd, std::min<off_t>(info.st_size + 4096, off_t(length) - 1));
              return ENOSPC;
          }))
    {
    }
    ~ReplacedAllocation() { platform::setAllocateHook(std::move(previous_)); }
    ReplacedAllocation(const ReplacedAllocation&) = delete;
    ReplacedAllocation& operator=(const ReplacedAllocation&) = delete;

    int claims() const { return claims_; }

private:
    int claims_ = 0;
    platform::AllocateHook previous_;
};

struct ReservationCase {
    const char* name;
    Allocation allocation;
    qsizetype newSize;
    rlim_t fileSizeLimit;  // 0: none
    bool written;          // else the old bytes stay whole
};

void PrintTo(const ReservationCase& c, std::ostream* os) { *os << c.name; }

class InPlaceReservation : public testing::TestWithParam<ReservationCase> {};

TEST_P(InPlaceReservation, WritesTheNewBytesOrLeavesTheOldOnesWhole)
{
    const ReservationCase& c = GetParam();
    testsupport::TempTree tree;
    const QByteArray old(3000, 'o');
    QByteArray bytes;
    for (qsizetype i = 0; i < c.newSize; ++i)
        bytes += char('a' + i % 26);
    const QString path = tree.write("locked/galvoptions.cfg", old);
    ASSERT_EQ(::chmod(QFile::encodeName(tree.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(tree.path("locked")).constData(), 0555), 0);
    bool inPlace = false;
    bool written = false;
    int claims = 0;
    {
        const ActingAsNobody nobody;
        const ReplacedAllocation allocation(c.allocation);
        std::optional<testsupport::FileSizeLimit> limit;
        if (c.fileSizeLimit != 0)
            limit.emplace(c.fileSizeLimit);
        AtomicWriter writer(path, Durability::Regenerable);
        inPlace = writer.writesInPlace();
        written = writer.write(bytes) && writer.commit();
        claims = allocation.claims();
    }
    ::chmod(QFile::encodeName(tree.path("locked")).constData(), 0755);
    EXPECT_TRUE(inPlace);
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(written, c.written);
    const QByteArray after = tree.read("locked/galvoptions.cfg");
    EXPECT_EQ(after.size(), c.written ? bytes.size() : old.size());
    EXPECT_TRUE(after == (c.written ? bytes : old));
    EXPECT_EQ(tree.files("locked"), QStringList{"galvoptions.cfg"});
}

INSTANTIATE_TEST_SUITE_P(
    Reservations, InPlaceReservation,
    testing::Values(
        ReservationCase{"no fallocate, longer text", Allocation::Unsupported, 16384, 0, true},
        ReservationCase{"no fallocate, shorter text", Allocation::Unsupported, 1000, 0, true},
        // The growth is written up to the limit, then the file is cut back to its old end.
        ReservationCase{"no fallocate, limit part-way", Allocation::Unsupported, 16384, 10000, false},
        ReservationCase{"disk full part-way", Allocation::FullPartWay, 16384, 0, false}),
    testsupport::CaseName());

TEST(AtomicWrite, ALongNameStillGetsATemporaryFile)
{
    testsupport::TempTree tree;
    const QString name = QString(250, QLatin1Char('n')) + QStringLiteral(".cfg");  // 254 bytes
    const QString path = tree.write(name, "old");
    AtomicWriter writer(path, Durability::UserWork);
    EXPECT_FALSE(writer.writesInPlace());
    EXPECT_TRUE(writer.write("new") && writer.commit());
    EXPECT_EQ(tree.read(name), QByteArray("new"));
    EXPECT_EQ(tree.files(), QStringList{name});
}

// ---- failures and syncs ------------------------------------------------------------------------

TEST(AtomicWrite, FailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    testsupport::TempTree tree;
    const QString path = tree.write("page.html", "old");
    {
        AtomicWriter writer(path, Durability::Regenerable);
        ASSERT_TRUE(writer.write("new text"));
        // never committed: as if the program failed half-way
    }
    EXPECT_EQ(tree.read("page.html"), QByteArray("old"));
    EXPECT_EQ(tree.files(), QStringList{"page.html"});

    EXPECT_TRUE(platform::writeFileAtomically(path, "new", Durability::Regenerable));
    EXPECT_EQ(tree.read("page.html"), QByteArray("new"));
    AtomicWriter missing(tree.path("no/such/dir/page.html"), Durability::Regenerable);
    EXPECT_FALSE(missing.isOpen());
    EXPECT_FALSE(missing.commit());
    EXPECT_FALSE(missing.errorString().isEmpty());
}

TEST(AtomicWrite, AUsersFileIsSyncedBeforeItReplacesTheOldOneAndOutputIsNot)
{
    testsupport::TempTree tree;
    const QString options = tree.write("galvoptions.cfg", "old");
    const QString page = tree.write("page1.html", "old");
    QStringList synced;
    QList<QByteArray> atPath;
    {
        const testsupport::SyncRecorder recorder;
        EXPECT_TRUE(platform::writeFileAtomically(options, "new", Durability::UserWork));
        EXPECT_TRUE(platform::writeFileAtomically(page, "new", Durability::Regenerable));
        synced = recorder.syncs();
        atPath = recorder.bytesAtPath();
    }
    // The new file itself (the one now at the path), then the folder that took the rename.
    EXPECT_EQ(synced, (QStringList{"file " + options, "folder " + tree.path().chopped(1)}));
    EXPECT_EQ(atPath.value(0), QByteArray("old"));  // the file's sync came before the rename
    EXPECT_EQ(tree.read("galvoptions.cfg"), QByteArray("new"));
}

}  // namespace
