// Clamping a stored window placement, and sizing the navigation pane above the comment window.
#include "core/layout/FrameGeometry.h"

#include <algorithm>

namespace {

// The window's title and borders, the toolbars and the status bar, taken off
// the placement's height before a ratio divides the column.
constexpr int kFrameChrome = 95;
// Room kept for the comment window below a pane sized from the screen.
constexpr int kCommentRoom = 200;
// A first start takes this share of the screen: room to work, and the desktop
// still in sight around it.
constexpr int kFirstStartShareNumerator = 3;
constexpr int kFirstStartShareDenominator = 4;
// How much of a window a screen must show for the user to grab and move it:
// a stretch of its title bar.
constexpr int kGrabbableWidth = 100;
constexpr int kGrabbableHeight = 30;

int Width(const FrameGeometry::Rect& r) {
    return r.right - r.left;
}

int Height(const FrameGeometry::Rect& r) {
    return r.bottom - r.top;
}

FrameGeometry::Rect CentredIn(const FrameGeometry::Rect& screen, int width, int height) {
    width = std::min(width, Width(screen));
    height = std::min(height, Height(screen));
    const int left = screen.left + (Width(screen) - width) / 2;
    const int top = screen.top + (Height(screen) - height) / 2;
    return {left, top, left + width, top + height};
}

// Whether the screen shows the window's top strip, where the title bar is,
// wide and high enough to take hold of.
bool Grabbable(const FrameGeometry::Rect& window, const FrameGeometry::Rect& screen) {
    const int shownWidth = std::min(window.right, screen.right) - std::max(window.left, screen.left);
    const int top = std::max(window.top, screen.top);
    const int shownHeight = std::min({window.bottom, screen.bottom, window.top + kGrabbableHeight}) - top;
    return shownWidth >= std::min(kGrabbableWidth, Width(window)) &&
           shownHeight >= std::min(kGrabbableHeight, Height(window));
}

} // namespace

FrameGeometry::Rect FrameGeometry::Clamp(Rect placement) {
    placement.left = std::max(0, placement.left);
    placement.top = std::max(0, placement.top);
    // An inverted edge would give the window no size at all, so it is reset
    // like an edge beyond any screen.
    if (placement.right > kFarEdge || placement.right <= placement.left) {
        placement.right = placement.left + kResetWidth;
    }
    if (placement.bottom > kFarEdge || placement.bottom <= placement.top) {
        placement.bottom = placement.top + kResetHeight;
    }
    return placement;
}

FrameGeometry::Rect FrameGeometry::FirstStart(const Rect& screen, int minimumWidth) {
    const int width = std::max(minimumWidth, Width(screen) * kFirstStartShareNumerator / kFirstStartShareDenominator);
    return CentredIn(screen, width, Height(screen) * kFirstStartShareNumerator / kFirstStartShareDenominator);
}

FrameGeometry::Rect FrameGeometry::BringOnScreen(const Rect& placement, const std::vector<Rect>& screens) {
    if (screens.empty()) {
        return placement;
    }
    for (const Rect& screen : screens) {
        if (Grabbable(placement, screen)) {
            return placement;
        }
    }
    return CentredIn(screens.front(), Width(placement), Height(placement));
}

int FrameGeometry::InitialPaneHeight(const PaneHeightInputs& inputs) {
    if (inputs.storedHeight != kUnset) {
        return inputs.storedHeight;
    }
    if (inputs.ratio == kUnset) {
        return inputs.maximizedScreenHeight - kCommentRoom;
    }
    if (inputs.ratio > 0) {
        const int height = (inputs.placement.bottom - inputs.placement.top) - kFrameChrome;
        return height - height / inputs.ratio;
    }
    return inputs.recordHeight;
}

// The column's new height less the comment window's old one. Where a splitter
// keeps the upper row and lets the lower one take the change, that is the
// lower row's new height plus the difference of the old rows; where the upper
// row was cut off on leaving a maximized window, it is the upper row's new
// height less the old lower one. Taking both rows as they came out covers
// every way the toolkit shares out a resize.
std::optional<int> FrameGeometry::KeepCommentHeight(RowHeights before, RowHeights after) {
    if (after.bottom == before.bottom) {
        return std::nullopt;
    }
    return std::max(kMinimumPaneHeight, after.top + after.bottom - before.bottom);
}

std::optional<int> FrameGeometry::MakeRoomForCalculator(RowHeights rows, int calculatorHeight) {
    if (rows.bottom >= calculatorHeight) {
        return std::nullopt;
    }
    const int top = rows.top - (calculatorHeight - rows.bottom);
    if (top <= kMinimumPaneHeight) {
        return std::nullopt;
    }
    return top;
}
