// Tests of the main window's placement and of the split between the navigation pane and the comment window.
#include "core/layout/FrameGeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Rect = FrameGeometry::Rect;

TEST(FrameGeometryTest, ClampsStoredPlacement) {
    const struct {
        Rect stored;
        Rect expected;
    } cases[] = {
        {{10, 10, 650, 490}, {10, 10, 650, 490}},
        {{100, 10, 5000, 490}, {100, 10, 730, 490}},
        {{10, 50, 650, 4000}, {10, 50, 650, 520}},
        {{-20, -5, 650, 490}, {0, 0, 650, 490}},
        {{-20, 0, 3001, 3000}, {0, 0, 630, 3000}},
        {{0, 0, 3000, 3000}, {0, 0, 3000, 3000}},
        // An inverted or empty rectangle would give a window of no size.
        {{400, 300, 100, 300}, {400, 300, 1030, 770}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FrameGeometry::Clamp(c.stored), c.expected) << c.stored.left << "," << c.stored.right;
    }
}

TEST(FrameGeometryTest, InitialPaneHeightFromStoredHeightRatioOrScreen) {
    const Rect placement{10, 10, 650, 505}; // 495 high: 400 after the window's chrome
    const struct {
        int stored;
        int ratio;
        int expected;
    } cases[] = {
        {420, 3, 420},                           // a stored height wins
        {FrameGeometry::kUnset, -1, 1000 - 200}, // the screen's height less room for comments
        {FrameGeometry::kUnset, 4, 400 - 100},
        {FrameGeometry::kUnset, 1, 0},
        {FrameGeometry::kUnset, 0, 300}, // any other ratio keeps the record's height
        {FrameGeometry::kUnset, -7, 300},
    };
    for (const auto& c : cases) {
        FrameGeometry::PaneHeightInputs inputs;
        inputs.storedHeight = c.stored;
        inputs.ratio = c.ratio;
        inputs.maximizedScreenHeight = 1000;
        inputs.placement = placement;
        EXPECT_EQ(FrameGeometry::InitialPaneHeight(inputs), c.expected) << c.stored << " " << c.ratio;
    }
}

TEST(FrameGeometryTest, KeepsTheCommentWindowsHeight) {
    const struct {
        FrameGeometry::RowHeights before;
        FrameGeometry::RowHeights after;
        std::optional<int> expected;
    } cases[] = {
        {{300, 200}, {300, 200}, std::nullopt},
        {{300, 200}, {300, 400}, 500}, // taller window, the lower row took the change: the pane grows
        {{300, 200}, {300, 120}, 220}, // shorter window: the pane shrinks
        {{300, 200}, {300, 40}, 175},  // never below 175
        {{700, 300}, {600, 0}, 300},   // back from maximized with the upper row cut off
        {{700, 300}, {400, 0}, 175},
        {{300, 200}, {450, 350}, 600}, // both rows took a share
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FrameGeometry::KeepCommentHeight(c.before, c.after), c.expected)
            << c.after.top << " " << c.after.bottom;
    }
}

TEST(FrameGeometryTest, TheCalculatorTakesItsHeightFromTheNavigationPaneDownToItsLeast) {
    const struct {
        FrameGeometry::RowHeights rows;
        int calculatorHeight;
        std::optional<int> expected;
    } cases[] = {
        {{400, 100}, 180, 320},                                  // the pane gives the comment window what it lacks
        {{400, 200}, 180, std::nullopt},                         // the comment window is high enough
        {{400, 180}, 180, std::nullopt}, {{250, 100}, 174, 176}, // one pixel above the least height
        {{250, 100}, 175, std::nullopt},                         // the pane would drop to its least height
        {{180, 50}, 300, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FrameGeometry::MakeRoomForCalculator(c.rows, c.calculatorHeight), c.expected)
            << c.rows.top << " " << c.rows.bottom << " for " << c.calculatorHeight;
    }
}

TEST(FrameGeometryTest, FirstStartTakesThreeQuartersOfTheScreenCentred) {
    const struct {
        Rect screen;
        int minimumWidth;
        Rect expected;
    } cases[] = {
        {{0, 0, 1600, 1000}, 0, {200, 125, 1400, 875}},
        // A second monitor to the right, its free area below a panel.
        {{1920, 40, 3840, 1080}, 0, {2160, 170, 3600, 950}},
        // The toolbars' row is wider than three quarters: the window widens.
        {{0, 0, 1024, 768}, 900, {62, 96, 962, 672}},
        // ...but never beyond the screen.
        {{0, 0, 800, 600}, 1000, {0, 75, 800, 525}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FrameGeometry::FirstStart(c.screen, c.minimumWidth), c.expected)
            << c.screen.left << "," << c.screen.right << " min " << c.minimumWidth;
    }
}

TEST(FrameGeometryTest, PlacementOffEveryScreenIsBroughtBack) {
    const Rect laptop{0, 0, 1600, 1000};
    const Rect monitor{1600, 0, 3520, 1080};
    const struct {
        const char* what;
        Rect placement;
        std::vector<Rect> screens;
        Rect expected;
    } cases[] = {
        {"on the laptop", {100, 100, 900, 700}, {laptop}, {100, 100, 900, 700}},
        {"on the monitor", {2000, 100, 3000, 900}, {laptop, monitor}, {2000, 100, 3000, 900}},
        {"across both", {1500, 100, 2500, 900}, {laptop, monitor}, {1500, 100, 2500, 900}},
        {"mostly off to the right, title bar still grabbable", {1450, 50, 2450, 850}, {laptop}, {1450, 50, 2450, 850}},
        {"on the unplugged monitor", {2000, 100, 3000, 900}, {laptop}, {300, 100, 1300, 900}},
        {"a sliver left on the laptop", {1550, 100, 2550, 900}, {laptop}, {300, 100, 1300, 900}},
        {"title bar above the screen", {100, -500, 900, 20}, {laptop}, {400, 240, 1200, 760}},
        {"larger than the screen left", {2000, 0, 4000, 1400}, {laptop}, {0, 0, 1600, 1000}},
        {"no screen known", {5000, 5000, 5600, 5400}, {}, {5000, 5000, 5600, 5400}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FrameGeometry::BringOnScreen(c.placement, c.screens), c.expected) << c.what;
    }
}

} // namespace
