// Window tests of the food item dialog: a user food made, refused when its input is bad, saved, read back and used.
#include "gui/nutrition/CNutrientPropDlg.h"

#include "ShippedNutrients.h"
#include "core/model/CIngredient.h"
#include "core/model/CRecipe.h"
#include "core/nutrition/RecipeNutrients.h"
#include "gui/nutrition/CNutrientDlg.h"
#include "gui/nutrition/FoodListModel.h"
#include "support/ScriptedPrompts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Finds the grid row whose first cell carries the nutrient id in its Qt::UserRole data, scanning
// from the top; returns -1 when no row carries it.
int RowOfNutrient(CNutrientPropDlg& dialog, int nutrientId) {
    QTableWidget& grid = dialog.Nutrients();
    for (int row = 0; row < grid.rowCount(); ++row) {
        if (grid.item(row, 0)->data(Qt::UserRole).toInt() == nutrientId) {
            return row;
        }
    }
    return -1;
}

// Column 2 of the nutrient grid holds the amount shown for the chosen portion, so this is the cell
// where an amount is typed, refused or read back.
QTableWidgetItem* AmountCell(CNutrientPropDlg& dialog, int nutrientId) {
    return dialog.Nutrients().item(RowOfNutrient(dialog, nutrientId), 2);
}

// QComboBox::setCurrentIndex does not emit activated, so the signal is raised by hand to run the
// dialog's handler as a user's pick would.
void ChoosePortion(CNutrientPropDlg& dialog, int entry) {
    dialog.Portions().setCurrentIndex(entry);
    emit dialog.Portions().activated(entry);
}

// QLineEdit::setText does not emit editingFinished, so it is raised here to make the dialog read
// and check the weight.
void TypeWeight(CNutrientPropDlg& dialog, const char* text) {
    dialog.Weight().setText(text);
    emit dialog.Weight().editingFinished();
}

// Each test gets its own copy of the shipped tables installed as the global database, and
// ScriptedPrompts that records each message shown.
class CNutrientPropDlgTest : public ::testing::Test {
protected:
    Nutrient::Database& Database() { return m_nutrients.Database(); }

    ShippedNutrients m_nutrients;
    ScriptedPrompts m_prompts;
};

} // namespace

// The 60 kcal typed for one jar of 30 g is kept per 100 g: 60 / 30 × 100 = 200, which the checks
// after the add read back.
TEST_F(CNutrientPropDlgTest, AUserFoodIsMadeLinkedSavedReadBackAndCountedOnTheLabel) {
    CIngredient relish("2", "jar", "Grandma's relish");
    CNutrientDlg dialog(Database(), {&relish}, 0, m_prompts, m_nutrients.Preferences());
    // The runner takes the place of running the food dialog modally: it drives the dialog and
    // returns its result to the caller.
    dialog.SetFoodDialogRunner([&](CNutrientPropDlg& food) {
        EXPECT_FALSE(food.IsUsdaItem());
        EXPECT_EQ(food.Description().text(), "Grandma's relish");
        EXPECT_EQ(food.Portions().itemText(food.Portions().count() - 1), CNutrientPropDlg::kAddUnit);
        // Picking the last entry adds a portion of one unit, whose name is then edited to "1 jar"
        // and its weight set to 30 g.
        ChoosePortion(food, food.Portions().count() - 1);
        EXPECT_EQ(food.Portions().currentText(), "1 unit");
        food.Portions().setEditText("1 jar");
        emit food.Portions().lineEdit()->editingFinished();
        TypeWeight(food, "30");
        AmountCell(food, 1)->setText("60"); // kcal in one jar of 30 g
        // The grid shows amounts with one decimal, so the typed "60" reads back as "60.0".
        EXPECT_EQ(AmountCell(food, 1)->text(), "60.0");
        food.OkButton().click();
        return food.result();
    });
    // A sub-category chosen first: the new food goes there.
    auto& subCategories = *dialog.findChild<QListView*>("subCategories");
    auto& categories = *dialog.findChild<QListView*>("categories");
    // Choosing the category by name fills the sub-category list, which must have entries before
    // its first row is picked below.
    for (int row = 0; row < dialog.Categories().ObjectCount(); ++row) {
        if (dialog.Categories().ObjectAt(row)->Name() == "Soups, Sauces, and Gravies") {
            categories.selectionModel()->setCurrentIndex(categories.model()->index(row, 0),
                                                         QItemSelectionModel::ClearAndSelect);
        }
    }
    ASSERT_GT(dialog.SubCategories().ObjectCount(), 0);
    subCategories.selectionModel()->setCurrentIndex(subCategories.model()->index(0, 0),
                                                    QItemSelectionModel::ClearAndSelect);
    dialog.findChild<QLineEdit*>("searchPhrase")->setText("Grandma's relish");
    // Clicking addItem runs the food dialog through the runner above; once that dialog is accepted
    // the ingredient is linked to the new item.
    dialog.findChild<QPushButton*>("addItem")->click();

    const int id = relish.Link();
    // Foods made by the user must take ids of 100001 and up.
    ASSERT_GE(id, 100001);
    const Nutrient::FoodItem* made = Database().FindItem(id);
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->IsShipped());
    EXPECT_DOUBLE_EQ(*made->Value(1), 200.0);
    EXPECT_EQ(made->Measures(), (std::vector<Nutrient::Measure>{{"jar", 30.0}}));
    // The new food is appended as the last row of the item list.
    EXPECT_EQ(dialog.Items().RowOf(made), dialog.Items().ObjectCount() - 1);

    // Saved at once beside the shipped table, never in it, and read back by the next run.
    ASSERT_TRUE(std::filesystem::exists(m_nutrients.Folder() / "UserNutrient.csv"));
    // A second database on the same folder stands for the next run, so finding the food proves it
    // was written to disk.
    Nutrient::Database next(m_nutrients.Folder().Path());
    next.LoadTables();
    ASSERT_NE(next.FindItem(id), nullptr);
    EXPECT_EQ(next.FindItem(id)->Name(), "Grandma's relish");
    CRecipe recipe;
    recipe.AppendIngredient(CIngredient("2", "jar", "Grandma's relish", id));
    // Available must succeed with the database read back before Totals is asked.
    ASSERT_TRUE(Nutrient::RecipeNutrients::Available(recipe, next));
    EXPECT_DOUBLE_EQ(*Nutrient::RecipeNutrients::Totals(recipe, next).Value(1),
                     120.0); // 2 jars of 30 g at 200 per 100 g
}

// An amount that is no number brings one prompt, leaves the value unset and clears the cell; a
// weight that is no number keeps the 100 g of the new unit portion and resets the field; an empty
// description keeps the dialog open.
TEST_F(CNutrientPropDlgTest, RefusesAnAmountThatIsNoNumberAndAFoodWithoutDescription) {
    Nutrient::FoodItem item(Database().TakeNextItemId(), "Mine", 1001, false);
    CNutrientPropDlg dialog(Database(), item, m_prompts, m_nutrients.Preferences());
    AmountCell(dialog, 1)->setText("lots");
    ASSERT_EQ(m_prompts.Texts().size(), 1u);
    EXPECT_NE(m_prompts.Texts()[0].find("must be a number"), std::string::npos) << m_prompts.Texts()[0];
    EXPECT_FALSE(item.Value(1));
    EXPECT_EQ(AmountCell(dialog, 1)->text(), "");

    // The last entry adds a portion of one unit weighing 100 g, as the checks after the refused
    // weight show.
    ChoosePortion(dialog, dialog.Portions().count() - 1);
    TypeWeight(dialog, "heavy");
    EXPECT_EQ(m_prompts.Texts().back(), "The weight of 1 unit must be a number of grams above 0.");
    EXPECT_EQ(item.Measures().front().grams, 100.0);
    EXPECT_EQ(dialog.Weight().text(), "100.0");

    dialog.Description().clear();
    dialog.OkButton().click();
    EXPECT_EQ(m_prompts.Texts().back(), "Enter a description for the food item.");
    // result() stays 0 while the dialog has been neither accepted nor rejected.
    EXPECT_EQ(dialog.result(), 0) << "still open";
}

// Edits reach the item at once, and reject must put back the portions and values it had when the
// dialog opened.
TEST_F(CNutrientPropDlgTest, CancelPutsBackPortionsAndValues) {
    Nutrient::FoodItem item(Database().TakeNextItemId(), "Mine", 1001, false);
    item.AddMeasure({"cup", 240});
    item.SetValue(3, 20);
    CNutrientPropDlg dialog(Database(), item, m_prompts, m_nutrients.Preferences());
    // Entry 1 is the cup added above, so amounts are shown for 240 g.
    ChoosePortion(dialog, 1);
    EXPECT_EQ(AmountCell(dialog, 3)->text(), "48.0"); // 20 g per 100 g in a cup of 240 g
    AmountCell(dialog, 3)->setText("24");
    // The 24 typed for a cup is stored per 100 g: 24 / 240 × 100 = 10.
    EXPECT_DOUBLE_EQ(*item.Value(3), 10.0);
    TypeWeight(dialog, "200");
    dialog.Portions().setEditText("");
    // Clearing the portion's name and finishing the edit removes the portion from the item.
    emit dialog.Portions().lineEdit()->editingFinished();
    EXPECT_TRUE(item.Measures().empty());
    dialog.reject();
    EXPECT_EQ(item.Measures(), (std::vector<Nutrient::Measure>{{"cup", 240}}));
    EXPECT_DOUBLE_EQ(*item.Value(3), 20.0);
}

// A shipped item opens with its description, category and weight locked, no way to add a unit, and
// only its last two nutrient rows editable; OK turns it into user data under the same name.
TEST_F(CNutrientPropDlgTest, AUsdaFoodKeepsItsOwnDataAndBecomesUserDataOnOk) {
    // The tables are loaded first so FindItem can return the shipped item.
    Database().LoadTables();
    Nutrient::FoodItem& cheddar = *Database().FindItem(1009);
    CNutrientPropDlg dialog(Database(), cheddar, m_prompts, m_nutrients.Preferences());
    EXPECT_TRUE(dialog.IsUsdaItem());
    EXPECT_TRUE(dialog.Description().isReadOnly());
    EXPECT_FALSE(dialog.Categories().isEnabled());
    EXPECT_FALSE(dialog.Weight().isEnabled());
    EXPECT_EQ(dialog.Portions().findText(CNutrientPropDlg::kAddUnit), -1);
    const int rows = dialog.Nutrients().rowCount();
    for (int row = 0; row < rows; ++row) {
        const bool editable = (dialog.Nutrients().item(row, 2)->flags() & Qt::ItemIsEditable) != 0;
        // Only the last two rows of the amount column may be edited.
        EXPECT_EQ(editable, row >= rows - 2) << row;
    }
    dialog.Nutrients().item(rows - 1, 2)->setText("3.5");
    dialog.OkButton().click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(cheddar.IsShipped());
    EXPECT_EQ(cheddar.Name(), "Cheese, cheddar");
}
