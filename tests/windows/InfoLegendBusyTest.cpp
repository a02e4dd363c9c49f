// The info card, the symbol legend and the busy window.
#include "windows/LedAnimation.h"
#include "windows/TCreationWindow.h"
#include "windows/TQuickinfo.h"
#include "windows/Tinfofenster.h"
#include "windows/controls/TMoverLabel.h"
#include "windows/controls/TrectLabel.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>
#include <cstdlib>
#include <functional>
#include <memory>

using namespace windows;

namespace {

// Checks the card's texts and its frameless, stay-on-top flags; the size, the 400 ms blink timer
// and the transparent banner are checked once the card is shown.
TEST(Tinfofenster, CardShowsNameReleaseCloseAndBannerFrameless)
{
    Tinfofenster card;
    EXPECT_EQ(card.Label1->text(), QStringLiteral("Galvora V3.30"));
    EXPECT_EQ(card.Label11->text(), QStringLiteral("Release I"));
    EXPECT_EQ(card.MoverLabel1->text(), QStringLiteral("Close info"));
    EXPECT_EQ(card.rectLabel1->Caption(),
              QStringLiteral(" Now with full thumbnail support and integrated thumbnailer ! "));
    EXPECT_TRUE(card.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(card.windowFlags() & Qt::WindowStaysOnTopHint);
    card.show();
    EXPECT_EQ(card.size(), QSize(400, 465));
    EXPECT_EQ(card.Timer1->interval(), 400);
    EXPECT_TRUE(card.Timer1->isActive());
    EXPECT_TRUE(card.rectLabel1->Transparent());
}

// Timer1Timer is called directly: one tick flips the banner's transparency and a second tick
// restores it.
TEST(Tinfofenster, EachTickFlipsTheBannerBackground)
{
    Tinfofenster card;
    const bool before = card.rectLabel1->Transparent();
    card.Timer1Timer();
    EXPECT_NE(card.rectLabel1->Transparent(), before);
    card.Timer1Timer();
    EXPECT_EQ(card.rectLabel1->Transparent(), before);
}

// Leaving takes away only the underline; the caption stays bold.
TEST(Tinfofenster, HoverUnderlinesCloseInfoAndLeavingKeepsItBold)
{
    Tinfofenster card;
    card.MoverLabel1MouseEnter();
    EXPECT_TRUE(card.MoverLabel1->font().bold());
    EXPECT_TRUE(card.MoverLabel1->font().underline());
    card.MoverLabel1MouseLeave();
    EXPECT_TRUE(card.MoverLabel1->font().bold());
    EXPECT_FALSE(card.MoverLabel1->font().underline());
}

// Closing the card through its label hides it, but the blink timer keeps running.
TEST(Tinfofenster, CloseInfoHidesTheCardAndHidingKeepsTheBlinkTimer)
{
    Tinfofenster card;
    card.show();
    emit card.MoverLabel1->OnClick();
    EXPECT_FALSE(card.isVisible());
    EXPECT_TRUE(card.Timer1->isActive());
}

TEST(TQuickinfo, ListsTheEightSymbolsInOrderWithTheirTexts)
{
    TQuickinfo legend;
    EXPECT_EQ(legend.windowTitle(), QStringLiteral("Symbol quickinfo"));
    EXPECT_EQ(legend.size(), QSize(650, 291));
    const QStringList expected = {
        QStringLiteral("Select a directory with jpg pictures"),
        QStringLiteral("Select the directory level (Where to create the pages)"),
        QStringLiteral("Select a destination directory for the pictures (if you like to copy them "
                       "to an other directory)"),
        QStringLiteral("Copy all selected pictures to the destination directory (if you like to "
                       "copy them to an other directory)"),
        QStringLiteral("Select all pictures"),
        QStringLiteral("Unselect all pictures"),
        QStringLiteral("Load config datas"),
        QStringLiteral("Save config datas"),
    };
    // The pictures are listed in their top-to-bottom order, not by number. The first six are 32 by
    // 32 and the last two, the config symbols, are 32 by 14.
    QLabel* const images[] = {legend.Image4, legend.Image6, legend.Image3, legend.Image2,
                              legend.Image1, legend.Image5, legend.Image7, legend.Image8};
    legend.show();
    int previousTop = -1;
    for (int i = 0; i < 8; ++i) {
        QLabel* image = images[i];
        EXPECT_EQ(image->pixmap().size(), QSize(32, i < 6 ? 32 : 14)) << i;
        // Each picture must sit lower than the one before, which checks the order as well as the
        // texts.
        EXPECT_GT(image->y(), previousTop) << "top to bottom " << i;
        previousTop = image->y();
        // The text stands to the right of its picture, on the same line.
        const QList<QLabel*> labels = legend.findChildren<QLabel*>();
        bool found = false;
        for (const QLabel* label : labels) {
            if (label->text() == expected[i]) {
                found = true;
                const QRect text = label->geometry();
                const QRect symbol = image->geometry();
                EXPECT_GT(text.left(), symbol.right()) << i;
                EXPECT_TRUE(text.top() <= symbol.center().y() && symbol.center().y() <= text.bottom())
                    << i;
            }
        }
        EXPECT_TRUE(found) << expected[i].toStdString();
    }
}

TEST(TQuickinfo, IndicatorCopiesCarryTheirHints)
{
    TQuickinfo legend;
    EXPECT_EQ(legend.sortinglistindicator->Caption(), QStringLiteral(" Sortinglist found "));
    EXPECT_EQ(legend.sortinglistindicator->toolTip(),
              QStringLiteral("Sorting list found in actual directory"));
    EXPECT_EQ(legend.neededfilesindicator->Caption(),
              QStringLiteral(" Template contains needed files "));
    EXPECT_EQ(legend.neededfilesindicator->toolTip(),
              QStringLiteral("The selected template contains needed files"));
}

TEST(TQuickinfo, CloseEndsWithOneAndTheCloseBoxWithTwo)
{
    TQuickinfo legend;
    EXPECT_EQ(legend.Button1->text(), QStringLiteral("Close"));
    // The click is queued before exec and runs inside the dialog's own loop. Close ends it with 1,
    // and reject, as the close box does, ends it with 2.
    QTimer::singleShot(0, legend.Button1, &QPushButton::click);
    EXPECT_EQ(legend.exec(), 1);
    EXPECT_FALSE(legend.isVisible());
    QTimer::singleShot(0, &legend, &QDialog::reject);
    EXPECT_EQ(legend.exec(), 2);
}

TEST(TCreationWindow, SitsElliptic169By87AtTheTopCentre)
{
    TCreationWindow busy;
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    EXPECT_EQ(busy.size(), QSize(169, 87));
    // 169 / 2 is 84 in integer division, so on a 1920-wide screen the window's left edge is at
    // 876.
    EXPECT_EQ(busy.pos(), QPoint(screenWidth / 2 - 169 / 2, 0));
    EXPECT_EQ(busy.mask(), QRegion(0, 0, 169, 87, QRegion::Ellipse));
    EXPECT_TRUE(busy.windowFlags() & Qt::FramelessWindowHint);
    // The 10 ms timer exists but is not running after construction.
    EXPECT_EQ(busy.Timer1->interval(), 10);
    EXPECT_FALSE(busy.Timer1->isActive());
    EXPECT_EQ(busy.Label1->text(), QStringLiteral("THUMBNAIL"));
    EXPECT_EQ(busy.Label2->text(), QStringLiteral("C R E A T I O N"));
    EXPECT_EQ(busy.Label3->text(), QStringLiteral("IS"));
    EXPECT_EQ(busy.Label4->text(), QStringLiteral("R U N N I N G"));
}

// Frames start at 0..9. One step moves frame 0 to 1 and the column to 2, and after nine steps the
// column is 10. The tenth step leaves frame 9 at 9, turns its direction to -1 and wraps the column
// back to 1.
TEST(LedAnimationState, FirstTickMovesLampOneAndTenthTurnsLampTen)
{
    LedAnimationState state;
    EXPECT_EQ(state.LedFrame, (std::array<int, 10>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    state.step();
    EXPECT_EQ(state.LedFrame[0], 1);
    EXPECT_EQ(state.LedColumn, 2);
    for (int i = 0; i < 8; ++i)
        state.step();
    EXPECT_EQ(state.LedColumn, 10);
    state.step();
    EXPECT_EQ(state.LedFrame[9], 9);
    EXPECT_EQ(state.LedDirection[9], -1);
    EXPECT_EQ(state.LedColumn, 1);
}

// After 100 steps the frames are reversed, every direction is -1 and the column is 1. Another 100
// steps restore the initial state, so the animation repeats every 200 ticks.
TEST(LedAnimationState, HundredTicksReverseTheWaveAndTwoHundredRestoreIt)
{
    LedAnimationState state;
    for (int i = 0; i < 100; ++i)
        state.step();
    EXPECT_EQ(state.LedFrame, (std::array<int, 10>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(state.LedDirection, (std::array<int, 10>{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(state.LedColumn, 1);
    for (int i = 0; i < 100; ++i)
        state.step();
    EXPECT_EQ(state, LedAnimationState());
}

// Seven direct ticks are matched against seven steps of a fresh state. Show, hide and show again
// leave that state untouched, and one more tick matches one more step. Both lamp rows show the
// same 169 by 17 image.
TEST(TCreationWindow, LampsGoOnFromWhereTheyStoppedAfterHideAndShow)
{
    TCreationWindow busy;
    for (int i = 0; i < 7; ++i)
        busy.Timer1Timer();
    LedAnimationState expected;
    for (int i = 0; i < 7; ++i)
        expected.step();
    busy.show();
    busy.hide();
    busy.show();
    EXPECT_EQ(busy.LedState, expected);
    busy.Timer1Timer();
    expected.step();
    EXPECT_EQ(busy.LedState, expected);
    EXPECT_EQ(busy.Image1->pixmap().size(), QSize(169, 17));
    EXPECT_EQ(busy.Image2->pixmap().toImage(), busy.Image1->pixmap().toImage());
}

}  // namespace

namespace {
// The info card and the legend stand in the middle of the screen whenever they are shown.
struct CentredCase {
    // Test name, and a factory that builds a fresh window for each run.
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
};

// Prints the case name in gtest output.
void PrintTo(const CentredCase& c, std::ostream* os) { *os << c.name; }

class CentredWindow : public testing::TestWithParam<CentredCase> {};

TEST_P(CentredWindow, StandsInTheMiddleOfTheScreenWhenShown)
{
    const std::unique_ptr<QWidget> window = GetParam().make();
    // The window is moved away first, so the test fails unless showing it places it in the middle
    // again.
    window->move(3, 7);  // wherever it was left
    window->show();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint offset = window->frameGeometry().center() - screen.center();
    // Within the frame a window system draws around it, which may come after the window is placed.
    const int frame = window->frameGeometry().width() - window->width() + 1;
    EXPECT_LE(std::abs(offset.x()), frame) << offset.x();
    EXPECT_LE(std::abs(offset.y()), frame) << offset.y();
    window->hide();
}

// The last argument names each instantiated test after its case.
INSTANTIATE_TEST_SUITE_P(
    Windows, CentredWindow,
    testing::Values(CentredCase{"info_card", [] { return std::make_unique<Tinfofenster>(); }},
                    CentredCase{"legend", [] { return std::make_unique<TQuickinfo>(); }}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace
