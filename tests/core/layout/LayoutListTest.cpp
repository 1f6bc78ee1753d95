// Tests of moving and stretching a resizable dialog's controls, without drift over many resizes.
#include "core/layout/LayoutList.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Rect = LayoutList::Rect;

// One resize case: the flags, the growth of the dialog in x and y, and where `kControl` must end
// up.
struct AdjustCase {
    const char* name;
    unsigned flags;
    int dx;
    int dy;
    Rect expected;
};

// Left 10, top 20, right 110, bottom 70: 100 wide and 50 high.
const Rect kControl{10, 20, 110, 70};

class LayoutListAdjust : public ::testing::TestWithParam<AdjustCase> {};

TEST_P(LayoutListAdjust, MovesAndStretchesByItsFlags) {
    const AdjustCase& c = GetParam();
    EXPECT_EQ(LayoutList::Adjust(kControl, c.flags, c.dx, c.dy), c.expected) << c.name;
}

// Per these cases, 1 grows the width by dx and 2 the height by dy, while 4 moves right by dx and 8
// moves down by dy. 16, 32, 64 and 128 do the same with half the change, so 40 gives 20 and 30
// gives 15. Each test is named by its index, as in "Case0".
INSTANTIATE_TEST_SUITE_P(Flags, LayoutListAdjust,
                         ::testing::Values(AdjustCase{"none", 0, 40, 30, {10, 20, 110, 70}},
                                           AdjustCase{"width", 1, 40, 30, {10, 20, 150, 70}},
                                           AdjustCase{"height", 2, 40, 30, {10, 20, 110, 100}},
                                           AdjustCase{"both", 3, 40, 30, {10, 20, 150, 100}},
                                           AdjustCase{"button on the right edge", 4, 40, 30, {50, 20, 150, 70}},
                                           AdjustCase{"note along the bottom", 9, 40, 30, {10, 50, 150, 100}},
                                           AdjustCase{"half width", 16, 40, 30, {10, 20, 130, 70}},
                                           AdjustCase{"half height", 32, 40, 30, {10, 20, 110, 85}},
                                           AdjustCase{"half right", 64, 40, 30, {30, 20, 130, 70}},
                                           AdjustCase{"half down", 128, 40, 30, {10, 35, 110, 85}},
                                           AdjustCase{"shrinking", 3, -40, -30, {10, 20, 70, 40}}),
                         [](const auto& paramInfo) { return "Case" + std::to_string(paramInfo.index); });

// With dx of 7, the right control must end at 217 and still start 10 past the left one's right
// edge. So the halves given to the two controls have to add up to the whole change, even when it
// is odd.
TEST(LayoutList, HalfNeighboursKeepTheirGapAndReachTheWholeOddChange) {
    const Rect left{0, 0, 100, 10};
    const Rect right{110, 0, 210, 10};
    for (int dx : {7, -7, 1, 0, 33}) {
        const Rect newLeft = LayoutList::Adjust(left, LayoutList::GrowHalfWidth, dx, 0);
        const Rect newRight = LayoutList::Adjust(right, LayoutList::MoveHalfRight | LayoutList::GrowHalfWidth, dx, 0);
        EXPECT_EQ(newRight.left - newLeft.right, 10) << dx;
        EXPECT_EQ(newRight.right, 210 + dx) << dx;
    }
}

TEST(LayoutList, ArrangesFromTheOriginalSoRepeatedResizesDoNotDrift) {
    LayoutList layout;
    layout.SetBaseSize(200, 100);
    layout.Add(1, {0, 0, 100, 10}, LayoutList::GrowHalfWidth);
    layout.Add(2, {110, 0, 200, 10}, LayoutList::MoveHalfRight | LayoutList::GrowHalfWidth);
    // Each width differs from the base width of 200 and the placements returned are dropped.
    for (int width : {201, 203, 207, 198, 205}) {
        layout.Arrange(width, 100);
    }
    // Back at the base size, both controls must be exactly where `Add` put them. Any rounding
    // carried over from the earlier arranges would show up here.
    const auto placements = layout.Arrange(200, 100);
    ASSERT_EQ(placements.size(), 2u);
    EXPECT_EQ(placements[0].rect, (Rect{0, 0, 100, 10}));
    EXPECT_EQ(placements[1].key, 2);
    EXPECT_EQ(placements[1].rect, (Rect{110, 0, 200, 10}));
}

} // namespace
