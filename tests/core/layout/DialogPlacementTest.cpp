// Tests of a dialog's remembered screen rectangle in the profile, damaged values ignored.
#include "core/layout/DialogPlacement.h"

#include "support/MemoryProfile.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogPlacement, WritesAndReadsTheRectangleUnderItsTemplate) {
    MemoryProfile profile;
    // The rectangle is stored as four space-separated numbers, under a key made of "Dlg" and the
    // template number. Negative coordinates are kept.
    DialogPlacement::Write(profile, 677, {-20, 30, 400, 330});
    EXPECT_EQ(profile.GetString("SettingsV4\\Dialogs", "Dlg677", ""), "-20 30 400 330");
    EXPECT_EQ(DialogPlacement::Read(profile, 677), (LayoutList::Rect{-20, 30, 400, 330}));
    // Another template number has no stored value, so it reads as nothing.
    EXPECT_FALSE(DialogPlacement::Read(profile, 678).has_value());
}

TEST(DialogPlacement, IgnoresDamagedOrEmptyRectangles) {
    // Rejected: empty text, fewer than four numbers, non-numbers, zero width (left equals right),
    // top below bottom, and left past right.
    for (const char* text : {"", "1 2 3", "a b c d", "10 10 10 50", "10 50 60 20", "100 0 50 40"}) {
        EXPECT_FALSE(DialogPlacement::Parse(text).has_value()) << text;
    }
}

} // namespace
