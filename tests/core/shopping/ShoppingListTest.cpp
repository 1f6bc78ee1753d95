// Tests of the shopping list's merging: recipes, menus, items, inventory rows and duplicates.
#include "core/shopping/ShoppingList.h"
#include "core/menus/CSBMenu.h"
#include "core/model/CRecipe.h"
#include "core/model/TableQuantityRules.h"
#include "core/quantities/UnitTables.h"
#include "core/render/CHtmlWriter.h"
#include "core/settings/CSettings.h"
#include "core/shopping/CInvItem.h"
#include "core/shopping/ShoppingListObserver.h"
#include "core/shopping/ShoppingListPage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Lines = std::vector<std::pair<std::string, std::string>>;

class ShoppingListTest : public ::testing::Test {
protected:
    // Each line must have amount, unit and name in that order; at() throws if a line has fewer
    // than three entries.
    std::unique_ptr<CRecipe> Recipe(const std::vector<std::vector<std::string>>& lines) {
        auto recipe = std::make_unique<CRecipe>();
        for (const auto& line : lines) {
            recipe->AppendIngredient(CIngredient(line.at(0), line.at(1), line.at(2)));
        }
        return recipe;
    }

    // Appends without merging, so a test can set up rows that AddItem would have merged.
    void AddRow(const std::string& amount, const std::string& item) {
        ShoppingRow row;
        row.cells[ShoppingRow::Amount] = amount;
        row.cells[ShoppingRow::Item] = item;
        list.AppendRow(row);
    }

    Lines Shown() const {
        Lines shown;
        for (const ShoppingRow& row : list.AllRows()) {
            shown.emplace_back(row.Cell(ShoppingRow::Amount), row.Cell(ShoppingRow::Item));
        }
        return shown;
    }

    UnitTables tables;
    TableQuantityRules rules{tables};
    ShoppingList list{rules};
};

// One recipe case: the rows before, the ingredient lines, the scale factor and the expected rows
// after.
struct RecipeCase {
    const char* name;
    Lines before;
    std::vector<std::vector<std::string>> ingredients;
    double factor;
    Lines after;
};

} // namespace

TEST_F(ShoppingListTest, AddsRecipeIngredientsMergingWhereUnitsAllow) {
    // Worked numbers: 8 T converts to ½ cup, so 1 + ½ = 1½ cup in the row's unit; "1-1/2" cup × 2
    // = 3 cup; 1 cup × 0.5 added to 1 cup gives 1½. Oz cannot join cup, so it gets its own row. An
    // ingredient whose name before " -- " is empty adds nothing, and "onion -- chopped" keys as
    // "onion".
    const RecipeCase cases[] = {
        {"same unit", {{"1 cup", "flour"}}, {{"2", "cup", "flour"}}, 1.0, {{"3 cup", "flour"}}},
        {"convertible units into the row's unit",
         {{"1 cup", "flour"}},
         {{"8", "T", "flour"}},
         1.0,
         {{"1\u00BD cup", "flour"}}},
        {"another unit family",
         {{"1 cup", "flour"}},
         {{"2", "oz", "flour"}},
         1.0,
         {{"1 cup", "flour"}, {"2 oz", "flour"}}},
        {"the row scan ignores case, the addition does not",
         {{"1 cup", "Flour"}},
         {{"2", "cup", "flour"}},
         1.0,
         {{"1 cup", "Flour"}, {"2 cup", "flour"}}},
        {"the second row of the name takes it",
         {{"1 lb", "sugar"}, {"1 cup", "sugar"}},
         {{"1", "cup", "sugar"}},
         1.0,
         {{"1 lb", "sugar"}, {"2 cup", "sugar"}}},
        {"counts without unit", {{"2", "eggs"}}, {{"3", "", "eggs"}}, 1.0, {{"5", "eggs"}}},
        {"ranges", {{"1--2 cup", "milk"}}, {{"1", "cup", "milk"}}, 1.0, {{"1--3 cup", "milk"}}},
        {"scaled by the factor",
         {},
         {{"1-1/2", "cup", "rice"}, {"2", "", "eggs"}},
         2.0,
         {{"3 cup", "rice"}, {"4", "eggs"}}},
        {"scaled into an existing row", {{"1 cup", "rice"}}, {{"1", "cup", "rice"}}, 0.5, {{"1\u00BD cup", "rice"}}},
        {"empty name keys are skipped", {}, {{"1", "cup", ""}, {"2", "", " -- chopped"}}, 1.0, {}},
        {"the name key without what follows --",
         {{"1", "onion"}},
         {{"1", "", "onion -- chopped"}},
         1.0,
         {{"2", "onion"}}},
        {"two lines of one recipe merge", {}, {{"1", "T", "butter"}, {"1", "T", "butter"}}, 1.0, {{"2 T", "butter"}}},
    };
    for (const RecipeCase& c : cases) {
        // Each case starts from an empty list, so rows made by earlier cases cannot take part in
        // the merge.
        list.DeleteAll();
        for (const auto& [amount, item] : c.before) {
            AddRow(amount, item);
        }
        list.AddRecipe(*Recipe(c.ingredients), c.factor);
        EXPECT_EQ(Shown(), c.after) << c.name;
    }
}

TEST_F(ShoppingListTest, AddItemMergesTheFirstRowWithTheSameUnitAndSkipsOthers) {
    AddRow("2 lb", "Potatoes");
    AddRow("3", "potatoes");
    // "1 POTATOES" has no unit, so it skips "2 lb" and merges into the unitless "3" to give 4, and
    // the row keeps its own spelling; "1 kg" matches neither row, so it is appended with the
    // spelling given.
    list.AddItem("1", "POTATOES");
    list.AddItem("1 kg", "potatoes");
    list.AddItem("1", "apples");
    EXPECT_EQ(Shown(), (Lines{{"2 lb", "Potatoes"}, {"4", "potatoes"}, {"1 kg", "potatoes"}, {"1", "apples"}}));
}

TEST_F(ShoppingListTest, EveryChangeMarksTheListModifiedAndTouchesTheCountersOnce) {
    EXPECT_FALSE(list.Modified());
    list.AddItem("1", "apples");
    list.AddItem("1", "pears");
    EXPECT_TRUE(list.Modified());
    // Two changes made without a sync raise the current counter only once, from 0 to 1, and leave
    // the synchronised counter at 0.
    EXPECT_EQ(list.Sync().current, 1U);
    EXPECT_EQ(list.Sync().synchronised, 0U);
}

TEST_F(ShoppingListTest, InventoryRowsCountPlainNumbersByExactName) {
    // The CInvItem fields follow the inventory's column order (item, on hand, goal, misc., aisle,
    // cost, store), and the row takes its aisle, cost and store from them.
    CInvItem milk{"Milk", 0, 4, "", "Dairy", "1.20", "Corner shop"};
    list.AddItem("1 l", "Milk");
    // The "1 l" row is an ordinary row, so the inventory counts build a second row: 2 + 1 = 3.
    list.AddInventoryItem(2, milk);
    list.AddInventoryItem(1, milk);
    ASSERT_EQ(list.RowCount(), 2U);
    const ShoppingRow& row = list.Row(1);
    EXPECT_TRUE(row.inventory);
    EXPECT_EQ(row.cells, (std::array<std::string, 5>{"3", "Milk", "Dairy", "1.20", "Corner shop"}));

    // Removal matches the exact name, so "milk" finds nothing. Removing 1 leaves 2, and removing 2
    // deletes the row.
    EXPECT_FALSE(list.RemoveInventoryItem(1, "milk"));
    EXPECT_TRUE(list.RemoveInventoryItem(1, "Milk"));
    EXPECT_EQ(list.Row(1).Cell(ShoppingRow::Amount), "2");
    EXPECT_TRUE(list.RemoveInventoryItem(2, "Milk"));
    EXPECT_EQ(list.RowCount(), 1U);

    list.AddInventoryItem(2, milk);
    // A count of -1 keeps the amount 2 but turns the row into an ordinary row.
    EXPECT_TRUE(list.RemoveInventoryItem(-1, "Milk"));
    EXPECT_FALSE(list.Row(1).inventory);
    EXPECT_EQ(list.Row(1).Cell(ShoppingRow::Amount), "2");
}

TEST_F(ShoppingListTest, MergeDuplicatesFoldsLaterRowsIntoEarlierOnes) {
    AddRow("1 lb", "carrots");
    AddRow("2", "eggs");
    ShoppingRow imported;
    imported.cells = {"1 lb", "Carrots", "5", "0.99", "Market"};
    list.AppendRow(imported);
    AddRow("1 kg", "carrots");
    AddRow("1", "eggs");
    // Every row that merges here sits at index 2 or later. "1 lb Carrots" joins "1 lb carrots" to
    // give 2 lb and also fills row 0's empty Store with "Market"; "1 eggs" joins "2 eggs"; "1 kg"
    // cannot join lb and stays as a row.
    list.MergeDuplicates(2);
    EXPECT_EQ(Shown(), (Lines{{"2 lb", "carrots"}, {"3", "eggs"}, {"1 kg", "carrots"}}));
    EXPECT_EQ(list.Row(0).Cell(ShoppingRow::Store), "Market");
}

TEST_F(ShoppingListTest, AddsMenusMealByMealWithCountsAsFactors) {
    auto pancakes = Recipe({{"1", "cup", "flour"}, {"2", "", "eggs"}});
    auto menu = std::make_unique<CSBMenu>();
    menu->SetRule({0, 0, 0, 0});
    menu->SetMeal("Breakfast");
    menu->AddRecipe("Breakfast", *pancakes);
    CSBMeal::Item juice;
    juice.kind = CSBMeal::Item::SimpleItem;
    juice.text = "orange juice";
    juice.count = 2;
    menu->AddItem("Breakfast", juice);
    // The meal's first item is the pancake recipe added above, so its count becomes 3, while the
    // juice keeps its count of 2.
    menu->FindMeal("Breakfast")->Items().front().count = 3;
    std::vector<std::unique_ptr<CSBMenu>> menus;
    menus.push_back(std::move(menu));

    using namespace std::chrono;
    // Over two days each count is a factor: flour 1 × 3 × 2 = 6 cup, eggs 2 × 3 × 2 = 12, and
    // juice 2 × 2 = 4.
    list.AddMenusOfDays(menus, year{2024} / December / 31, 2);
    EXPECT_EQ(Shown(), (Lines{{"6 cup", "flour"}, {"12", "eggs"}, {"4", "orange juice"}}));
}

TEST_F(ShoppingListTest, TellsItsObserverAfterEachChange) {
    struct Counting : ShoppingListObserver {
        void ShoppingListChanged() override { ++changes; }
        int changes = 0;
    } observer;
    list.SetObserver(&observer);
    list.AddItem("1", "apples");
    list.SetCell(0, ShoppingRow::Store, "Market");
    // Setting the same value again is not a change, so the three calls counted are AddItem, the
    // first SetCell and DeleteRow.
    list.SetCell(0, ShoppingRow::Store, "Market");
    list.DeleteRow(0);
    EXPECT_EQ(observer.changes, 3);
}

TEST_F(ShoppingListTest, FindsRowsByNameAfterInsertsDeletesAndRenames) {
    AddRow("1", "apples");
    AddRow("1", "pears");
    // After the insert, rename and delete the rows are plums then pears. The two adds merge into
    // those rows at their new indexes rather than appending, so name lookup follows every shift.
    list.InsertRow(0);
    list.SetCell(0, ShoppingRow::Item, "plums");
    list.DeleteRow(1);
    list.AddItem("1", "pears");
    list.AddItem("1", "plums");
    EXPECT_EQ(Shown(), (Lines{{"2", "plums"}, {"2", "pears"}}));
}

TEST_F(ShoppingListTest, ThePageShowsTheTitleAndEveryRowWithItsMarkupEscaped) {
    AddRow("1 lb", "fish & <chips>");
    AddRow("2", "lemons");
    const CSettings settings;
    // Both "&" and the angle brackets come back as entities, and the Store column header comes
    // before the first row's text.
    const std::string html = ShoppingListPage::Build(list, settings)->GetHtml();
    EXPECT_NE(html.find("Shopping List"), std::string::npos);
    EXPECT_NE(html.find("fish &amp; &lt;chips&gt;"), std::string::npos);
    EXPECT_LT(html.find("Store"), html.find("lemons"));
}
