// Tests of checking an equation as it is typed: codes, references, loops and where the syntax fails, in words.
#include "core/nutrition/EquationCheck.h"
#include "SmallDatabase.h"
#include "core/nutrition/ExpressionReader.h"

#include <gtest/gtest.h>

using Nutrient::EquationCheck;
using Nutrient::EquationDef;

// Words turns each set bit into one sentence, joined by newlines in bit order. Bit 1 is a nutrient
// not loaded, 2 a food not found, 4 an equation not found, 8 an evaluation failure and 16 an
// unmatched unit. Bits of 0 give the empty string.
TEST(EquationCheck, PutsErrorBitsIntoTheLabelsWords) {
    EXPECT_EQ(EquationCheck::Words(0), "");
    EXPECT_EQ(EquationCheck::Words(1 | 8), "A nutrient was not loaded.\nAn equation could not be evaluated.");
    EXPECT_EQ(EquationCheck::Words(2 | 4 | 16),
              "A food item was not found.\nAn equation was not found.\nA unit could not be matched.");
}

// Check finds no problem in nutrient codes, @ references to other equations, parentheses, unary
// minus or "?".
TEST(EquationCheck, AcceptsWhatEvaluates) {
    SmallDatabase small;
    const std::vector<EquationDef> equations{{"FatCal", "9*$FAT", true, 100}, {"Share", "@FatCal/$KCAL", true, 101}};
    const EquationCheck check(*small.database, equations);
    for (const char* text : {"9*$FAT", "@FatCal / $KCAL * 100", "(1+2)*?", "-($FAT-2)"}) {
        EXPECT_FALSE(check.Check(text)) << text << ": " << check.Check(text)->words;
    }
}

// Each case gives the bits, the 0-based position where reading failed (or none) and part of the
// words. An unknown code or the code of an unloaded nutrient sets bit 1, and an equation name in
// the wrong case sets bit 4. Syntax errors, a loop or a broken referenced equation set bit 8. The
// words count characters from 1, so position 7 is "character 8", and 6 is the end of "2*(3+4".
TEST(EquationCheck, SaysWhatIsWrongAndWhere) {
    SmallDatabase small;
    const std::vector<EquationDef> equations{
        {"FatCal", "9*$FAT", true, 100}, {"Loop", "@Loop+1", true, 101}, {"Broken", "2*(", true, 102}};
    const EquationCheck check(*small.database, equations);
    struct Case {
        const char* text;
        int bits;
        std::optional<std::size_t> position;
        const char* words;
    };
    const Case cases[] = {
        {"9*$FATS", 1, std::nullopt, "$FATS is not the code of any nutrient."},
        {"$VITX*2", 1, std::nullopt, "$VITX is the code of Vitamin X, which is not loaded"},
        {"@Fatcal*2", 4, std::nullopt, "@Fatcal names no equation."},
        {"2*(3+4", 8, 6, "The equation cannot be read at its end."},
        {"2 * + 3)", 8, 7, "The equation cannot be read at character 8 (\")\")."},
        {"2*3.4.5", 8, 2, "at character 3 (\"3.4.5\")"},
        {"fat*9", 8, 0, "at character 1 (\"fat*9\")"},
        {"@Loop", 8, 0, "@Loop refers back to itself."},
        {"1+@Broken", 8, 2, "The equation Broken that it refers to cannot be evaluated."},
    };
    for (const Case& c : cases) {
        const auto problem = check.Check(c.text);
        ASSERT_TRUE(problem) << c.text;
        EXPECT_EQ(problem->bits, c.bits) << c.text;
        EXPECT_EQ(problem->position, c.position) << c.text;
        EXPECT_NE(problem->words.find(c.words), std::string::npos) << c.text << ": " << problem->words;
    }
}

// Spaces in an equation name become underscores.
TEST(EquationCheck, NamesEquationsWithoutSpaces) {
    EXPECT_EQ(EquationCheck::EquationName("my ratio"), "my_ratio");
    EXPECT_EQ(EquationCheck::EquationName("plain"), "plain");
}
