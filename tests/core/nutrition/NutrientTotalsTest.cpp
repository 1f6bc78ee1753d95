// Tests of a recipe's nutrient totals: summing ingredients, the stored table, and when it is forgotten.
#include "core/nutrition/NutrientTotals.h"
#include "core/model/ArchiveReader.h"
#include "core/model/ArchiveWriter.h"
#include "core/model/CRecipe.h"
#include "core/model/NutrientCache.h"
#include "core/nutrition/Database.h"
#include "core/nutrition/NutrientEquation.h"
#include "core/nutrition/RecipeNutrients.h"

#include <gtest/gtest.h>

#include <sstream>

using Nutrient::NutrientTotals;

namespace {

// The shipped tables sit two folders above the test data directory.
const std::filesystem::path kShippedData = std::filesystem::path(SB_TEST_DATA_DIR) / ".." / ".." / "data";
constexpr int kCheddar = 1009;

// The shipped database, read once for the whole file.
Nutrient::Database& Shipped() {
    // The database is constructed on the first call only, but LoadTables runs on every call.
    static Nutrient::Database database(kShippedData);
    database.LoadTables();
    return database;
}

} // namespace

// Each factor is the portion's weight over 100 g. A cup is 132 g, giving 1.32; "1/2" "cups" gives
// 0.66, so fractions and plurals are read; 2 oz of 28.35 g gives 0.567. Loaded nutrients must
// equal the table value times the factor, and unloaded ones must be absent.
TEST(NutrientTotals, SumsCheddarAsTheUsdaTableGivesIt) {
    Nutrient::Database& database = Shipped();
    const Nutrient::FoodItem* cheddar = database.FindItem(kCheddar);
    ASSERT_NE(cheddar, nullptr);
    const Nutrient::NutrientEquation equations(database);
    const struct {
        const char* quantity;
        const char* unit;
        double factor;
    } cases[] = {{"100", "g", 1.0}, {"1", "cup", 1.32}, {"1/2", "cups", 0.66}, {"2", "oz", 0.567}};
    for (const auto& c : cases) {
        NutrientTotals totals;
        EXPECT_EQ(totals.AddIngredient(equations, c.quantity, c.unit, kCheddar), 0) << c.unit;
        for (const auto& [id, nutrient] : database.NutrientTable()) {
            const auto usda = cheddar->Value(id);
            if (!nutrient.load) {
                EXPECT_FALSE(totals.Value(id).has_value()) << id;
            } else if (usda) {
                ASSERT_TRUE(totals.Value(id).has_value()) << id;
                EXPECT_DOUBLE_EQ(*totals.Value(id), *usda * c.factor) << c.unit << " nutrient " << id;
            }
        }
        // The first shipped equation must be CaloriesFromFat. Its total is 9 × 33.14 g of fat ×
        // factor.
        const auto caloriesFromFat = database.Equations().front();
        ASSERT_EQ(caloriesFromFat.name, "CaloriesFromFat");
        EXPECT_NEAR(*totals.Value(caloriesFromFat.id), 9 * 33.14 * c.factor, 1e-9) << c.unit;
    }
    // At a factor of 1 the totals are compared exactly, since no scaling rounds them.
    NutrientTotals exact;
    exact.AddIngredient(equations, "100", "g", kCheddar);
    EXPECT_EQ(*exact.Value(1), 403);
    EXPECT_EQ(*exact.Value(3), 33.14);
    EXPECT_EQ(*exact.Value(4), 21.092);
}

TEST(NutrientTotals, AddsIngredientsAndRecordsTheirErrors) {
    Nutrient::Database& database = Shipped();
    const Nutrient::NutrientEquation equations(database);
    NutrientTotals totals;
    // A link of 0 adds nothing, reports no error and leaves the totals empty.
    EXPECT_EQ(totals.AddIngredient(equations, "1", "cup", 0), 0);
    EXPECT_TRUE(totals.Empty());
    totals.AddIngredient(equations, "100", "g", kCheddar);
    totals.AddIngredient(equations, "1", "cup", kCheddar);
    // 100 g plus one 132 g cup makes a factor of 2.32.
    EXPECT_DOUBLE_EQ(*totals.Value(1), 403 * 2.32);
    // The unmatched unit is reported but still adds one 100 g portion, raising the factor to 3.32.
    EXPECT_EQ(totals.AddIngredient(equations, "1", "handful", kCheddar), Nutrient::kUnitNotMatched);
    EXPECT_DOUBLE_EQ(*totals.Value(1), 403 * 3.32);
    // An unknown item adds nothing and reports both the unit bit and the item bit.
    EXPECT_EQ(totals.AddIngredient(equations, "1", "g", 999999), Nutrient::kUnitNotMatched | Nutrient::kItemNotFound);
    EXPECT_DOUBLE_EQ(*totals.Value(1), 403 * 3.32);

    // Adding the totals scaled by 2 and then by 0 gives 1.5 times them. The error bits carry over
    // unchanged.
    NutrientTotals day;
    day.AddScaled(totals, 2);
    day.AddScaled(totals, 0);
    EXPECT_DOUBLE_EQ(*day.Value(1), 403 * 3.32 * 1.5);
    EXPECT_EQ(day.ErrorBits(), totals.ErrorBits());
}

// Equation entries are keyed 100 plus the equation's position. "Fiber" is fourth in the first
// database, so 103, and second in the second, so 101; Store and Load re-key it by name. "Gone"
// names no equation in either database and keeps key 102. Plain nutrient 3 and error bits 16 pass
// through unchanged.
TEST(NutrientTotals, ReKeysStoredEquationsByName) {
    Nutrient::Database before;
    for (const char* name : {"A", "B", "C", "Fiber"}) {
        before.AddEquation(name, "1", true);
    }
    NutrientCache stored;
    stored.SetErrorBits(16);
    stored.Set({3, 12.5, {}});
    stored.Set({103, 4.0, "Fiber"});
    stored.Set({102, 7.0, "Gone"});
    NutrientTotals totals;
    totals.LoadCache(stored, before);
    ArchiveWriter writer;
    totals.Store(writer, before);

    Nutrient::Database after;
    after.AddEquation("Protein", "1", true);
    after.AddEquation("Fiber", "1", true);
    std::istringstream in(writer.Bytes());
    ArchiveReader reader(in);
    NutrientTotals loaded;
    loaded.Load(reader, after);
    EXPECT_EQ(loaded.ErrorBits(), 16);
    EXPECT_EQ(loaded.Value(101), 4.0);
    EXPECT_EQ(loaded.Value(102), 7.0);
    EXPECT_EQ(loaded.Value(3), 12.5);
    EXPECT_FALSE(loaded.Value(103).has_value());
}

// The header announces a million entries but only one short follows. Load throws ArchiveError
// instead of reading on.
TEST(NutrientTotals, RejectsATruncatedStoredTable) {
    Nutrient::Database database;
    ArchiveWriter writer;
    writer.WriteInt(0);
    writer.WriteInt(1000000);
    writer.WriteShort(3);
    std::istringstream in(writer.Bytes());
    ArchiveReader reader(in);
    NutrientTotals totals;
    EXPECT_THROW(totals.Load(reader, database), ArchiveError);
}

// Each line is a three-digit key and then the value, nine characters with three decimals, in key
// order. For example, fat 12.5 becomes "003000012.500". Nutrients 60 and 2 are left out.
TEST(NutrientTotals, WritesTheLabelNutrientsForHandhelds) {
    Nutrient::Database database;
    database.SetNutrient({3, true, "Total Fat", "g", "$FAT", '1'});
    database.SetNutrient({12, true, "Protein", "g", "$PROT", '2'});
    database.SetNutrient({60, true, "Beyond", "g", "$BEY", '1'});
    database.SetNutrient({2, true, "Water", "g", "$WATER", 0});
    database.AddEquation("Fatcal", "9*$FAT", true);
    NutrientCache cache;
    cache.Set({12, 3.25, {}});
    cache.Set({100, 112.5, "Fatcal"});
    cache.Set({3, 12.5, {}});
    cache.Set({60, 1, {}});
    cache.Set({2, 1, {}});
    NutrientTotals totals;
    totals.LoadCache(cache, database);
    EXPECT_EQ(totals.NutrientText(database), "003000012.500\n012000003.250\n100000112.500\n");
}

// Available fills the recipe's table from its linked ingredients and skips the unlinked water.
// Text starts with the servings, then the nutrient lines.
TEST(RecipeNutrients, FillsTheRecipeTableOnceAndKeepsIt) {
    Nutrient::Database& database = Shipped();
    CRecipe recipe;
    recipe.SetServings(4);
    recipe.AppendIngredient(CIngredient("100", "g", "cheddar cheese", kCheddar));
    recipe.AppendIngredient(CIngredient("1", "cup", "", kCheddar));
    recipe.AppendIngredient(CIngredient("1", "cup", "water"));
    ASSERT_TRUE(Nutrient::RecipeNutrients::Available(recipe, database));
    EXPECT_EQ(Nutrient::RecipeNutrients::Totals(recipe, database).Value(1), 403.0);
    EXPECT_TRUE(Nutrient::RecipeNutrients::Text(recipe, database).starts_with("4\n001000403.000\n003000033.140\n"));

    // A table that is filled is used as it is, even when the food changed.
    recipe.Nutrients().Set({1, 1.0, {}});
    EXPECT_EQ(Nutrient::RecipeNutrients::Totals(recipe, database).Value(1), 1.0);

    // A recipe with no linked ingredient has no nutrients.
    CRecipe unlinked;
    unlinked.AppendIngredient(CIngredient("1", "cup", "flour"));
    EXPECT_FALSE(Nutrient::RecipeNutrients::Available(unlinked, database));

    // A link to a missing item still counts as available. It records kItemNotFound and a calorie
    // total of 0.
    CRecipe broken;
    broken.AppendIngredient(CIngredient("1", "cup", "lost", 999999));
    EXPECT_TRUE(Nutrient::RecipeNutrients::Available(broken, database));
    EXPECT_EQ(broken.Nutrients().ErrorBits(), Nutrient::kItemNotFound | 0);
    EXPECT_EQ(Nutrient::RecipeNutrients::Totals(broken, database).Value(1), 0.0);
}

// Moving an ingredient keeps the table. Replacing one, changing a link, appending and removing
// each empty it, and refill restores it before the next change.
TEST(RecipeNutrients, ForgetsTheTableWhenTheIngredientsChange) {
    Nutrient::Database& database = Shipped();
    CRecipe recipe;
    recipe.AppendIngredient(CIngredient("100", "g", "cheddar", kCheddar));
    recipe.AppendIngredient(CIngredient("1", "cup", "cheddar", kCheddar));
    const auto refill = [&] {
        ASSERT_TRUE(Nutrient::RecipeNutrients::Available(recipe, database));
        ASSERT_FALSE(recipe.Nutrients().Empty());
    };
    refill();
    recipe.MoveIngredient(0, 1);
    EXPECT_FALSE(recipe.Nutrients().Empty());
    // The 100 g of cheese is the second line now.
    recipe.ReplaceIngredient(1, CIngredient("200", "g", "cheddar", kCheddar));
    EXPECT_TRUE(recipe.Nutrients().Empty());
    refill();
    // After the move the cup is first, so the total factor is 1.32 + 2.
    EXPECT_DOUBLE_EQ(*Nutrient::RecipeNutrients::Totals(recipe, database).Value(1), 403 * 3.32);
    recipe.ReplaceIngredient(1, CIngredient("200", "oz", "cheddar", kCheddar));
    EXPECT_TRUE(recipe.Nutrients().Empty());
    refill();
    recipe.SetIngredientLink(1, 0);
    EXPECT_TRUE(recipe.Nutrients().Empty());
    refill();
    recipe.AppendIngredient(CIngredient("1", "", "egg"));
    EXPECT_TRUE(recipe.Nutrients().Empty());
    refill();
    recipe.RemoveIngredient(2);
    EXPECT_TRUE(recipe.Nutrients().Empty());
}

// Both merge modes empty the table once the partner's ingredients come in.
TEST(RecipeNutrients, ForgetsTheTableWhenAMergeBringsIngredients) {
    for (const MergeMode mode : {MergeMode::KeepBoth, MergeMode::Replace}) {
        CRecipe recipe;
        recipe.AppendIngredient(CIngredient("100", "g", "cheddar", kCheddar));
        ASSERT_TRUE(Nutrient::RecipeNutrients::Available(recipe, Shipped()));
        CRecipe imported;
        imported.AppendIngredient(CIngredient("1", "cup", "cheddar", kCheddar));
        recipe.LinkPartner(imported);
        recipe.MergeFromPartner(mode);
        EXPECT_TRUE(recipe.Nutrients().Empty());
    }
}
