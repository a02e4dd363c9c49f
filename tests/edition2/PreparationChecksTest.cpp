// Both programs' runs go through one list of preparation checks in one order, each refusing with
// its own text. Row k breaks its own input and every input of the rows after it, so a run must
// refuse with the first of these checks it has: a check moved in either program's list, or one
// program's text given to the other, shows as another box.
#include "edition2/run/RunTexts2.h"
#include "generator/RunMessages.h"
#include "support/CaseName.h"
#include "support/LastItem.h"
#include "tests/edition2/Run2Fixture.h"

#include <gtest/gtest.h>

namespace {

namespace v3 = generator::messages;
namespace v2 = edition2::messages;
using testsupport::Run2Fixture;

// What both runs are given; every row changes some of it.
struct Inputs {
    QString templateAt = QStringLiteral("layouts/t.html");  // "" for none chosen
    QStringList selectedLines{QStringLiteral("$PIC$")};      // when it was selected (version 3 scans it then)
    QStringList clickLines{QStringLiteral("$PIC$")};         // at the click
    options::GalleryOptions options;
    QStringList ticked{QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")};
    bool driveRoot = false;
    int confirmation = platform::IDOK;
};

struct CheckRow {
    const char* name;
    std::function<void(Inputs&)> breakInput;
    // The refusal of each program, given the picture directory; "" where the program has no such check.
    std::function<QString(const QString& pics)> version3;
    std::function<QString(const QString& pics)> version2;
};

QString none(const QString&)
{
    return QString();
}

// A refusal whose text does not name the picture directory.
std::function<QString(const QString&)> text(const QString& fixed)
{
    return [fixed](const QString&) { return fixed; };
}

// The first page's own name switched on, with this name.
std::function<void(Inputs&)> firstPageName(const QString& name)
{
    return [name](Inputs& in) {
        in.options.Main.usedifferentfirst = true;
        in.options.Additional.FirstPageFileName = name;
    };
}

// Thumbnails to be made, into this directory.
std::function<void(Inputs&)> thumbnailsInto(const QString& dir)
{
    return [dir](Inputs& in) {
        in.options.Main.createthumbnails = true;
        in.options.Thumbnailer.ThumbnailDirName = dir;
    };
}

// Version 3's list, in its order; version 2's is the same list without the rows it has no text for.
const std::vector<CheckRow>& checkList()
{
    static const std::vector<CheckRow> rows = {
        {"no template", [](Inputs& in) { in.templateAt.clear(); }, text(v3::kNoTemplate), text(v3::kNoTemplate)},
        {"no page name", [](Inputs& in) { in.options.Additional.PageFileName.clear(); }, text(v3::kNoPageName),
         text(v2::kNoPageName)},
        {"page name leading out", [](Inputs& in) { in.options.Additional.PageFileName = "../p"; },
         text(v3::badPageName("page name", "../p")), text(v3::badPageName("page name", "../p"))},
        {"no first page name", firstPageName(""), text(v3::kNoFirstPageName), none},
        {"first page name leading out", firstPageName(".."), text(v3::badPageName("first page name", "..")), none},
        {"no picture command when selected", [](Inputs& in) { in.selectedLines = {"$COUNT$"}; },
         text(v3::kNoPicCommand), none},
        {"no command at the click", [](Inputs& in) { in.clickLines = {"nothing"}; }, text(v3::kNoCommands),
         text(v3::kNoCommands)},
        {"no picture ticked", [](Inputs& in) { in.ticked.clear(); }, text(v3::kNoSortingList),
         text(v2::kNoPictures)},
        {"drive root", [](Inputs& in) { in.driveRoot = true; }, text(v3::rootDirectory("/")),
         text(v3::rootDirectory("/"))},
        {"thumbnails without a directory", thumbnailsInto(""), text(v3::kNoThumbnailDir), none},
        {"thumbnail directory leading out", thumbnailsInto("../x"), text(v3::badThumbnailDirName("../x")), none},
        {"destination not confirmed", [](Inputs& in) { in.confirmation = platform::IDCANCEL; },
         v3::confirmDestination, v3::confirmDestination},
        {"first page name taken", firstPageName("PAGE0003"), text(v3::firstPageNameTaken("PAGE0003.html")), none},
        {"a page over the template", [](Inputs& in) { in.templateAt = "gallery/pics/page0002.html"; },
         [](const QString& pics) { return v3::pageWouldOverwriteTemplate(pics + "page0002.html"); },
         [](const QString& pics) { return v3::pageWouldOverwriteTemplate(pics + "page0002.html"); }},
    };
    return rows;
}

// The inputs of row k: its own fault and those of every later row, the earlier winning where
// two change the same input.
Inputs inputsOfRow(size_t k)
{
    Inputs in;
    for (size_t j = checkList().size(); j-- > k;)
        checkList()[j].breakInput(in);
    return in;
}

// The refusal a program owes at row k: the first check from k on that it has.
QString expectedRefusal(size_t k, const QString& pics, bool version2)
{
    for (size_t j = k; j < checkList().size(); ++j) {
        const CheckRow& row = checkList()[j];
        const QString text = version2 ? row.version2(pics) : row.version3(pics);
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

// Writes the template of `in` as it was selected ("" for none) and gives the host its pictures.
void placeTemplate(Run2Fixture& f, const Inputs& in)
{
    f.host.templatePath = in.templateAt.isEmpty() ? QString() : f.tree.writeLines(in.templateAt, in.selectedLines);
    f.host.pictureDir = in.driveRoot ? QStringLiteral("/") : f.pics.chopped(1);
    f.host.ticked = in.ticked;
}

void atTheClick(Run2Fixture& f, const Inputs& in)
{
    if (!in.templateAt.isEmpty())
        f.tree.writeLines(in.templateAt, in.clickLines);
    f.boxes.answer({in.confirmation});
}

// What a refused run must have left: its box last, the window unlocked, no page of its own.
void expectRefused(Run2Fixture& f, const QStringList& steps, const QStringList& pagesBefore,
                   const QString& expected)
{
    EXPECT_EQ(testsupport::lastOf(f.boxes.texts()), expected);
    EXPECT_GE(steps.lastIndexOf("unlock"), steps.lastIndexOf("lock"));
    EXPECT_EQ(f.writtenPages(), pagesBefore);
}

// A row of the list by its place, named after it.
struct RowAt {
    const char* name;
    size_t index;
};

void PrintTo(const RowAt& row, std::ostream* os)
{
    *os << row.name;
}

std::vector<RowAt> rowsAt()
{
    std::vector<RowAt> rows;
    for (size_t k = 0; k < checkList().size(); ++k)
        rows.push_back({checkList()[k].name, k});
    return rows;
}

class PreparationChecks : public ::testing::TestWithParam<RowAt> {};

}  // namespace

TEST_P(PreparationChecks, Version3RefusesAtTheFirstBrokenCheckWithItsOwnText)
{
    const Inputs in = inputsOfRow(GetParam().index);
    Run2Fixture f;
    placeTemplate(f, in);
    testsupport::Version3Beside three(f);  // selects the template as it is now
    three.host.options = in.options;
    atTheClick(f, in);
    const QStringList before = f.writtenPages();
    three.run.Button3Click();
    expectRefused(f, three.host.steps, before, expectedRefusal(GetParam().index, f.pics, false));
}

TEST_P(PreparationChecks, Version2RefusesAtTheFirstBrokenCheckWithItsOwnText)
{
    const Inputs in = inputsOfRow(GetParam().index);
    Run2Fixture f;
    placeTemplate(f, in);
    f.host.options = in.options;
    atTheClick(f, in);
    const QStringList before = f.writtenPages();
    f.run.Button3Click();
    expectRefused(f, f.host.steps, before, expectedRefusal(GetParam().index, f.pics, true));
}

INSTANTIATE_TEST_SUITE_P(Rows, PreparationChecks, ::testing::ValuesIn(rowsAt()), testsupport::CaseName());
