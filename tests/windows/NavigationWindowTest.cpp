// The navigation-bar options window: defaults, the link-count stepper and its label, loaded
// values, and its two ways out.
#include "windows/Tnavigationsleistewindow.h"
#include "windows/controls/TRadioGroup.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <gtest/gtest.h>

using windows::Tnavigationsleistewindow;

namespace {

// Checks the navigation-bar options window on its own, with no main window. It covers the defaults
// and size, the link-count stepper that moves ScrollBar1 by two within 1 to 15 and rewrites
// Label21, loading options one key at a time or all at once, and closing by button or by close
// box. In the cases shown, the label reads two more than the stepper's value after a change, and
// it is left alone when a step or a loaded value changes nothing.
TEST(NavigationWindow, StartsWithTheDefaults)
{
    Tnavigationsleistewindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Options for $navigate$, $apage$, $npage$ and $ppage$"));
    EXPECT_EQ(window.size(), QSize(560, 395));
    EXPECT_EQ(window.navigationOptions(), options::TNavigationOptions{});
    EXPECT_EQ(window.nav_edit_first->text(), QStringLiteral("|<"));
    EXPECT_EQ(window.nav_edit_linkseparator->text(), QStringLiteral("-|-"));
    EXPECT_EQ(window.RadioGroup1->ItemIndex(), 6);
    EXPECT_EQ(window.ScrollBar1->value(), 14);
    EXPECT_EQ(window.Label21->text(), QStringLiteral("max .15 links"));
    window.show();
    // ScrollBar1 holds the link count but stays hidden; the spin-button handlers below change it.
    EXPECT_FALSE(window.ScrollBar1->isVisible());
}

struct StepCase {
    int from;
    bool up;
    int to;
    const char* label;  // "" = the label is not touched
};

TEST(NavigationWindow, StepsTheLinkCountByTwoWithinOneToFifteen)
{
    // Worked steps: 14 down gives 12 and the label 14. 14 up is clamped to 15 and reads 17. 2 down
    // is clamped to 1. At 15 going up, or at 1 going down, nothing changes and the label keeps its
    // text.
    const StepCase cases[] = {
        {14, false, 12, "max. 14 links"}, {14, true, 15, "max. 17 links"}, {15, true, 15, ""},
        {2, false, 1, "max. 3 links"},    {1, true, 3, "max. 5 links"},    {15, false, 13, "max. 15 links"},
        {1, false, 1, ""},
    };
    for (const StepCase& c : cases) {
        Tnavigationsleistewindow window;
        window.ScrollBar1->setValue(c.from);
        // A marker text, so a label that the step did not touch can be told apart.
        window.Label21->setText(QStringLiteral("untouched"));
        if (c.up)
            window.SpinButton1UpClick();
        else
            window.SpinButton1DownClick();
        EXPECT_EQ(window.ScrollBar1->value(), c.to) << c.from << (c.up ? " up" : " down");
        EXPECT_EQ(window.Label21->text(),
                  *c.label ? QString::fromLatin1(c.label) : QStringLiteral("untouched"))
            << c.from << (c.up ? " up" : " down");
    }
}

TEST(NavigationWindow, ALoadedLinkCountRewritesTheLabelOnlyWhenItChanges)
{
    Tnavigationsleistewindow window;
    options::TNavigationOptions read;
    window.takeOption(QLatin1String("NLIN"), read);  // 14, as it is
    EXPECT_EQ(window.Label21->text(), QStringLiteral("max .15 links"));
    // 12 is a change, so the label is rewritten as 12 plus two.
    read.LinkCount = 12;
    window.takeOption(QLatin1String("NLIN"), read);
    EXPECT_EQ(window.Label21->text(), QStringLiteral("max. 14 links"));
    // 40 is clamped to the scroll bar's top of 15, and the label follows the clamped value.
    read.LinkCount = 40;
    window.takeOption(QLatin1String("NLIN"), read);
    EXPECT_EQ(window.ScrollBar1->value(), 15);
    EXPECT_EQ(window.Label21->text(), QStringLiteral("max. 17 links"));
}

TEST(NavigationWindow, EveryValueTravelsBothWays)
{
    Tnavigationsleistewindow window;
    options::TNavigationOptions wanted;
    wanted.FirstLinkText = QStringLiteral("Anfang");
    wanted.PreviousLinkText = QStringLiteral("zurück");
    wanted.NextLinkText = QStringLiteral("weiter");
    wanted.LastLinkText = QStringLiteral("Ende");
    wanted.LinkSeparator = QStringLiteral(" | ");
    wanted.LinkCount = 5;
    wanted.CurrentPageFontIndex = -1;  // no item
    wanted.UseFirstLink = false;
    wanted.UseNextLink = false;
    wanted.ActualPagePlain = false;
    wanted.NextPagePlain = true;
    wanted.PreviousPageShowExtension = true;
    // Every field is moved away from its default, so any field taken or given back wrongly breaks
    // the equality.
    window.takeOptions(wanted);
    EXPECT_EQ(window.navigationOptions(), wanted);
    EXPECT_EQ(window.RadioGroup1->ItemIndex(), -1);
    EXPECT_FALSE(window.nav_use_first->isChecked());
    EXPECT_TRUE(window.show3->isChecked());
}

TEST(NavigationWindow, CloseAndTheCloseBoxBothEndWithOneAndKeepTheChanges)
{
    Tnavigationsleistewindow window;
    window.open();
    window.nav_edit_next->setText(QStringLiteral("more"));
    // Button1 ends the dialog with result 1. The close box below does the same, and neither undoes
    // the edits made while the window was open.
    window.Button1Click();
    EXPECT_EQ(window.result(), 1);
    EXPECT_FALSE(window.isVisible());

    window.open();
    window.plain2->setChecked(true);
    window.close();
    EXPECT_EQ(window.result(), 1);
    EXPECT_EQ(window.nav_edit_next->text(), QStringLiteral("more"));
    EXPECT_TRUE(window.plain2->isChecked());
}

}  // namespace
