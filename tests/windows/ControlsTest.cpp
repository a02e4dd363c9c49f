// The custom controls: LED lamps, framed labels, hyperlink and hover labels.
#include "platform/ProgramDir.h"
#include "platform/Shell.h"
#include "support/TempTree.h"
#include "windows/controls/ColorRef.h"
#include "windows/controls/TMoverLabel.h"
#include "windows/controls/TMyLed.h"
#include "windows/controls/TURLLabel.h"
#include "windows/controls/TrectLabel.h"
#include "SignalCount.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

using namespace controls;

namespace {

QRect lampRect(const QLabel* lamp)
{
    // QWidget::geometry() is relative to the parent, so this is each lamp's place inside the LED.
    return lamp->geometry();
}

struct LampCase {
    const char* name;
    int width, height, border;
    TAusrichtung align;
    // The expected rectangles of the green and red lamp. For example, horizontal at 44x16 with
    // border 1 puts the lamps side by side at x 2 and 24, each 20x10. Vertical stacks them at y 3
    // and 11, each 38x6.
    QRect gruen, rot;
    friend void PrintTo(const LampCase& c, std::ostream* os) { *os << c.name; }
};

class LedArrangement : public ::testing::TestWithParam<LampCase> {};

TEST_P(LedArrangement, PlacesBothLampsByAlignmentAndBorder)
{
    const LampCase& c = GetParam();
    TMyLed led;
    // The border is set before the size and the alignment, so the final arrangement must reflect
    // all three.
    led.setBorderWidth(c.border);
    led.resize(c.width, c.height);
    led.setLedAlign(c.align);
    EXPECT_EQ(lampRect(led.gruen()), c.gruen);
    EXPECT_EQ(lampRect(led.rot()), c.rot);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LedArrangement,
    ::testing::Values(
        LampCase{"SortingListHorizontal", 44, 16, 1, TAusrichtung::horizontal, {2, 3, 20, 10}, {24, 3, 20, 10}},
        LampCase{"SortingListVertical", 44, 16, 1, TAusrichtung::vertical, {2, 3, 38, 6}, {2, 11, 38, 6}},
        LampCase{"SortingListLeftToRight", 44, 16, 1, TAusrichtung::lefttoright, {2, 3, 20, 6}, {24, 7, 20, 6}},
        LampCase{"SortingListRightToLeft", 44, 16, 1, TAusrichtung::righttoleft, {2, 7, 20, 6}, {24, 3, 20, 6}},
        LampCase{"ConstructorSize", 40, 20, 3, TAusrichtung::horizontal, {4, 5, 14, 10}, {22, 5, 14, 10}},
        // Too small for its border: the lamps shrink to nothing instead of negative sizes.
        LampCase{"TooSmallForBorder", 10, 8, 3, TAusrichtung::horizontal, {4, 5, 0, 0}, {8, 5, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TMyLed, ConstructorGivesFortyByTwentyGreenOnRedOff)
{
    TMyLed led;
    // Defaults: 40x20, border 3, switched on, green as the on colour and red as the off colour.
    EXPECT_EQ(led.size(), QSize(40, 20));
    EXPECT_EQ(led.BorderWidth(), 3);
    EXPECT_TRUE(led.OnOff());
    EXPECT_EQ(led.OnColor(), clGreen);
    EXPECT_EQ(led.OffColor(), clRed);
}

TEST(TMyLed, ResizeArrangesTheLampsAgain)
{
    TMyLed led;
    led.show();  // a hidden widget gets its resize only when shown
    led.setBorderWidth(1);
    led.resize(44, 16);
    // The same rectangle as the horizontal row of the table, so an LED that has not been aligned
    // still arranges its lamps horizontally.
    EXPECT_EQ(lampRect(led.rot()), QRect(24, 3, 20, 10));
}

TEST(TMyLed, ExactlyOneLampShowsInItsOwnColour)
{
    TMyLed led;
    led.setOnOff(false);
    EXPECT_TRUE(led.gruen()->isHidden());
    EXPECT_FALSE(led.rot()->isHidden());
    // Colour constants go through bgrToQColor before being compared with palette colours.
    EXPECT_EQ(led.rot()->palette().color(QPalette::Window), bgrToQColor(clRed));
    led.setOnOff(true);
    EXPECT_FALSE(led.gruen()->isHidden());
    EXPECT_TRUE(led.rot()->isHidden());
    EXPECT_EQ(led.gruen()->palette().color(QPalette::Window), bgrToQColor(clGreen));
}

TEST(TMyLed, OnColourChangedWhileOffShowsOnlyWhenSwitchedOn)
{
    TMyLed led;
    led.setOnOff(false);
    // The new on colour lands on the hidden green lamp. Red keeps its colour, and yellow appears
    // once the LED is switched on.
    led.setOnColor(clYellow);
    EXPECT_TRUE(led.gruen()->isHidden());
    EXPECT_EQ(led.rot()->palette().color(QPalette::Window), bgrToQColor(clRed));
    led.setOnOff(true);
    EXPECT_EQ(led.gruen()->palette().color(QPalette::Window), bgrToQColor(clYellow));
}

struct CaptionCase {
    const char* name;
    bool blankAdd;
    const char* caption;
    const char* shown;
    friend void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }
};

class RectLabelCaption : public ::testing::TestWithParam<CaptionCase> {};

// With blankAdd the caption ends with exactly one blank at each end. "" becomes two blanks, and "
// " stays one blank, counting for both ends. With blankAdd off the text is kept unchanged.
TEST_P(RectLabelCaption, KeepsOneBlankAtEachEndOnlyWithBlankAdd)
{
    const CaptionCase& c = GetParam();
    TrectLabel label;
    label.setBlankAdd(c.blankAdd);
    label.setCaption(QString::fromLatin1(c.caption));
    EXPECT_EQ(label.Caption(), QString::fromLatin1(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectLabelCaption,
    ::testing::Values(CaptionCase{"BareWord", true, "Use", " Use "},
                      CaptionCase{"AlreadyBlanked", true, " Use ", " Use "},
                      CaptionCase{"LeadingBlankOnly", true, " Use", " Use "},
                      CaptionCase{"Empty", true, "", "  "},
                      CaptionCase{"SingleBlank", true, " ", " "},
                      CaptionCase{"BlankAddOff", false, "Use", "Use"},
                      CaptionCase{"BlankAddOffEmpty", false, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrectLabel, SwitchingBlankAddOnNormalisesTheCaption)
{
    TrectLabel label;
    label.setBlankAdd(false);
    label.setCaption(QStringLiteral("Found"));
    // Turning BlankAdd on pads the caption that was set while it was off.
    label.setBlankAdd(true);
    EXPECT_EQ(label.Caption(), QStringLiteral(" Found "));
}

TEST(TrectLabel, ConstructorLeavesBothColoursBlackAndTextTenPointBlack)
{
    TrectLabel label;
    EXPECT_EQ(label.RectColor(), clBlack);
    EXPECT_EQ(label.RectColorBold(), clBlack);
    EXPECT_TRUE(label.BlankAdd());
    EXPECT_EQ(label.font().pointSize(), 10);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(Qt::black));
}

class PaintCounter : public QObject {
public:
    int paints = 0;
    // Counts paint events and returns false, so the label still paints normally.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

TEST(TrectLabel, ColourSetterRepaintsOnlyForANewValue)
{
    TrectLabel label;
    label.resize(60, 20);
    PaintCounter counter;
    label.installEventFilter(&counter);
    label.show();
    // Waits up to 50 event rounds for the first exposure paint, so later counts start from zero.
    for (int i = 0; i < 50 && counter.paints == 0; ++i)
        QCoreApplication::processEvents();  // the first paint when the window is exposed
    ASSERT_GT(counter.paints, 0);
    counter.paints = 0;
    label.setRectColor(clBlack);
    label.setRectColorBold(clBlack);
    // Setting the colours they already had must not paint.
    EXPECT_EQ(counter.paints, 0);
    label.setRectColor(clYellow);
    // No events are processed between the setter and the check, so a new colour must repaint at
    // once rather than schedule an update.
    EXPECT_EQ(counter.paints, 1);
    label.setRectColorBold(clBlue);
    EXPECT_EQ(counter.paints, 2);
}

TEST(TrectLabel, PaintsFrameAndBarsInTheirColumns)
{
    TrectLabel label;
    label.resize(10, 6);
    label.setCaption(QString());
    label.setColor(clWhite);
    label.setRectColor(clYellow);
    label.setRectColorBold(clBlue);
    QImage image(10, 6, QImage::Format_RGB32);
    image.fill(Qt::white);
    // On a 10x6 label, rows 0 and 5 are frame colour. Each side has a frame column, then a bold
    // bar, then a frame column (0,1,2 and 9,8,7), and column 4 keeps the white background.
    label.render(&image);
    const QColor rect = bgrToQColor(clYellow);
    const QColor bold = bgrToQColor(clBlue);
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(image.pixelColor(x, 0), rect) << "top x=" << x;
        EXPECT_EQ(image.pixelColor(x, 5), rect) << "bottom x=" << x;
    }
    for (int y = 1; y <= 4; ++y) {
        EXPECT_EQ(image.pixelColor(0, y), rect) << y;
        EXPECT_EQ(image.pixelColor(9, y), rect) << y;
        EXPECT_EQ(image.pixelColor(1, y), bold) << y;
        EXPECT_EQ(image.pixelColor(8, y), bold) << y;
        EXPECT_EQ(image.pixelColor(2, y), rect) << y;
        EXPECT_EQ(image.pixelColor(7, y), rect) << y;
        EXPECT_EQ(image.pixelColor(4, y), QColor(Qt::white)) << "inside stays background " << y;
    }
}

// On narrow labels the bars meet; the inner bars are drawn after the outer ones.
struct NarrowFrameCase {
    const char* name;
    int width;
    // One character per pixel column; the string length must equal width.
    const char* columns;  // colour of each column between the top and bottom lines: R frame, B bold
    friend void PrintTo(const NarrowFrameCase& c, std::ostream* os) { *os << c.name; }
};

class RectLabelNarrowFrame : public ::testing::TestWithParam<NarrowFrameCase> {};

TEST_P(RectLabelNarrowFrame, InnerBarsWinWhereTheyMeetTheOuterOnes)
{
    const NarrowFrameCase& c = GetParam();
    TrectLabel label;
    label.resize(c.width, 6);
    label.setCaption(QString());
    label.setRectColor(clYellow);
    label.setRectColorBold(clBlue);
    QImage image(c.width, 6, QImage::Format_RGB32);
    // The image is not filled, so every checked pixel must come from the label's own painting.
    label.render(&image);
    for (int x = 0; x < c.width; ++x) {
        const QColor expected = bgrToQColor(c.columns[x] == 'B' ? clBlue : clYellow);
        for (int y = 1; y <= 4; ++y)
            EXPECT_EQ(image.pixelColor(x, y), expected) << "x=" << x << " y=" << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RectLabelNarrowFrame,
                         ::testing::Values(NarrowFrameCase{"Three", 3, "RBR"},
                                           NarrowFrameCase{"Four", 4, "RRRR"},
                                           NarrowFrameCase{"Five", 5, "RBRBR"}));

TEST(TURLLabel, EmptyCaptionShowsTheAddressAndFollowsIt)
{
    TURLLabel link;
    link.setUrl(QStringLiteral("https://a.example.org/"));
    EXPECT_EQ(link.Caption(), QStringLiteral("https://a.example.org/"));
    link.setUrl(QStringLiteral("https://b.example.org/"));
    EXPECT_EQ(link.Caption(), QStringLiteral("https://b.example.org/"));
    // An empty caption falls back to the address again.
    link.setCaption(QString());
    EXPECT_EQ(link.Caption(), QStringLiteral("https://b.example.org/"));
}

TEST(TURLLabel, CaptionOfItsOwnStaysWhenTheAddressChanges)
{
    TURLLabel link;
    link.setUrl(QStringLiteral("https://a.example.org/"));
    link.setCaption(QStringLiteral("Our site"));
    link.setUrl(QStringLiteral("https://b.example.org/"));
    EXPECT_EQ(link.Caption(), QStringLiteral("Our site"));
    EXPECT_EQ(link.url(), QStringLiteral("https://b.example.org/"));
}

TEST(TURLLabel, ProgdirIsTheProgramDirectoryWhateverIsAssigned)
{
    testsupport::TempTree tree;
    platform::setProgramDir(tree.path(QStringLiteral("prog")));
    TURLLabel link;
    link.setProgdir(QStringLiteral("/elsewhere/"));
    // The assigned value is ignored; Progdir is the program directory with a trailing slash.
    EXPECT_EQ(link.Progdir(), tree.path(QStringLiteral("prog/")));
    // Cleared again so later tests do not inherit the temp directory.
    platform::setProgramDir(QString());
}

class RecordedShell {
public:
    RecordedShell()
    {
        // Replaces the shell handler for its lifetime and records every request. The destructor
        // restores the previous handler.
        previous_ = platform::setShellHandler([this](const platform::ShellRequest& request) {
            requests.append(request);
            // Every request gets a failure result, so the tests show that a failed shell call
            // still leaves the click counted.
            return platform::ShellResult{platform::SE_ERR_NOASSOC, 0};  // answered with a failure
        });
    }
    ~RecordedShell() { platform::setShellHandler(std::move(previous_)); }
    QList<platform::ShellRequest> requests;

private:
    platform::ShellHandler previous_;
};

TEST(TURLLabel, ClickOpensProgramDirectoryPlusFilenameWithUseprogdir)
{
    testsupport::TempTree tree;
    platform::setProgramDir(tree.path());
    tree.write(QStringLiteral("document/readme.html"), "<p>x</p>");
    RecordedShell shell;
    TURLLabel link;
    link.setUseprogdir(true);
    link.setFilename(QStringLiteral("document/readme.html"));
    auto clicked = countSignal(&link, &TURLLabel::OnClick);
    link.Click();
    ASSERT_EQ(shell.requests.size(), 1);
    EXPECT_EQ(shell.requests[0].verb, QStringLiteral("open"));
    // With Useprogdir the relative filename is joined onto the program directory and opened with
    // verb "open" and SW_SHOWNORMAL.
    EXPECT_EQ(shell.requests[0].file, tree.path(QStringLiteral("document/readme.html")));
    EXPECT_EQ(shell.requests[0].show, int(platform::SW_SHOWNORMAL));
    EXPECT_EQ(*clicked, 1);
    platform::setProgramDir(QString());
}

TEST(TURLLabel, ClickHandsAddressesOnAndReportsNoFailure)
{
    RecordedShell shell;
    TURLLabel link;
    auto clicked = countSignal(&link, &TURLLabel::OnClick);
    for (const char* address : {"mailto:galvora@example.org", "https://www.example.org/"}) {
        link.setFilename(QString::fromLatin1(address));
        link.Click();
    }
    ASSERT_EQ(shell.requests.size(), 2);
    // Mail and web addresses are passed to the shell unchanged, one request per click.
    EXPECT_EQ(shell.requests[0].file, QStringLiteral("mailto:galvora@example.org"));
    EXPECT_EQ(shell.requests[1].file, QStringLiteral("https://www.example.org/"));
    EXPECT_EQ(*clicked, 2);
}

TEST(TURLLabel, ClickNeverStartsALocalProgram)
{
    testsupport::TempTree tree;
    const QString program = tree.write(QStringLiteral("tool.sh"), "#!/bin/sh\ntouch ran\n");
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    RecordedShell shell;
    TURLLabel link;
    auto clicked = countSignal(&link, &TURLLabel::OnClick);
    link.setFilename(program);
    link.Click();
    // The executable file gets no shell request at all, yet OnClick is still emitted once.
    EXPECT_TRUE(shell.requests.isEmpty());
    EXPECT_EQ(*clicked, 1);  // the click itself still happens
}

TEST(TURLLabel, HoverShowsFlashAndLeavingRestoresTheColourBefore)
{
    TURLLabel link;
    link.setColor(clBlack);
    link.setFlash(clNavy);
    auto entered = countSignal(&link, &TURLLabel::OnEnter);
    auto left = countSignal(&link, &TURLLabel::OnExit);
    // Entering switches Color to the flash colour, and leaving restores black. Each of the two
    // signals fires once.
    link.MouseEnter();
    EXPECT_EQ(link.Color(), clNavy);
    link.MouseLeave();
    EXPECT_EQ(link.Color(), clBlack);
    EXPECT_EQ(*entered, 1);
    EXPECT_EQ(*left, 1);
}

TEST(TMoverLabel, ReportsPointerEnteringAndLeaving)
{
    TMoverLabel label;
    auto entered = countSignal(&label, &TMoverLabel::OnMouseEnter);
    auto left = countSignal(&label, &TMoverLabel::OnMouseLeave);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QEvent leave(QEvent::Leave);
    // The events are sent straight to the label, so no real pointer is needed. Enter and Leave
    // must each raise their own signal exactly once.
    QCoreApplication::sendEvent(&label, &enter);
    QCoreApplication::sendEvent(&label, &leave);
    EXPECT_EQ(*entered, 1);
    EXPECT_EQ(*left, 1);
}

}  // namespace
