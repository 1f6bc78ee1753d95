// Tests of a linked food's user values reaching the Aisle and Cost columns of the rows a recipe adds.
#include "core/shopping/LinkedFoodCells.h"

#include "core/model/CRecipe.h"
#include "core/model/TableQuantityRules.h"
#include "core/nutrition/Database.h"
#include "core/nutrition/FoodItem.h"
#include "core/quantities/UnitTables.h"
#include "core/settings/CSettings.h"
#include "core/shopping/ShoppingList.h"

#include <gtest/gtest.h>

namespace {

constexpr int kApples = 9003;
constexpr int kSalt = 2047;

// The database holds two foods: apples with user value 1 = 7 and user value 2 = 2.5, and salt with
// user value 1 = 12 only. The hook installed here runs Fill for each row the list makes from a
// linked ingredient.
class LinkedFoodCellsTest : public ::testing::Test {
protected:
    LinkedFoodCellsTest() {
        Nutrient::FoodItem& apples = m_database.AddMainItem(kApples, "Apples, raw", 901);
        apples.SetValue(LinkedFoodCells::kUserValue1, 7);
        apples.SetValue(LinkedFoodCells::kUserValue2, 2.5);
        // Salt has an aisle but no price.
        m_database.AddMainItem(kSalt, "Salt, table", 201).SetValue(LinkedFoodCells::kUserValue1, 12);
        m_list.SetFoodCells(
            [this](ShoppingRow& row, std::int32_t link) { LinkedFoodCells::Fill(row, link, m_settings, &m_database); });
    }

    // Adds a one-line recipe whose ingredient is amount "2" with no unit, linked to the given
    // food.
    void AddRecipe(std::int32_t link, const char* name = "apples") {
        CRecipe recipe;
        recipe.AppendIngredient(CIngredient("2", "", name, link));
        m_list.AddRecipe(recipe, 1.0);
    }

    std::pair<std::string, std::string> AisleAndCost(std::size_t row) const {
        return {m_list.Row(row).Cell(ShoppingRow::Aisle), m_list.Row(row).Cell(ShoppingRow::Cost)};
    }

    CSettings m_settings;
    Nutrient::Database m_database;
    UnitTables m_tables;
    TableQuantityRules m_rules{m_tables};
    ShoppingList m_list{m_rules};
};

} // namespace

// The cases show the mapping: a setting of 0 sends that user value to Aisle, 1 sends it to Cost
// and -1 sends it nowhere, and 2.5 is written as "2½". Salt has no second value, so Cost stays
// empty, and link 0 or an unknown link leaves both cells empty.
TEST_F(LinkedFoodCellsTest, TheSettingsSendEachUserValueToItsColumn) {
    using Cells = std::pair<std::string, std::string>;
    const struct {
        int user1;
        int user2;
        std::int32_t link;
        Cells cells;
    } cases[] = {
        {0, 1, kApples, {"7", "2½"}}, {1, -1, kApples, {"", "7"}}, {-1, 0, kApples, {"2½", ""}},
        {-1, -1, kApples, {"", ""}},  {0, 1, kSalt, {"12", ""}},   {0, 1, 0, {"", ""}},
        {0, 1, 4242, {"", ""}},
    };
    for (const auto& c : cases) {
        // Clearing the list first makes each case's recipe create a new row, so Fill runs for
        // every case.
        m_list.DeleteAll();
        m_settings.m_linkUser1 = c.user1;
        m_settings.m_linkUser2 = c.user2;
        AddRecipe(c.link);
        ASSERT_EQ(m_list.RowCount(), 1U);
        EXPECT_EQ(AisleAndCost(0), c.cells) << c.user1 << " " << c.user2 << " " << c.link;
    }
}

TEST_F(LinkedFoodCellsTest, ARowThatTakesTheAmountKeepsWhatItsUserTyped) {
    m_settings.m_linkUser1 = 0;
    ShoppingRow typed;
    typed.cells = {"1", "apples", "Fruit", "", ""};
    m_list.AppendRow(typed);
    // The recipe's "2" merges into the typed "1" to give "3", and the row keeps the typed aisle
    // "Fruit" rather than taking the apples' 7.
    AddRecipe(kApples);
    ASSERT_EQ(m_list.RowCount(), 1U);
    EXPECT_EQ(m_list.Row(0).Cell(ShoppingRow::Amount), "3");
    EXPECT_EQ(AisleAndCost(0), std::make_pair(std::string("Fruit"), std::string()));
}

TEST_F(LinkedFoodCellsTest, WithoutADatabaseRowsAreMadeAsBefore) {
    m_settings.m_linkUser1 = 0;
    // With no database, Fill leaves both cells empty even though user value 1 is mapped to Aisle.
    m_list.SetFoodCells(
        [this](ShoppingRow& row, std::int32_t link) { LinkedFoodCells::Fill(row, link, m_settings, nullptr); });
    AddRecipe(kApples);
    EXPECT_EQ(AisleAndCost(0), std::make_pair(std::string(), std::string()));
}
