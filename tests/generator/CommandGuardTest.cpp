// The command-text guard: which occurrence it cuts, when it warns, and the two owners' wording.
#include "generator/CommandGuard.h"
#include "support/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

using namespace generator;

namespace {
// One table row: the text before the call, the command as the guard knows it, the text after
// exactly one call, and whether that call shows the warning box.
struct GuardCase {
    const char* name;
    const char* text;
    const char* command;
    const char* cleaned;  // the text after one call
    bool warned;
};

// Matching folds case only for ASCII letters: the Kelvin sign U+212A in the text does not match k,
// so that row stays uncut. Only the leftmost occurrence goes per call, even when the cut joins the
// halves $ne and xt$ into a new $next$.
const GuardCase kOneCall[] = {
    {"TypedInOtherCase", "x$Next$", "$next$", "x", true},
    {"OnlyTheFirstOccurrence", "a$next$b$next$c", "$next$", "ab$next$c", true},
    {"CutThatFormsANewOne", "$ne$next$xt$", "$next$", "$next$", true},
    {"EmptyTextIsNotSearched", "", "$next$", "", false},
    {"OtherCommandsStay", "$first$ $previous$", "$freetext$", "$first$ $previous$", false},
    {"PartOfTheCommandStays", "$next", "$next$", "$next", false},
    {"OnlyAsciiLettersFold", "<!--meta\u212Aeywords-->", "<!--metakeywords-->",
     "<!--meta\u212Aeywords-->", false},
    {"HiddenCommand", "(c) <!--TITLE--> 2026", "<!--title-->", "(c)  2026", true},
};

class OneGuardCall : public ::testing::TestWithParam<GuardCase> {
protected:
    // Records the boxes the guard shows, so their count, text, caption and flags can be compared.
    testsupport::ScriptedMessageBoxes boxes;
};
}  // namespace

TEST_P(OneGuardCall, CutsTheLeftmostOccurrenceAfterOneWarning)
{
    const GuardCase& c = GetParam();
    QString text = QString::fromUtf8(c.text);
    const QString command = QString::fromUtf8(c.command);
    // RemoveRecursiveCommand edits text in place and returns whether it warned; GuardCommandText
    // below works on a copy and returns the cleaned text only when it warned.
    EXPECT_EQ(RemoveRecursiveCommand(GuardOwner::MainWindow, text, command), c.warned);
    EXPECT_EQ(text, QString::fromUtf8(c.cleaned));
    ASSERT_EQ(boxes.boxes().size(), c.warned ? 1 : 0);
    if (c.warned) {
        // The warning names the command as the guard knows it, whatever case was typed.
        EXPECT_EQ(boxes.boxes().front().text, RecursiveCommandWarning(GuardOwner::MainWindow, command));
        EXPECT_EQ(boxes.boxes().front().caption, QStringLiteral("ERROR"));
        EXPECT_EQ(boxes.boxes().front().flags, unsigned(platform::MB_OK));
    }
    // The edit's guard gives the same text, or nothing when the edit stays as it is.
    boxes.clear();
    const auto guarded = GuardCommandText(GuardOwner::MainWindow, QString::fromUtf8(c.text), command);
    EXPECT_EQ(guarded.has_value(), c.warned);
    if (guarded) {
        EXPECT_EQ(*guarded, QString::fromUtf8(c.cleaned));
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, OneGuardCall, ::testing::ValuesIn(kOneCall),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommandGuard, AnEditRunningItsGuardAgainOnEveryChangeEndsCleanWithOneWarningPerCut)
{
    struct Case { const char* text; const char* command; const char* clean; int warnings; };
    const Case cases[] = {
        {"a$next$b$next$c", "$next$", "abc", 2},
        {"$ne$next$xt$", "$next$", "", 2},
        {"a$FREETEXT$b", "$freetext$", "ab", 1},
        {"$first$", "$freetext$", "$first$", 0},
    };
    for (const Case& c : cases) {
        testsupport::ScriptedMessageBoxes boxes;
        // What a change handler does: each text it sets is a change that runs it again.
        QString edit = QString::fromUtf8(c.text);
        // The loop stops when the guard returns no value, that is when nothing is left to cut;
        // each round cuts one occurrence and shows one box, so $ne$next$xt$ becomes $next$ and
        // then empty, with two boxes.
        while (const auto cleaned = GuardCommandText(GuardOwner::MainWindow, edit,
                                                     QString::fromUtf8(c.command)))
            edit = *cleaned;
        EXPECT_EQ(edit, QString::fromUtf8(c.clean)) << c.text;
        EXPECT_EQ(boxes.boxes().size(), c.warnings) << c.text;
    }
}

TEST(CommandGuard, EachOwnerWordsTheFirstLineItsOwnWay)
{
    // The two owners' texts differ only in the blank before the comma of the first line.
    EXPECT_EQ(RecursiveCommandWarning(GuardOwner::MainWindow, QStringLiteral("$next$")),
              QStringLiteral("You've typed \"$next$\", but it's not allowed in this edit field,\r"
                             "this entry will create a recursive replacement !\r\r"
                             "This entry is about to be cleared !"));
    EXPECT_EQ(RecursiveCommandWarning(GuardOwner::HiddenCommandWindow, QStringLiteral("<!--title-->")),
              QStringLiteral("You've typed \"<!--title-->\", but it's not allowed in this edit field ,\r"
                             "this entry will create a recursive replacement !\r\r"
                             "This entry is about to be cleared !"));

    testsupport::ScriptedMessageBoxes boxes;
    QString text = QStringLiteral("x<!--comment-->");
    const QString command = QStringLiteral("<!--comment-->");
    // The return value is not needed here: only the wording of the single box is compared.
    RemoveRecursiveCommand(GuardOwner::HiddenCommandWindow, text, command);
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_EQ(boxes.texts().front(), RecursiveCommandWarning(GuardOwner::HiddenCommandWindow, command));
}
