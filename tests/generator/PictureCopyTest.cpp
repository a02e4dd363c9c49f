// Names of copied pictures and the copy run's guards: the same file, names that collide within
// one run, pictures of the run, existing and read-only targets.
#include "generator/PictureCopy.h"
#include "platform/Files.h"
#include "support/TempTree.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using generator::CopyNaming;
using generator::PictureCopyRun;
using Outcome = generator::PictureCopyRun::Outcome;

namespace {
// The affixes are fixed for every naming case, so each expected name shows which affix the pattern
// used.
CopyNaming defaults(bool newNames, CopyNaming::Pattern pattern,
                    CopyNaming::Case letterCase = CopyNaming::Case::Keep)
{
    CopyNaming n;
    n.newNames = newNames;
    n.pattern = pattern;
    n.beforeOriginal = QStringLiteral("Prename_");
    n.afterOriginal = QStringLiteral("_Postname");
    n.beforeNumber = QStringLiteral("NEW_");
    n.afterNumber = QStringLiteral("_NEW");
    n.letterCase = letterCase;
    return n;
}

// name labels the parameterized test, and base is the original name without extension; the counter
// passed is always "0007".
struct NameCase {
    const char* name;
    CopyNaming naming;
    const char* base;
    const char* expected;
};

using P = CopyNaming::Pattern;
using C = CopyNaming::Case;

// Without newNames the pattern is ignored and only the case is applied, while the Number patterns
// replace the original name with the counter. The case change touches ASCII letters only, so Ä and
// ä stay.
const NameCase kNames[] = {
    {"OriginalNamesIgnoreThePattern", defaults(false, P::BeforeNumber), "Holiday", "Holiday"},
    {"BeforeOriginal", defaults(true, P::BeforeOriginal), "Holiday", "Prename_Holiday"},
    {"AfterOriginal", defaults(true, P::AfterOriginal), "Holiday", "Holiday_Postname"},
    {"BeforeNumber", defaults(true, P::BeforeNumber), "Holiday", "NEW_0007"},
    {"AfterNumber", defaults(true, P::AfterNumber), "Holiday", "0007_NEW"},
    {"UpcaseAfterOriginal", defaults(true, P::AfterOriginal, C::Upper), "pic", "PIC_POSTNAME"},
    {"DowncaseOriginal", defaults(false, P::BeforeOriginal, C::Lower), "HoLiDay", "holiday"},
    {"DowncaseLeavesOtherLetters", defaults(false, P::BeforeOriginal, C::Lower),
     "\xc3\x84" "BC", "\xc3\x84" "bc"},
    {"UpcaseLeavesOtherLetters", defaults(false, P::BeforeOriginal, C::Upper),
     "\xc3\xa4" "bc", "\xc3\xa4" "BC"},
};

class CopyName : public ::testing::TestWithParam<NameCase> {};

TEST_P(CopyName, IsComposedFromThePatternThenTurnedToTheCase)
{
    const NameCase& c = GetParam();
    EXPECT_EQ(generator::composeCopyName(c.naming, QString::fromUtf8(c.base), QStringLiteral("0007")),
              QString::fromUtf8(c.expected));
}

// Each instance is named after its row, so a failure shows the case.
INSTANTIATE_TEST_SUITE_P(Cases, CopyName, ::testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CopyCounterText, IsPaddedToTheDigitsAndNeverCut)
{
    struct Case {
        qint64 counter;
        int digits;
        const char* expected;
    };
    // Worked examples: 3 with 1 digit stays "3", 12345 with 2 digits stays whole, and 100000000
    // with 8 digits keeps all nine.
    const Case cases[] = {{0, 4, "0000"},         {1, 4, "0001"},         {3, 1, "3"},
                          {0, 5, "00000"},        {12345, 2, "12345"},    {99999999, 8, "99999999"},
                          {100000000, 8, "100000000"}};
    for (const Case& c : cases)
        EXPECT_EQ(generator::copyCounterText(c.counter, c.digits), QLatin1String(c.expected))
            << c.counter << " with " << c.digits;
}

TEST(CopyBaseName, IsTheNameWithoutItsLastExtension)
{
    EXPECT_EQ(generator::withoutExtension(QStringLiteral("Holiday.JPG")), QStringLiteral("Holiday"));
    EXPECT_EQ(generator::withoutExtension(QStringLiteral("a.b.jpg")), QStringLiteral("a.b"));
    EXPECT_EQ(generator::withoutExtension(QStringLiteral("noext")), QStringLiteral("noext"));
    // A name that is only an extension leaves an empty base.
    EXPECT_EQ(generator::withoutExtension(QStringLiteral(".jpg")), QString());
}

class CopyRun : public ::testing::Test {
protected:
    // Writes a source picture below the tree and returns its path.
    QString picture(const char* relative, const QByteArray& bytes)
    {
        return tree.write(QString::fromLatin1(relative), bytes);
    }
    QByteArray bytesOf(const char* relative) const
    {
        // EXPECT rather than ASSERT, so the caller's comparison still runs and shows the bytes
        // read.
        EXPECT_TRUE(tree.exists(QString::fromLatin1(relative))) << relative;
        return tree.read(QString::fromLatin1(relative));
    }
    testsupport::TempTree tree;
};

TEST_F(CopyRun, CopiesTheBytesAndKeepsTheModificationTime)
{
    const QString source = picture("pics/Holiday.JPG", "holiday bytes");
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The source gets a modification time a month back, so a copy stamped with the current time
    // would fail the seconds comparison below.
    const QDateTime then = QDateTime::currentDateTime().addDays(-30);
    ASSERT_TRUE(file.setFileTime(then, QFileDevice::FileModificationTime));
    file.close();
    tree.mkdir(QStringLiteral("out"));
    // The run is built from the list of its pictures. copy() takes the source, the target
    // directory (given with a trailing slash here), the target name, and whether an existing file
    // may be replaced.
    PictureCopyRun run({source});
    EXPECT_EQ(run.copy(source, tree.path(QStringLiteral("out/")), QStringLiteral("Prename_Holiday.jpg"), false),
              Outcome::Copied);
    EXPECT_EQ(bytesOf("out/Prename_Holiday.jpg"), QByteArray("holiday bytes"));
    EXPECT_EQ(QFileInfo(tree.path(QStringLiteral("out/Prename_Holiday.jpg"))).lastModified().toSecsSinceEpoch(),
              then.toSecsSinceEpoch());
}

TEST_F(CopyRun, ACopyOntoItselfIsSkippedAndLeavesThePictureWhole)
{
    const QString source = picture("pics/a.jpg", "the only copy");
    PictureCopyRun run({source});
    // Copying onto its own path is SameFile whether or not replacing is allowed.
    for (bool overwrite : {false, true})
        EXPECT_EQ(run.copy(source, tree.path(QStringLiteral("pics/")), QStringLiteral("a.jpg"), overwrite),
                  Outcome::SameFile);
    // Another name for the same file: a symbolic link.
    ASSERT_TRUE(QFile::link(source, tree.path(QStringLiteral("pics/link.jpg"))));
    // A link to the source is found to be the same file too, and neither the link nor the source
    // is rewritten.
    EXPECT_EQ(run.copy(source, tree.path(QStringLiteral("pics/")), QStringLiteral("link.jpg"), true), Outcome::SameFile);
    EXPECT_EQ(bytesOf("pics/a.jpg"), QByteArray("the only copy"));
    EXPECT_EQ(tree.files(QStringLiteral("pics")), (QStringList{"a.jpg", "link.jpg"}));
}

TEST_F(CopyRun, TwoPicturesWithOneTargetNameKeepTheFirstCopy)
{
    const QString upper = picture("pics/a.JPG", "upper");
    const QString lower = picture("pics/a.jpg", "lower");
    tree.mkdir(QStringLiteral("out"));
    const QString target = tree.path(QStringLiteral("out/"));
    PictureCopyRun run({upper, lower});
    EXPECT_EQ(run.copy(upper, target, QStringLiteral("a.jpg"), true), Outcome::Copied);
    // Within one run, the second picture aimed at out/a.jpg is refused as a Collision even when
    // replacing is allowed, so the first copy survives.
    EXPECT_EQ(run.copy(lower, target, QStringLiteral("a.jpg"), true), Outcome::Collision);
    EXPECT_EQ(bytesOf("out/a.jpg"), QByteArray("upper"));
}

TEST_F(CopyRun, APictureOfTheRunIsNeverReplacedByAnotherOne)
{
    // Into the picture directory itself: a.JPG under its own name with ".jpg" would replace a.jpg.
    const QString upper = picture("pics/a.JPG", "upper");
    const QString lower = picture("pics/a.jpg", "lower");
    PictureCopyRun run({upper, lower});
    // pics/a.jpg is itself a picture of the run, so copying a.JPG onto it is a Collision, while
    // copying a.jpg onto its own path is SameFile.
    EXPECT_EQ(run.copy(upper, tree.path(QStringLiteral("pics/")), QStringLiteral("a.jpg"), true), Outcome::Collision);
    EXPECT_EQ(run.copy(lower, tree.path(QStringLiteral("pics/")), QStringLiteral("a.jpg"), true), Outcome::SameFile);
    EXPECT_EQ(bytesOf("pics/a.jpg"), QByteArray("lower"));
    EXPECT_EQ(bytesOf("pics/a.JPG"), QByteArray("upper"));
}

TEST_F(CopyRun, AnExistingTargetIsReplacedOnlyWhenAllowedAndNeverWhenReadOnly)
{
    // The owner write bit decides, so this holds for root as well.
    const QString source = picture("pics/a.jpg", "new");
    tree.write(QStringLiteral("out/a.jpg"), "old");
    tree.write(QStringLiteral("out/locked.jpg"), "locked");
    ASSERT_TRUE(platform::setReadOnlyFile(tree.path(QStringLiteral("out/locked.jpg")), true));
    PictureCopyRun run({source});
    // When replacing is not allowed, an existing target gives TargetExists and stays as it was.
    EXPECT_EQ(run.copy(source, tree.path(QStringLiteral("out/")), QStringLiteral("a.jpg"), false), Outcome::TargetExists);
    EXPECT_EQ(bytesOf("out/a.jpg"), QByteArray("old"));
    // When replacing is allowed, a read-only target gives ReadOnly and keeps its bytes; the
    // writable one is then replaced and reports Copied.
    EXPECT_EQ(run.copy(source, tree.path(QStringLiteral("out/")), QStringLiteral("locked.jpg"), true), Outcome::ReadOnly);
    EXPECT_EQ(bytesOf("out/locked.jpg"), QByteArray("locked"));
    EXPECT_EQ(run.copy(source, tree.path(QStringLiteral("out/")), QStringLiteral("a.jpg"), true), Outcome::Copied);
    EXPECT_EQ(bytesOf("out/a.jpg"), QByteArray("new"));
    // No temporary or extra file is left beside the targets.
    EXPECT_EQ(tree.files(QStringLiteral("out")), (QStringList{"a.jpg", "locked.jpg"}));
}

TEST_F(CopyRun, MissingSourcesAndBadTargetsFailWithoutLeavingAFile)
{
    const QString source = picture("pics/a.jpg", "bytes");
    tree.mkdir(QStringLiteral("out"));
    PictureCopyRun run({source});
    // A missing source and a missing target directory both give Failed.
    EXPECT_EQ(run.copy(tree.path(QStringLiteral("pics/gone.jpg")), tree.path(QStringLiteral("out/")), QStringLiteral("g.jpg"), true),
              Outcome::Failed);
    EXPECT_EQ(run.copy(source, tree.path(QStringLiteral("missing/")), QStringLiteral("a.jpg"), true), Outcome::Failed);
    // A target name leading out of the target directory gives BadName before anything is written,
    // so xa.jpg must not appear one level up.
    EXPECT_EQ(run.copy(source, tree.path(QStringLiteral("out/")), QStringLiteral(".."), true), Outcome::BadName);
    EXPECT_EQ(run.copy(source, tree.path(QStringLiteral("out/")), QStringLiteral("../xa.jpg"), true), Outcome::BadName);
    EXPECT_FALSE(tree.exists(QStringLiteral("xa.jpg")));
    EXPECT_TRUE(tree.files(QStringLiteral("out")).isEmpty());
}
}  // namespace
