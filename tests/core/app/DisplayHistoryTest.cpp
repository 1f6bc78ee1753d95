// Tests of the display history's Back and Forward steps and of what it forgets.
#include "core/app/DisplayHistory.h"
#include "core/menus/CSBMenu.h"

#include <gtest/gtest.h>

TEST(DisplayHistoryTest, HistoryMovesBackAndForward) {
    DisplayHistory history;
    CSBMenu a;
    CSBMenu b;
    CSBMenu c;
    history.Push(&a);
    history.Push(&b);
    history.Push(&b);
    history.Push(nullptr);
    history.Push(&c);
    EXPECT_EQ(history.BackItems().size(), 3U);
    EXPECT_EQ(history.Back(), &b);
    EXPECT_EQ(history.Back(), &a);
    history.Push(&b);
    EXPECT_EQ(history.BackItems().front(), &a);
    EXPECT_EQ(history.Forward(), &b);
    history.Forget(&c);
    EXPECT_TRUE(history.ForwardItems().empty());
    EXPECT_EQ(history.Back(), nullptr);
    EXPECT_EQ(history.Forward(), &a);
}
