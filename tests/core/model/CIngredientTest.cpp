// Tests of ingredient lines: name keys, comparing, combining, scaling and display in the user's units.
#include "core/model/CIngredient.h"

#include "core/model/QuantityRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace {

// Just enough of the amount notation for these tests: whole numbers, one
// half, and ranges written with two hyphens.
class FakeRules : public QuantityRules {
public:
    // An empty amount gives the default parse. Otherwise the third field is 2 for a range split at
    // the first "--" and 1 for a single value.
    ParsedAmount ParseAmount(std::string_view amount) const override {
        if (amount.empty()) {
            return {};
        }
        const std::size_t range = amount.find("--");
        if (range != std::string_view::npos) {
            return {Value(amount.substr(0, range)), Value(amount.substr(range + 2)), 2};
        }
        return {Value(amount), 0.0, 1};
    }
    // Shows the whole part, except that a nonzero value below one shows no "0". "½" is added when
    // the fraction is at least 0.5, and smaller fractions are dropped. For example, 0.5 gives "½",
    // 1.5 gives "1½", 1.25 gives "1" and 0 gives "0".
    std::string FormatAmount(double value) const override {
        const double whole = std::floor(value);
        std::string text = whole > 0 || value == 0 ? std::to_string(static_cast<int>(whole)) : "";
        return value - whole >= 0.5 ? text + "\u00BD" : text;
    }
    // "cup" and "T" share family 3, so they can combine; "oz" is alone in family 4. Any other unit
    // has no family.
    std::optional<int> UnitFamily(std::string_view unit) const override {
        static const std::map<std::string, int, std::less<>> families{{"cup", 3}, {"T", 3}, {"oz", 4}};
        const auto found = families.find(unit);
        return found != families.end() ? std::optional(found->second) : std::nullopt;
    }
    // Only tablespoons and cups convert, at 16 T per cup. Every other pair returns the value
    // unchanged.
    double ConvertUnit(double value, std::string_view fromUnit, std::string_view toUnit) const override {
        if (fromUnit == "T" && toUnit == "cup") {
            return value / 16;
        }
        return fromUnit == "cup" && toUnit == "T" ? value * 16 : value;
    }

    // "T" is shown as "Tbs.", other units with a family are shown as written, and units without a
    // family give nullopt.
    std::optional<std::string> UnitDisplayText(std::string_view unit) const override {
        if (unit == "T") {
            return "Tbs.";
        }
        return UnitFamily(unit).has_value() ? std::optional(std::string(unit)) : std::nullopt;
    }
    // Only "T" has a display target ("cup"), so only tablespoon lines are shown converted.
    std::optional<std::string> ConversionTarget(std::string_view unit) const override {
        return unit == "T" ? std::optional<std::string>("cup") : std::nullopt;
    }

private:
    // "½" takes two bytes in UTF-8, so two bytes are removed. A bare "½" leaves empty text and
    // gives 0.5.
    static double Value(std::string_view text) {
        const bool half = text.ends_with("\u00BD");
        if (half) {
            text.remove_suffix(2);
        }
        return (text.empty() ? 0.0 : std::stod(std::string(text))) + (half ? 0.5 : 0.0);
    }
};

} // namespace

// The key ends before a spaced " -- " and keeps the space before it. Hyphens with no spaces around
// them do not split the name.
TEST(CIngredient, TakesTheNameKeyUpToTheDoubleHyphen) {
    EXPECT_EQ(CIngredient("", "", "salt").NameKey(), "salt");
    EXPECT_EQ(CIngredient("", "", "butter -- softened").NameKey(), "butter ");
    EXPECT_EQ(CIngredient("", "", "flour--sifted").NameKey(), "flour--sifted");
}

TEST(CIngredient, ComparesAmountUnitAndNameWithoutCase) {
    const CIngredient line("1", "Cup", "Flour -- sifted");
    // Amount, unit case, a trailing space on the unit and the text after the double hyphen are all
    // ignored, so these lines compare equal.
    EXPECT_EQ(line.Compare(CIngredient("1", "cup ", "flour -- packed")), 0);
    EXPECT_EQ(line.Compare(CIngredient("2", "T", "sugar")),
              CIngredient::kAmountDiffers | CIngredient::kUnitDiffers | CIngredient::kNameDiffers);
}

TEST(CIngredient, CombinesOnlyLinesOfOneIngredientAndUnitFamily) {
    const FakeRules rules;
    CIngredient flour("1", "cup", "flour");
    // The 8 T convert to 8 / 16 = 0.5 cup, so 1 + 0.5 = 1.5, formatted as "1½".
    EXPECT_TRUE(flour.Combine(CIngredient("8", "T", "flour"), 1.0, rules));
    EXPECT_EQ(flour.Amount(), "1\u00BD");

    CIngredient cup("1", "cup", "flour");
    // Lines in another unit family, with no unit, or with another name are refused, and the amount
    // stays as it was.
    EXPECT_FALSE(cup.Combine(CIngredient("2", "oz", "flour"), 1.0, rules));
    EXPECT_FALSE(cup.Combine(CIngredient("2", "", "flour"), 1.0, rules));
    EXPECT_FALSE(cup.Combine(CIngredient("2", "cup", "sugar"), 1.0, rules));
    EXPECT_EQ(cup.Amount(), "1");
}

TEST(CIngredient, CombinesRangesWithSingleAmounts) {
    const FakeRules rules;
    CIngredient range("1--2", "", "eggs");
    ASSERT_TRUE(range.Combine(CIngredient("3", "", "eggs"), 1.0, rules));
    // A single amount is added only to the top of a range: 1--2 plus 3 gives 1--(2+3). When a
    // range is added to a single amount, its top is used: 3 + 2 = 5. An empty amount counts as 0.
    EXPECT_EQ(range.Amount(), "1--5");
    CIngredient single("3", "", "eggs");
    ASSERT_TRUE(single.Combine(CIngredient("1--2", "", "eggs"), 1.0, rules));
    EXPECT_EQ(single.Amount(), "5");
    CIngredient none("", "", "eggs");
    ASSERT_TRUE(none.Combine(CIngredient("2", "", "eggs"), 1.0, rules));
    EXPECT_EQ(none.Amount(), "2");
}

TEST(CIngredient, ScalesAmountsAndRanges) {
    const FakeRules rules;
    CIngredient single("1\u00BD", "cup", "milk");
    single.Scale(2.0, 1.0, rules);
    EXPECT_EQ(single.Amount(), "3");
    CIngredient range("2--3", "cup", "milk");
    range.Scale(0.5, 1.0, rules);
    // Both ends scale: 2 × 0.5 = 1 and 3 × 0.5 = 1.5, shown as "1--1½".
    EXPECT_EQ(range.Amount(), "1--1\u00BD");
    CIngredient portion("2", "", "eggs");
    // The second factor also multiplies the amount: 2 × 1.0 × 2.0 = 4.
    portion.Scale(1.0, 2.0, rules);
    EXPECT_EQ(portion.Amount(), "4");
    CIngredient empty("", "", "salt");
    empty.Scale(3.0, 1.0, rules);
    // An empty amount stays empty at any factor.
    EXPECT_EQ(empty.Amount(), "");
}

TEST(CIngredient, DisplaysAmountsInTheUsersUnits) {
    const FakeRules rules;
    struct Case {
        CIngredient line;
        std::string amount;
        std::string unit;
    };
    // "pinch" has no family and is shown unchanged. Tablespoon amounts are shown in cups: 8 / 16
    // gives "½", and 16 / 16 gives the range's top of 1. An empty amount stays empty, with only
    // the unit text changed.
    const Case cases[] = {
        {CIngredient("3", "pinch", "salt"), "3", "pinch"},  {CIngredient("2", "cup", "milk"), "2", "cup"},
        {CIngredient("8", "T", "butter"), "\u00BD", "cup"}, {CIngredient("8--16", "T", "butter"), "\u00BD--1", "cup"},
        {CIngredient("", "T", "oil"), "", "Tbs."},
    };
    for (const Case& c : cases) {
        const auto shown = c.line.Display(rules);
        EXPECT_EQ(shown.amount, c.amount) << c.line.Amount() << ' ' << c.line.Unit();
        EXPECT_EQ(shown.unit, c.unit) << c.line.Amount() << ' ' << c.line.Unit();
    }
}
