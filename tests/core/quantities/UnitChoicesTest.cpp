// Tests of the units page's table: its rows, the targets offered, and what applying it gives the units and the profile.
#include "core/quantities/UnitChoices.h"

#include "core/quantities/UnitTables.h"
#include "support/MemoryProfile.h"

#include <gtest/gtest.h>

namespace {

// The escaped backslash makes this a single backslash in the section name.
constexpr std::string_view kSection = "SettingsV4\\Units";

std::size_t RowOf(const UnitChoices& choices, std::string_view name) {
    for (std::size_t i = 0; i < choices.Rows().size(); ++i) {
        if (choices.Rows()[i].unit->Name() == name) {
            return i;
        }
    }
    // On failure this returns row 0, so the test goes on against the first row instead of indexing
    // out of range.
    ADD_FAILURE() << name << " is not a row";
    return 0;
}

} // namespace

TEST(UnitChoices, ListsTheWeightUnitsThenTheVolumeUnits) {
    const UnitTables tables;
    const UnitChoices choices(tables);
    const auto& weight = tables.Type(UnitTables::Weight).Units();
    const auto& volume = tables.Type(UnitTables::Volume).Units();
    // Rows are every weight unit followed by every volume unit, in the tables' order, so row
    // weight.size() is the first volume unit.
    ASSERT_EQ(choices.Rows().size(), weight.size() + volume.size());
    EXPECT_EQ(choices.Rows().front().unit->Name(), "Ounce");
    EXPECT_EQ(choices.Rows()[weight.size()].unit->Name(), "Cup");
    EXPECT_EQ(choices.Rows().back().unit->Name(), "Cubic Foot");
}

TEST(UnitChoices, OffersNoneAndTheOtherUnitsOfTheSameFamily) {
    const UnitTables tables;
    const UnitChoices choices(tables);
    const auto names = choices.TargetNames(RowOf(choices, "Pound"));
    // The empty string offers no target. The row's own unit, Pound, is left out of its list.
    const std::vector<std::string> expected{"", "Ounce", "Milligram", "Gram", "Kilogram", "Microgram"};
    EXPECT_EQ(names, expected);
}

TEST(UnitChoices, AppliedChoicesConvertAndNameTheUnitsAndPersistInTheProfile) {
    MemoryProfile profile;
    {
        UnitTables tables(profile);
        UnitChoices choices(tables);
        choices.SetTarget(RowOf(choices, "Cup"), "Milliliter");
        choices.SetDisplayName(RowOf(choices, "Tablespoon"), "Tbs.");
        // Liter is a volume, not a weight, so this choice leaves the row with no target, as the
        // check below expects.
        choices.SetTarget(RowOf(choices, "Pound"), "Liter");
        choices.ApplyTo(tables);
        const CUnit& cup = tables.Unit(UnitTables::Volume, 7);
        ASSERT_NE(cup.Target(), nullptr);
        EXPECT_EQ(cup.Target()->Name(), "Milliliter");
        EXPECT_EQ(tables.Unit(UnitTables::Volume, 6).DisplayText(), "Tbs.");
        // After ApplyTo, FindUnit finds the unit by its new display name.
        EXPECT_EQ(tables.FindUnit("Tbs."), &tables.Unit(UnitTables::Volume, 6));
        EXPECT_EQ(tables.Unit(UnitTables::Weight, 5).Target(), nullptr) << "a volume is no target of a weight";
    }
    // The profile stores the target's abbreviation, ml, not its full name.
    EXPECT_EQ(profile.GetString(kSection, "conv207", "?"), "ml");
    EXPECT_EQ(profile.GetString(kSection, "disp206", "?"), "Tbs.");
    EXPECT_EQ(profile.GetString(kSection, "conv305", "?"), "");
}

TEST(UnitChoices, ClearingATargetAndANameGivesTheUnitsBackTheirOwn) {
    MemoryProfile profile;
    profile.WriteString(kSection, "conv207", "ml");
    profile.WriteString(kSection, "disp207", "cup");
    // The profile is filled before the tables are built, so the tables and the rows read the
    // stored target and name at construction. TargetName turns the stored ml back into the full
    // name.
    UnitTables tables(profile);
    UnitChoices choices(tables);
    const std::size_t cup = RowOf(choices, "Cup");
    EXPECT_EQ(UnitChoices::TargetName(choices.Rows()[cup]), "Milliliter");
    EXPECT_EQ(choices.Rows()[cup].displayName, "cup");
    choices.SetTarget(cup, "");
    choices.SetDisplayName(cup, "");
    choices.ApplyTo(tables);
    EXPECT_EQ(tables.Unit(UnitTables::Volume, 7).Target(), nullptr);
    // With its name cleared, the unit shows its own abbreviation, C, again.
    EXPECT_EQ(tables.Unit(UnitTables::Volume, 7).DisplayText(), "C");
}

// A target text that names no unit of the family (written by hand, or by an
// older version) stays in the profile as long as the user leaves the row alone.
TEST(UnitChoices, AnUntouchedRowKeepsATargetThatDidNotResolve) {
    MemoryProfile profile;
    profile.WriteString(kSection, "conv207", "furlong");
    {
        UnitTables tables(profile);
        UnitChoices choices(tables);
        // ApplyTo is called with no Set call on the row. That is what keeps the unresolved text in
        // the profile.
        choices.ApplyTo(tables);
    }
    EXPECT_EQ(profile.GetString(kSection, "conv207", "?"), "furlong");
}
