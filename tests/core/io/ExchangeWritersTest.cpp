// Tests of writing Meal-Master and MasterCook text: amounts, units, and recipes that read back as they were.
#include "core/io/ExchangeText.h"
#include "core/io/MasterCookWriter.h"
#include "core/io/MealMasterWriter.h"
#include "core/io/RecipeTextWalker.h"
#include "core/model/CRecipeBook.h"
#include "core/quantities/UnitTables.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Builds a recipe with four ingredients. One has a hyphenated mixed number, one an escaped
// single-character fraction and one an empty unit. The instructions hold two CR LF separated
// paragraphs, so both writers get amounts to rewrite and text to wrap.
std::unique_ptr<CRecipe> Pancakes() {
    auto recipe = std::make_unique<CRecipe>();
    recipe->SetTitle("Buttermilk Pancakes");
    recipe->SetKeywords("Breakfast; Main Dish");
    recipe->SetServings(4);
    recipe->AppendIngredient(CIngredient("2", "C", "flour"));
    recipe->AppendIngredient(CIngredient("1-1/2", "T", "sugar"));
    recipe->AppendIngredient(CIngredient("\xC2\xBD", "t", "salt"));
    recipe->AppendIngredient(CIngredient("2", "", "eggs"));
    recipe->SetText("Whisk the dry ingredients together and stir in the buttermilk, eggs and melted butter until "
                    "just combined; a few lumps are fine.\r\nCook on a hot griddle.");
    return recipe;
}

using Write = std::function<void(std::string&, const CRecipe&)>;

} // namespace

TEST(ExchangeText, AmountsAreWrittenInPlainFractions) {
    // Each pair is a stored amount and what AsciiAmount should write. "1-1/2" loses its hyphen, a
    // doubled hyphen in a range becomes one, and decimals near a common fraction become it (0.333
    // to 1/3, 0.37 to 3/8). 1.15, words and the empty string come through as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"2", "2"},      {"1-1/2", "1 1/2"}, {"\xC2\xBD", "1/2"}, {"1\xC2\xBE", "1 3/4"}, {"0.333", "1/3"},
        {"2--3", "2-3"}, {"0.37", "3/8"},    {"1.15", "1.15"},    {"a few", "a few"},     {"", ""},
    };
    for (const auto& [stored, written] : cases) {
        EXPECT_EQ(ExchangeText::AsciiAmount(stored), written) << stored;
    }
}

TEST(ExchangeText, WrapsParagraphsAtTheWidth) {
    // With the two-space indent and width 14, "  one two three" would be 15 characters, so the
    // break falls before "three"; every line, the last included, keeps the indent and ends with a
    // newline.
    const std::string wrapped = ExchangeText::Wrap("one two three four five", "  ", 14);
    EXPECT_EQ(wrapped, "  one two\n  three four\n  five\n");
    // CR LF and a lone LF both end a paragraph, the blank line yields nothing, and the leading
    // spaces of "  b" are dropped.
    EXPECT_EQ(ExchangeText::Paragraphs("a\r\n\r\n  b\nc"), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(ExchangeWriters, UnitsTakeTheFormatsOwnNames) {
    // Both writers share the same unit tables: Meal-Master maps a stored unit code to its own
    // short code, while MasterCook spells the measure out, singular or plural by the count passed.
    const UnitTables units;
    const MealMasterWriter mealMaster(units);
    const MasterCookWriter masterCook(units);
    EXPECT_EQ(mealMaster.UnitCode("C"), "c");
    EXPECT_EQ(mealMaster.UnitCode("T"), "tb");
    EXPECT_EQ(mealMaster.UnitCode("t"), "ts");
    EXPECT_EQ(mealMaster.UnitCode("pinch"), "pinch");
    EXPECT_EQ(masterCook.MeasureWord("C", 2), "cups");
    EXPECT_EQ(masterCook.MeasureWord("T", 1), "tablespoon");
}

// Whatever the format, our own reader gets back what was written: title,
// servings, categories, every ingredient and the instructions' words.
TEST(ExchangeWriters, RecipesReadBackAsTheyWereWritten) {
    const UnitTables units;
    const MealMasterWriter mealMaster(units);
    const MasterCookWriter masterCook(units);
    // Each format pairs a label with its writer wrapped to the common Write signature, so one loop
    // checks both.
    const std::pair<const char*, Write> formats[] = {
        {"Meal-Master", [&](std::string& out, const CRecipe& r) { mealMaster.WriteRecipe(out, r); }},
        {"MasterCook", [&](std::string& out, const CRecipe& r) { masterCook.WriteRecipe(out, r); }},
    };
    for (const auto& [name, write] : formats) {
        const auto original = Pancakes();
        // A second recipe written after the first checks that the reader finds where one recipe
        // ends and the next begins in the same text.
        auto second = Pancakes();
        second->SetTitle("Second Batch");
        std::string text;
        write(text, *original);
        write(text, *second);

        CRecipeBook book(1);
        RecipeTextWalker walker(units);
        const auto result = walker.ReadInto(text, book);
        // On failure the whole written text is printed, so the format's output can be seen.
        ASSERT_EQ(book.Recipes().size(), 2U) << name << "\n" << text;
        EXPECT_EQ(result.unplacedLines, 0U) << name << "\n" << text;
        const CRecipe& read = *book.Recipes().front();
        EXPECT_EQ(read.Title(), "Buttermilk Pancakes") << name;
        EXPECT_EQ(read.Servings(), 4) << name;
        EXPECT_EQ(read.Keywords(), "Breakfast; Main Dish") << name;
        ASSERT_EQ(read.Ingredients().size(), 4U) << name << "\n" << text;
        EXPECT_EQ(read.Ingredients()[1].Description(), "sugar") << name;
        // Depending on the format, the unit may come back as a code or as a spelled-out word. It
        // is looked up as a unit first and as a word second, and either must resolve to the same
        // unit as "T".
        const std::string_view unit = read.Ingredients()[1].Unit();
        const CUnit* tablespoon = units.FindUnit(unit) != nullptr ? units.FindUnit(unit) : units.FindWord(unit);
        EXPECT_EQ(tablespoon, units.FindUnit("T")) << name << ": '" << unit << "'";
        EXPECT_EQ(read.Ingredients()[3].Description(), "eggs") << name;
        // Only phrases are searched for, because the writers wrap lines and the reader may join
        // them back differently.
        EXPECT_NE(read.Text().find("a few lumps are fine."), std::string::npos) << name << ": " << read.Text();
        EXPECT_NE(read.Text().find("Cook on a hot griddle."), std::string::npos) << name;
        EXPECT_EQ(book.Recipes().back()->Title(), "Second Batch") << name;
    }
}
