// The run's counters on the main window: taken at every page, written at most every 20 ms and
// whenever anything else is shown, so the labels end exact while a fast run is not repainted
// after every page.
#include "ProgramFixture.h"

#include "windows/RunDisplay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>

namespace {
using Kind = generator::RunEvent::Kind;
using generator::RunEvent;

class RunDisplayTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        start();
        clock.setTickStep(0);  // the tick count stands still unless a test moves it
        display = std::make_unique<windows::RunDisplay>(*form);
        display->show(RunEvent::withText(Kind::RunStarted, "10:00:00"));
    }
    void TearDown() override
    {
        display.reset();
        ProgramFixture::TearDown();
    }

    // One page as the run shows it.
    void page(qint64 number)
    {
        display->show(RunEvent::withNumber(Kind::PageStarted, number));
        display->show(RunEvent::withNumber(Kind::StartNumber, number + 1));
        display->show(RunEvent::withText(Kind::PageWritten, QStringLiteral("10:00:%1").arg(number, 2, 10, QLatin1Char('0'))));
    }

    QStringList counters() const
    {
        return {form->Label5->text(), form->Label38->text(), form->Panel5->text()};
    }

    std::unique_ptr<windows::RunDisplay> display;
};
}  // namespace

TEST_F(RunDisplayTest, PagesWithinTheIntervalWaitAndTheNextOtherEventWritesTheLatest)
{
    page(1);
    const QStringList first = counters();
    EXPECT_EQ(first.value(0), "1");  // the first page is shown at once
    page(2);
    page(3);
    EXPECT_EQ(counters(), first);  // no time has passed: not written again
    display->show(RunEvent::of(Kind::Unlocked));
    EXPECT_EQ(form->Label5->text(), "3");
    EXPECT_EQ(form->Panel5->text(), "10:00:03");
    EXPECT_NE(counters(), first);
}

TEST_F(RunDisplayTest, APageAfterTheIntervalIsWrittenAtOnce)
{
    page(1);
    page(2);
    EXPECT_EQ(form->Label5->text(), "1");
    clock.setTickStep(windows::RunDisplay::kCounterIntervalMs);  // each look at the clock: 20 ms on
    page(3);
    EXPECT_EQ(form->Label5->text(), "3");
    EXPECT_EQ(form->Panel5->text(), "10:00:03");
}

TEST_F(RunDisplayTest, APendingCounterIsWrittenByTheEventLoop)
{
    page(1);
    page(2);
    ASSERT_EQ(form->Label5->text(), "1");
    QElapsedTimer waited;
    waited.start();
    while (form->Label5->text() != "2" && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(form->Label5->text(), "2");
}

TEST_F(RunDisplayTest, AfterTheRunEveryCounterIsWrittenAtOnce)
{
    page(1);
    page(2);
    display->show(RunEvent::of(Kind::RunEnded));
    EXPECT_EQ(form->Label5->text(), "2");
    display->show(RunEvent::withNumber(Kind::StartNumber, 1));
    const QString one = form->Label38->text();
    display->show(RunEvent::withNumber(Kind::StartNumber, 7));
    EXPECT_NE(form->Label38->text(), one);
    EXPECT_TRUE(form->Label38->text().endsWith("7"));
}
