// Tests of the unit tables: finding units, converting between them, and the user's names and targets.
#include "core/quantities/UnitTables.h"

#include "support/MemoryProfile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Profile section that holds the unit settings; the tests below pair key "disp207" with Volume
// unit 7 and "conv304" with Weight unit 4, so the three digits name a family and a unit index.
constexpr std::string_view kSection = "SettingsV4\\Units";

// Each test gets a fresh in-memory profile, so settings written by one test never reach another. A
// UnitTables built on it reads the profile when constructed and writes it back when destroyed.
class UnitTablesTest : public ::testing::Test {
protected:
    MemoryProfile m_profile;
};

} // namespace

// Single letters are case-sensitive here, because "T" is a tablespoon and "t" a teaspoon. Words
// such as "TEASPOON" and "LBS" still match in any case, and trailing dots and plural forms are
// accepted.
TEST_F(UnitTablesTest, FindsUnitsByAbbreviationNameAndCookingWord) {
    const UnitTables units(m_profile);
    const struct {
        std::string text;
        std::string name;
    } cases[] = {
        {"T", "Tablespoon"},
        {"t", "Teaspoon"},
        {"TEASPOON", "Teaspoon"},
        {"Tbsp.", "Tablespoon"},
        {"tb", "Tablespoon"},
        {"C", "Cup"},
        {"c.", "Cup"},
        {"cups", "Cup"},
        {"m", "Meter"},
        {"ml", "Milliliter"},
        {"l", "Liter"},
        {"fl oz", "Fluid Ounce"},
        {"fl.oz", "Fluid Ounce"},
        {"oz", "Ounce"},
        {"LBS", "Pound"},
        {"g", "Gram"},
        {"kg", "Kilogram"},
        {"µg", "Microgram"},
        {"micg", "Microgram"},
        {"gal.", "Gallon"},
        {"gal", "Gallon"},
        {"°F", "Fahrenheit"},
        {"celsius", "Celsius"},
        {"mi.", "Mile"},
        {"ft^2", "Square Foot"},
        {"in^3", "Cubic Inch"},
        {"in", "Inch"},
    };
    // ASSERT ends the test on a missing unit, so the next check never dereferences a null pointer.
    for (const auto& c : cases) {
        const CUnit* unit = units.FindUnit(c.text);
        ASSERT_NE(unit, nullptr) << c.text;
        EXPECT_EQ(unit->Name(), c.name) << c.text;
    }
}

// Both "Tb s" and "." find nothing even though "Tbsp." and "fl oz" are found, so spaces and dots
// are not simply stripped before lookup.
TEST_F(UnitTablesTest, FindsNothingForUnknownOrEmptyText) {
    const UnitTables units(m_profile);
    for (const char* text : {"", "can", "lg", "handful", "Tb s", "."}) {
        EXPECT_EQ(units.FindUnit(text), nullptr) << text;
    }
}

// Converts every ordered pair within each family, including a unit to itself, and back again. The
// tolerance is relative, 1e-9 of 37.5, or about 3.75e-8.
TEST_F(UnitTablesTest, EveryUnitConvertsToEveryUnitOfItsFamilyAndBack) {
    const UnitTables units(m_profile);
    for (int family = 0; family < UnitTables::kFamilyCount; ++family) {
        for (const auto& from : units.Type(family).Units()) {
            for (const auto& to : units.Type(family).Units()) {
                const double there = ConvertAmount(37.5, *from, *to);
                EXPECT_NEAR(ConvertAmount(there, *to, *from), 37.5, 1e-9 * 37.5)
                    << from->Name() << " -> " << to->Name();
            }
        }
    }
}

TEST_F(UnitTablesTest, ConvertsWithTheProgramsFactors) {
    const UnitTables units(m_profile);
    // Dereferences the lookup without a null check, so every text passed in must be a known unit.
    const auto& find = [&](const char* text) { return *units.FindUnit(text); };
    // 212 °F gives 100 °C, and -40 is where both scales meet, so these two checks test the offset
    // as well as the factor.
    EXPECT_NEAR(ConvertAmount(212, find("°F"), find("°C")), 100, 1e-9);
    EXPECT_NEAR(ConvertAmount(-40, find("°C"), find("°F")), -40, 1e-9);
    // One cup gives 16 tablespoons; the looser 1e-6 tolerance allows for rounding in the volume
    // factors.
    EXPECT_NEAR(ConvertAmount(1, find("C"), find("T")), 16, 1e-6);
    // The tight tolerances here pin the exact factors stored in the tables.
    EXPECT_NEAR(ConvertAmount(1, find("lb"), find("g")), 453.5924979, 1e-9);
    EXPECT_NEAR(ConvertAmount(1, find("ft"), find("in")), 12, 1e-9);
    EXPECT_NEAR(ConvertAmount(1, find("gal."), find("l")), 3.785411784, 1e-12);
}

// "1/2" cup gives 0.5 × 16 = 8 tablespoons. The range "1--1-1/2" converts each end, 1 and 1 1/2,
// giving 16 and 24 joined by "--". Text with no number is returned unchanged.
TEST_F(UnitTablesTest, ConvertsAmountTextsAndKeepsTextWithoutQuantity) {
    const UnitTables units(m_profile);
    const CUnit& cup = *units.FindUnit("C");
    const CUnit& tablespoon = *units.FindUnit("T");
    EXPECT_EQ(ConvertAmountText("1/2", cup, tablespoon), "8");
    EXPECT_EQ(ConvertAmountText("1--1-1/2", cup, tablespoon), "16--24");
    EXPECT_EQ(ConvertAmountText("", cup, tablespoon), "");
    EXPECT_EQ(ConvertAmountText("some", cup, tablespoon), "some");
    // 32 °F comes out as 0 °C, and a zero result is written as empty text. A zero input still
    // converts, as 0 °C gives "32", and a negative result keeps its sign, as 14 °F gives "-10".
    EXPECT_EQ(ConvertAmountText("32", *units.FindUnit("°F"), *units.FindUnit("°C")), "");
    EXPECT_EQ(ConvertAmountText("0", *units.FindUnit("°C"), *units.FindUnit("°F")), "32");
    EXPECT_EQ(ConvertAmountText("14", *units.FindUnit("°F"), *units.FindUnit("°C")), "-10");
}

// The keys are written before the tables are built, because the constructor is where they are
// read. Target texts are looked up as unit names, so "ml" resolves to Milliliter.
TEST_F(UnitTablesTest, ReadsDisplayNamesAndTargetsFromTheProfile) {
    m_profile.WriteString(kSection, "disp207", "cup");
    m_profile.WriteString(kSection, "conv207", "ml");
    m_profile.WriteString(kSection, "conv304", "g");
    m_profile.WriteString(kSection, "conv305", "C");
    m_profile.WriteString(kSection, "conv206", "T");
    const UnitTables units(m_profile);
    const CUnit& cup = units.Unit(UnitTables::Volume, 7);
    EXPECT_EQ(cup.DisplayText(), "cup");
    ASSERT_NE(cup.Target(), nullptr);
    EXPECT_EQ(cup.Target()->Name(), "Milliliter");
    ASSERT_NE(units.Unit(UnitTables::Weight, 4).Target(), nullptr);
    EXPECT_EQ(units.Unit(UnitTables::Weight, 4).Target()->Name(), "Gram");
    // A target of another family, or the unit itself, resolves to none.
    EXPECT_EQ(units.Unit(UnitTables::Weight, 5).Target(), nullptr);
    EXPECT_EQ(units.Unit(UnitTables::Volume, 6).Target(), nullptr);
    // Weight unit 5 has a conversion key but no display key, so its display text falls back to the
    // built-in "lb".
    EXPECT_EQ(units.Unit(UnitTables::Weight, 5).DisplayText(), "lb");
    // The display name is a further name of the unit.
    EXPECT_EQ(units.FindUnit("cup"), &cup);
}

TEST_F(UnitTablesTest, WritesSettingsBackWhenDestroyed) {
    {
        // The inner block ends the tables' lifetime, so the destructor writes the settings before
        // the checks below read them.
        UnitTables units(m_profile);
        CUnit& cup = units.Unit(UnitTables::Volume, 7);
        cup.SetDisplayName("Cup(s)");
        cup.SetTarget(&units.Unit(UnitTables::Volume, 12));
    }
    EXPECT_EQ(m_profile.GetString(kSection, "disp207", "?"), "Cup(s)");
    // The target is stored as the abbreviation "ml", which the next construction resolves back to
    // Volume unit 12.
    EXPECT_EQ(m_profile.GetString(kSection, "conv207", "?"), "ml");
    // Unchanged units are written as empty strings rather than left out; an absent key would
    // return the "?" default.
    EXPECT_EQ(m_profile.GetString(kSection, "disp000", "?"), "");
    EXPECT_EQ(m_profile.GetString(kSection, "conv401", "?"), "");

    const UnitTables again(m_profile);
    EXPECT_EQ(again.Unit(UnitTables::Volume, 7).Target(), &again.Unit(UnitTables::Volume, 12));
}

TEST_F(UnitTablesTest, SettingATargetToItselfNoneOrAnotherFamilyClearsIt) {
    UnitTables units(m_profile);
    CUnit& cup = units.Unit(UnitTables::Volume, 7);
    const CUnit* others[] = {&cup, nullptr, &units.Unit(UnitTables::Weight, 2)};
    for (const CUnit* other : others) {
        // A valid target is set first in each round, so a null result shows that the second call
        // cleared it rather than that no target was ever set.
        cup.SetTarget(&units.Unit(UnitTables::Volume, 12));
        cup.SetTarget(other);
        EXPECT_EQ(cup.Target(), nullptr);
        EXPECT_EQ(cup.ConvertTo(), "");
    }
}

TEST_F(UnitTablesTest, NamesTheFamilies) {
    const UnitTables units(m_profile);
    EXPECT_EQ(units.Type(UnitTables::Length).Name(), "Length");
    EXPECT_EQ(units.Type(UnitTables::Temperature).Name(), "Temperature");
    // Volume holds 14 units, so the index 12 used in the other tests is in range.
    EXPECT_EQ(units.Type(UnitTables::Volume).Units().size(), 14u);
}

TEST(UnitTablesWithoutProfile, UseTheBuiltInNamesAndStoreNothing) {
    // Without a profile, display names can still be set and found, and SaveSettings has nowhere to
    // write but must return normally.
    UnitTables units;
    units.Unit(UnitTables::Volume, 7).SetDisplayName("cup");
    EXPECT_EQ(units.FindUnit("cup"), &units.Unit(UnitTables::Volume, 7));
    EXPECT_EQ(units.Unit(UnitTables::Weight, 5).DisplayText(), "lb");
    units.SaveSettings();
}
