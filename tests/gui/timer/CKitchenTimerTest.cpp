// Tests of the kitchen timer: counting down, pausing, resetting, ringing, and one window per command.
#include "gui/timer/CKitchenTimer.h"

#include "core/commands/CommandIds.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "support/ScriptedPrompts.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

// SetDuration takes minutes and then seconds here, as the 0:01 text shows. The spy is attached
// before Start so the rang signal cannot be emitted before anything listens for it.
TEST(CKitchenTimerTest, CountsDownPausesAndRingsAtZero) {
    CKitchenTimer timer;
    timer.show();
    timer.SetDuration(0, 1);
    EXPECT_EQ(timer.RemainingText(), "0:01");
    QSignalSpy rang(&timer, &CKitchenTimer::rang);

    QTest::mouseClick(timer.findChild<QPushButton*>("start"), Qt::LeftButton);
    EXPECT_TRUE(timer.Running());
    // After 300 ms of running, the remaining time must lie strictly between 0 and 1000 ms. That
    // shows counting has begun but has not yet finished.
    QTest::qWait(300);
    QTest::mouseClick(timer.findChild<QPushButton*>("pause"), Qt::LeftButton);
    const qint64 paused = timer.RemainingMs();
    EXPECT_LT(paused, 1000);
    EXPECT_GT(paused, 0);
    // A second 300 ms wait, this time paused, must leave RemainingMs exactly equal, not merely
    // close.
    QTest::qWait(300);
    EXPECT_EQ(timer.RemainingMs(), paused) << "a paused timer keeps its time";

    timer.Start();
    // About 700 ms remain after the pause, so the 3000 ms bound leaves room to spare.
    ASSERT_TRUE(rang.wait(3000));
    EXPECT_TRUE(timer.Ringing());
    EXPECT_EQ(timer.RemainingText(), "0:00");
    // While it rings, the start button stays disabled. Reset then restores the duration set
    // earlier, 0:01, rather than zero.
    EXPECT_FALSE(timer.findChild<QPushButton*>("start")->isEnabled());

    QTest::mouseClick(timer.findChild<QPushButton*>("reset"), Qt::LeftButton);
    EXPECT_FALSE(timer.Ringing());
    EXPECT_EQ(timer.RemainingText(), "0:01");
}

TEST(CKitchenTimerTest, AZeroTimeDoesNotStart) {
    CKitchenTimer timer;
    timer.SetDuration(0, 0);
    timer.Start();
    EXPECT_FALSE(timer.Running());
}

TEST(CKitchenTimerTest, EveryTimerCommandOpensAnotherTimer) {
    CSettings settings;
    ScriptedPrompts prompts;
    CSavorbridgeDoc doc(settings, prompts, nullptr);
    ASSERT_TRUE(doc.OnCommand(CommandId::kTimer));
    ASSERT_TRUE(doc.OnCommand(CommandId::kTimer));
    std::vector<CKitchenTimer*> timers;
    // Only visible CKitchenTimer windows among the top-level widgets are counted, so two commands
    // must yield two separate windows. They are closed at the end because the one QApplication
    // outlives this test.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* timer = qobject_cast<CKitchenTimer*>(window); timer != nullptr && timer->isVisible()) {
            timers.push_back(timer);
        }
    }
    EXPECT_EQ(timers.size(), 2U);
    EXPECT_TRUE(prompts.Questions().empty()) << "the timer never fails to start";
    for (CKitchenTimer* timer : timers) {
        timer->close();
    }
}
