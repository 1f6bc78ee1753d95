// The arithmetic of the main window's placement and of the split between navigation pane and comments.
#pragma once

#include <optional>
#include <vector>

// The arithmetic of the main window's placement and of the left column's
// split between the navigation pane and the comment window.
class FrameGeometry {
public:
    struct Rect {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        bool operator==(const Rect&) const = default;
    };

    static constexpr int kFarEdge = 3000;
    static constexpr int kResetWidth = 630;
    static constexpr int kResetHeight = 470;
    static constexpr int kMinimumPaneHeight = 175;
    static constexpr int kMinimumPaneWidth = 200;
    static constexpr int kUnset = -1;

    // A stored placement made usable: no negative left or top edge, and an
    // absurd or inverted right or bottom edge replaced by a default size.
    static Rect Clamp(Rect placement);

    // The placement of a first start, when nothing is saved: three quarters
    // of the screen's free area, centred, and at least `minimumWidth` wide
    // (the toolbars' row) as far as the screen allows.
    static Rect FirstStart(const Rect& screen, int minimumWidth);

    // A saved placement that no screen shows enough of to grab (its monitor
    // was unplugged, the resolution dropped) moved onto the first screen,
    // shrunk to fit it; a placement still on a screen is kept as it is.
    static Rect BringOnScreen(const Rect& placement, const std::vector<Rect>& screens);

    // The navigation pane's height at start: the stored "Frame height" when
    // there is one, else derived from "Comment view height ratio".
    struct PaneHeightInputs {
        int storedHeight = kUnset;
        int ratio = kUnset;
        int maximizedScreenHeight = 0;
        Rect placement;
        int recordHeight = 300;
    };
    static int InitialPaneHeight(const PaneHeightInputs& inputs);

    // The left column's two rows before and after the window was resized.
    struct RowHeights {
        int top = 0;
        int bottom = 0;
    };
    // The navigation pane's new height that gives the comment window back its
    // old height; nothing when the comment window's height did not change.
    static std::optional<int> KeepCommentHeight(RowHeights before, RowHeights after);
    // The navigation pane's height that gives the comment window room for
    // the unit calculator; nothing when it has the room already or when the
    // navigation pane would drop to its least height or below.
    static std::optional<int> MakeRoomForCalculator(RowHeights rows, int calculatorHeight);
};
