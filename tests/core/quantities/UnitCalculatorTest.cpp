// Tests of the comment window's unit calculator: choosing units and converting values between them.
#include "core/quantities/UnitCalculator.h"

#include "core/quantities/CUnit.h"
#include "core/quantities/UnitTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

std::size_t PositionOf(const UnitCalculator& calculator, const std::string& name) {
    const auto names = calculator.UnitNames();
    const auto found = std::find(names.begin(), names.end(), name);
    // For a missing name this reports a failure and returns names.size(), an index past the end.
    // SetFrom and SetTo ignore such an index, as IgnoresChoicesOutsideTheLists expects.
    EXPECT_NE(found, names.end()) << name;
    return static_cast<std::size_t>(found - names.begin());
}

TEST(UnitCalculatorTest, ConvertsTheValueBetweenTheChosenUnits) {
    const UnitTables tables;
    const struct {
        UnitTables::Family family;
        std::string from;
        std::string to;
        std::string value;
        std::string result;
    } cases[] = {
        {UnitTables::Volume, "Cup", "Tablespoon", "1", "16"},
        {UnitTables::Volume, "Cup", "Milliliter", "1-1/2", "354.8824"},
        {UnitTables::Volume, "Tablespoon", "Teaspoon", "2--3", "6--9"},
        {UnitTables::Volume, "Teaspoon", "Cup", "1", "0.02083"},
        {UnitTables::Volume, "Cup", "Liter", "½", "0.1183"},
        {UnitTables::Temperature, "Fahrenheit", "Celsius", "212", "100"},
        {UnitTables::Temperature, "Celsius", "Fahrenheit", "-40", "-40"},
        {UnitTables::Temperature, "Celsius", "Fahrenheit", "180", "356"},
        {UnitTables::Weight, "Pound", "Gram", "1", "453.5925"},
        {UnitTables::Weight, "Microgram", "Kilogram", "1", "0.000000001"},
        {UnitTables::Length, "Inch", "Centimeter", "1", "2.54"},
        {UnitTables::Area, "Square Foot", "Square Meter", "10", "0.929"},
        {UnitTables::Volume, "Cup", "Tablespoon", "", ""},
        {UnitTables::Volume, "Cup", "Tablespoon", "a pinch", ""},
        {UnitTables::Weight, "Gram", "Gram", "0", "0"},
    };
    for (const auto& c : cases) {
        // A new calculator for each case keeps the previous case's choices from carrying over.
        UnitCalculator calculator(tables);
        calculator.SetFamily(c.family);
        calculator.SetFrom(PositionOf(calculator, c.from));
        calculator.SetTo(PositionOf(calculator, c.to));
        calculator.SetValue(c.value);
        EXPECT_EQ(calculator.Result(), c.result) << c.value << " " << c.from << " to " << c.to;
    }
}

TEST(UnitCalculatorTest, StartsOnVolumeAndAFamilyStartsWithItsFirstTwoUnits) {
    const UnitTables tables;
    UnitCalculator calculator(tables);
    EXPECT_EQ(calculator.FamilyNames(),
              (std::vector<std::string>{"Length", "Area", "Volume", "Weight", "Temperature"}));
    EXPECT_EQ(calculator.Family(), UnitTables::Volume);
    // Volume's first two units, Cup and Teaspoon, are the starting pair. Setting another family
    // picks that family's first two units.
    EXPECT_EQ(calculator.FromUnit().Name(), "Cup");
    EXPECT_EQ(calculator.ToUnit().Name(), "Teaspoon");

    calculator.SetFamily(UnitTables::Temperature);
    EXPECT_EQ(calculator.UnitNames(), (std::vector<std::string>{"Celsius", "Fahrenheit"}));
    EXPECT_EQ(calculator.FromUnit().Abbreviation(), "°C");
    EXPECT_EQ(calculator.ToUnit().Abbreviation(), "°F");
    calculator.SetValue("100");
    // After the family changes, the pair runs from °C to °F, so 100 gives 212.
    EXPECT_EQ(calculator.Result(), "212");
}

TEST(UnitCalculatorTest, IgnoresChoicesOutsideTheLists) {
    const UnitTables tables;
    UnitCalculator calculator(tables);
    calculator.SetFamily(UnitTables::Temperature);
    calculator.SetFrom(1);
    calculator.SetTo(7);
    // The choice of 7 is out of range because Temperature has only two units, so To keeps its
    // starting 1. Family 9 is past the five families and is ignored too, while the valid From of 1
    // stays.
    calculator.SetFamily(9);
    EXPECT_EQ(calculator.Family(), UnitTables::Temperature);
    EXPECT_EQ(calculator.From(), 1U);
    EXPECT_EQ(calculator.To(), 1U);
}

TEST(UnitCalculatorTest, FormatsNumbersWithoutLocaleOrTrailingZeros) {
    // The cases show the number format. A tiny error in the last digits is dropped. Small and
    // large numbers are written in full, with no exponent. A result that rounds to zero prints as
    // 0 without a minus sign.
    EXPECT_EQ(UnitCalculator::FormatNumber(16.000000000001), "16");
    EXPECT_EQ(UnitCalculator::FormatNumber(0.0625), "0.0625");
    EXPECT_EQ(UnitCalculator::FormatNumber(-0.00001), "-0.00001");
    EXPECT_EQ(UnitCalculator::FormatNumber(1e9), "1000000000");
    EXPECT_EQ(UnitCalculator::FormatNumber(-0.000000000000001), "0");
}

} // namespace
