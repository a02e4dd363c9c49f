// Closing the main window: refused during a run, confirmed by the user, four files saved.
#include "ProgramFixture.h"
#include "windows/Tinfofenster.h"

#include <QTimer>

namespace {

// Fixture for closing the main window; ends counts how often the program finished.
class Closing : public ProgramFixture {
protected:
    // The program as the user closes it: its option files were loaded at the first activation.
    void startAndActivate()
    {
        start();
        // The first activation loads the option files. The recorded file calls and boxes are then
        // cleared, so each test sees only what closing does.
        form->FormActivate();
        files.calls.clear();
        boxes.clear();
    }
};

TEST_F(Closing, RefusedWithoutAQuestionWhileARunIsGoing)
{
    start();
    // With a run going, close() is refused silently: no question, no file written, no end.
    form->CreationRunning = true;
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_TRUE(files.calls.isEmpty());
    EXPECT_EQ(ends, 0);
}

TEST_F(Closing, CloseAnsweredNoKeepsRunningWithTheMainOptionsWritten)
{
    startAndActivate();
    boxes.answer({platform::IDNO});
    form->Button5Click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("Do you really want to quit Galvora ?"));
    EXPECT_EQ(boxes.boxes()[0].caption, QStringLiteral("info"));
    EXPECT_EQ(boxes.boxes()[0].flags, unsigned(platform::MB_YESNO));
    // The main options are written before the question, so answering No still leaves
    // galvoptions.cfg saved.
    EXPECT_EQ(files.calls, QStringList{"save galvoptions.cfg"});
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(Closing, CloseAnsweredYesShowsTheCardThenSavesFourFilesInOrderAndEnds)
{
    startAndActivate();
    boxes.answer({platform::IDYES});
    windows::Tinfofenster* card = windows->infofenster.get();
    bool cardDuringWait = false;
    bool inputDuringWait = true;
    QStringList savedBeforeWaitEnded;
    boxes.onBox([&](const platform::MessageBoxRequest&) {
        // The zero timer fires only once the event loop runs again after the question. That is
        // during the closing wait, so it samples the card, whether input is blocked, and what has
        // been saved so far.
        QTimer::singleShot(0, form, [&] {
            cardDuringWait = card->isVisible();
            inputDuringWait = form->isEnabled();
            savedBeforeWaitEnded = files.calls;
        });
    });
    form->Close1Click();
    EXPECT_TRUE(cardDuringWait);
    EXPECT_FALSE(inputDuringWait) << "no click may reach the window during the closing wait";
    EXPECT_EQ(savedBeforeWaitEnded, QStringList{"save galvoptions.cfg"});
    EXPECT_FALSE(card->isVisible());
    // galvoptions.cfg appears twice: once before the question and again with the other three files
    // in this order.
    EXPECT_EQ(files.calls, (QStringList{"save galvoptions.cfg", "save galvoptions.cfg",
                                        "save hcoptions.cfg", "save ztoptions.cfg",
                                        "save navoptions.cfg"}));
    EXPECT_EQ(ends, 1);
}

TEST_F(Closing, CloseRequestedAgainDuringTheWaitAsksNothing)
{
    start();
    boxes.answer({platform::IDYES});
    bool nestedRefused = false;
    boxes.onBox([&](const platform::MessageBoxRequest&) {
        // A second FormClose from inside the wait must return false without a new question. Only
        // one box is recorded, and the program ends once.
        QTimer::singleShot(0, form, [&] { nestedRefused = !form->FormClose(); });
    });
    EXPECT_TRUE(form->FormClose());
    EXPECT_TRUE(nestedRefused);
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(Closing, CloseStopsARunningThumbnailLoad)
{
    start();
    form->ThumbnailLoading = true;
    boxes.answer({platform::IDNO});
    form->Button5Click();
    // The thumbnail load is stopped even when the answer is No.
    EXPECT_FALSE(form->ThumbnailLoading);
}

}  // namespace
