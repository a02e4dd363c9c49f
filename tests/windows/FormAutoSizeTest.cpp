// The auto-size component: the first show restores the design client height, once.
#include "windows/controls/TFormAutoSize.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace controls;

namespace {

// A window with a show handler of its own that counts its calls and records the height it saw.
class CountingWindow : public QWidget {
public:
    // Counts every showEvent that reaches this window, including those after the auto-size
    // component is disarmed.
    int shows = 0;
    // Stays -1 until the first show, so 393 here proves the resize happened before this handler
    // ran.
    int heightAtShow = -1;

protected:
    void showEvent(QShowEvent* event) override
    {
        // The base handler runs first so the window is shown normally before the counters change.
        QWidget::showEvent(event);
        ++shows;
        heightAtShow = height();
    }
};

TEST(TFormAutoSize, FirstShowRestoresTheDesignHeightBeforeTheWindowsOwnHandler)
{
    CountingWindow window;
    window.resize(300, 200);
    // The design client height is 393 and the component is armed. After the first show Active()
    // reports false, so it resizes only once.
    auto* autoSize = new TFormAutoSize(&window, 393, true);
    window.show();
    EXPECT_EQ(window.height(), 393);
    EXPECT_EQ(window.heightAtShow, 393);
    EXPECT_EQ(window.shows, 1);
    EXPECT_FALSE(autoSize->Active());
}

TEST(TFormAutoSize, LaterShowsKeepTheUsersHeightAndStillRunTheWindowsHandler)
{
    CountingWindow window;
    new TFormAutoSize(&window, 393, true);
    window.show();
    window.hide();
    // The user's height set between shows must survive the second show.
    window.resize(300, 250);
    window.show();
    EXPECT_EQ(window.height(), 250);
    EXPECT_EQ(window.shows, 2);
}

TEST(TFormAutoSize, InactiveComponentLeavesTheHeightAlone)
{
    CountingWindow window;
    window.resize(650, 120);
    // Unarmed, the component leaves the height at 120 and still lets the window's handler run.
    new TFormAutoSize(&window, 291, false);
    window.show();
    EXPECT_EQ(window.height(), 120);
    EXPECT_EQ(window.shows, 1);
}

TEST(TFormAutoSize, EqualHeightIsNotResizedButDisarms)
{
    CountingWindow window;
    window.resize(169, 87);
    // When the height already equals the design height no resize is made, but the component
    // disarms all the same.
    auto* autoSize = new TFormAutoSize(&window, 87, true);
    window.show();
    EXPECT_EQ(window.height(), 87);
    EXPECT_FALSE(autoSize->Active());
}

TEST(TFormAutoSize, ClientWidgetDecidesTheClientHeight)
{
    QWidget window;
    auto* client = new QWidget(&window);
    window.resize(400, 300);
    client->setGeometry(0, 20, 400, 280);  // 20 pixels of the window are not client
    // With a client widget, the frame is the window height minus the client height, 300 - 280 =
    // 20. The new height is therefore 494 + 20 = 514.
    new TFormAutoSize(&window, 494, true, client);
    window.show();
    EXPECT_EQ(window.height(), 300 + (494 - 280));
}

TEST(TFormAutoSize, ClientAndAllowAutoSizeExcludeEachOther)
{
    QWidget window;
    // A component built unarmed starts with ClientAutoSize true.
    TFormAutoSize autoSize(&window, 100, false);
    ASSERT_TRUE(autoSize.ClientAutoSize());
    // Setting one flag true clears the other; setting one false changes nothing else.
    autoSize.setAllowAutoSize(true);
    EXPECT_TRUE(autoSize.AllowAutoSize());
    EXPECT_FALSE(autoSize.ClientAutoSize());
    autoSize.setClientAutoSize(true);
    EXPECT_TRUE(autoSize.ClientAutoSize());
    EXPECT_FALSE(autoSize.AllowAutoSize());
    autoSize.setAllowAutoSize(false);  // False leaves the other one as it is
    EXPECT_TRUE(autoSize.ClientAutoSize());
    autoSize.setClientAutoSize(false);
    EXPECT_FALSE(autoSize.ClientAutoSize());
    EXPECT_FALSE(autoSize.AllowAutoSize());
}

// One scaling scenario: the form's geometry, the screen size and pixels per inch, the design-time
// size, whether pixels per inch are checked, and the geometry expected.
struct ScaleCase {
    const char* name;
    FormGeometry form;
    int screenWidth, screenHeight, ppi;
    TDesignTimeSize design;
    bool checkPpi;
    FormGeometry expected;
    // Lets googletest print the case by its name in failure messages.
    friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }
};

class ScaleToScreen : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleToScreen, ScalesClientToTheScreenAndKeepsTheFrame)
{
    const ScaleCase& c = GetParam();
    // scaledToScreen is a pure function of its arguments, so each case needs no window.
    EXPECT_EQ(scaledToScreen(c.form, c.screenWidth, c.screenHeight, c.ppi, c.design, c.checkPpi),
              c.expected);
}

// Fields run width, height, client width, client height. The frame is 520 - 494 = 26, and every
// scaled case keeps it: 385 + 26 = 411 and 650 - 26 = 624.
constexpr FormGeometry kMain{710, 520, 710, 494};  // 26 pixels of menu bar

// The name generator turns each case's name into the test's name, such as
// Cases/ScaleToScreen.SmallerScreen/…
INSTANTIATE_TEST_SUITE_P(
    Cases, ScaleToScreen,
    ::testing::Values(
        ScaleCase{"DesignScreenChangesNothing", kMain, 1024, 768, 96, {1024, 768, 494, 96}, true, kMain},
        // 494 * 600 div 768 = 385, 710 * 800 div 1024 = 554; the frame stays.
        ScaleCase{"SmallerScreen", kMain, 800, 600, 96, {1024, 768, 494, 96}, true, {554, 411, 554, 385}},
        // 520 * 120 div 96 = 650, 710 * 120 div 96 = 887.
        ScaleCase{"MorePixelsPerInch", kMain, 1024, 768, 120, {1024, 768, 494, 96}, true, {887, 650, 887, 624}},
        ScaleCase{"PixelsPerInchNotChecked", kMain, 1024, 768, 120, {1024, 768, 494, 96}, false, kMain},
        // A design size of zero would divide by zero: that step is skipped.
        ScaleCase{"ZeroDesignScreen", kMain, 800, 600, 96, {0, 0, 494, 96}, true, kMain},
        ScaleCase{"ZeroDesignPixelsPerInch", kMain, 1024, 768, 120, {1024, 768, 494, 0}, true, kMain}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
