// Tests of the menu editing dialog, driven headless: a new weekly menu, editing it, moving between menus, Cancel.
#include "gui/menus/CMenuProperties.h"

#include "core/app/CSBDocBase.h"
#include "core/menus/MenuFile.h"
#include "core/model/CIngredient.h"
#include "core/model/CRecipe.h"
#include "core/settings/CSettings.h"
#include "gui/menus/CColTree.h"
#include "support/MemoryProfile.h"
#include "support/ScriptedPrompts.h"
#include "support/TickedChecklist.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Builds a std::chrono date for any year, unlike the shared helper, which is fixed to 2005.
MenuDates::Date Day(int year, int month, int day) {
    return MenuDates::Date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                           std::chrono::day(static_cast<unsigned>(day))};
}

// Searches every level for an exact label and returns the first match, or nullptr when there is
// none; the tests rely on labels being unique in the tree.
QTreeWidgetItem* FindNode(QTreeWidget& tree, const QString& text) {
    const auto found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

class CMenuPropertiesTest : public ::testing::Test {
protected:
    // m_doc is built from members declared above it, so they exist before it.
    CMenuPropertiesTest() : m_doc({m_settings, m_prompts, m_checklist}) {
        // The book's id 9 is what a recipe item later reports as its bookId.
        auto book = std::make_unique<CRecipeBook>(9);
        book->SetTitle("Suppers");
        auto recipe = std::make_unique<CRecipe>();
        recipe->SetTitle("Lentil Stew");
        m_stew = &book->AddRecipe(std::move(recipe));
        m_doc.Books().AppendBook(std::move(book));
    }

    // The dialog is constructed but never shown or run. Tests drive its slots and widgets directly
    // and read the result after accept or reject. forceNew is passed through unchanged.
    std::unique_ptr<CMenuProperties> Open(const MenuDates::Date& date, bool forceNew = false) {
        return std::make_unique<CMenuProperties>(m_doc.Menus(), m_doc.Books().All(), date, forceNew, m_profile);
    }

    void SelectMeal(CMenuProperties& dialog, const QString& name) {
        dialog.MenuTree().setCurrentItem(FindNode(dialog.MenuTree(), name));
    }

    // Selects a meal, then the stew in the available list, and expects the Add button enabled at
    // that point. An ASSERT failing here returns only from this helper, and the calling test
    // carries on.
    void AddStew(CMenuProperties& dialog, const QString& meal) {
        SelectMeal(dialog, meal);
        dialog.AvailableRecipes().setCurrentItem(FindNode(dialog.AvailableRecipes(), "Lentil Stew"));
        ASSERT_TRUE(dialog.findChild<QPushButton*>("addRecipe")->isEnabled());
        dialog.AddSelectedRecipe();
    }

    CSettings m_settings;
    ScriptedPrompts m_prompts;
    TickedChecklist m_checklist;
    MemoryProfile m_profile;
    CSBDocBase m_doc;
    CRecipe* m_stew = nullptr;
};

TEST_F(CMenuPropertiesTest, CreatesAWeeklyMenuWithTwoMeals) {
    auto dialog = Open(Day(2005, 2, 14));
    EXPECT_EQ(dialog->windowTitle(), "Add Menu");
    EXPECT_TRUE(dialog->IsNewMenu());
    // A new menu for 14 February opens on day 14th, February and every year.
    EXPECT_EQ(dialog->DayList().currentText(), "the 14th");
    EXPECT_EQ(dialog->MonthList().currentText(), "February");
    EXPECT_EQ(dialog->YearList().currentText(), "every year");
    EXPECT_EQ(dialog->MenuTree().topLevelItemCount(), 3);

    // Every Monday: day "every", weekday Monday, month "month".
    dialog->DayList().activated(0);
    dialog->WeekdayList().activated(2);
    dialog->MonthList().activated(0);
    SelectMeal(*dialog, "Breakfast");
    // Removing Breakfast leaves Lunch and Dinner, which is why the menu ends with two meals and
    // Lunch first.
    dialog->RemoveSelected();
    AddStew(*dialog, "Dinner");
    EXPECT_EQ(dialog->Status().text(), "Adding to 'Dinner'.");
    SelectMeal(*dialog, "Lunch");
    // AddSimpleItem adds a text item under the selected meal and makes it current, so it can be
    // edited at once through its label and count columns.
    dialog->AddSimpleItem();
    QTreeWidgetItem* item = dialog->MenuTree().currentItem();
    item->setText(CColTree::kLabelColumn, "Apple (medium)");
    item->setText(CColTree::kCountColumn, "3");
    // Accepting makes the new menu available through TakeNewMenu, which hands ownership to the
    // test.
    dialog->accept();

    auto menu = dialog->TakeNewMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Rule(), CMenuRule(0, 2, 0, 0));
    ASSERT_EQ(menu->Meals().size(), 2u);
    EXPECT_EQ(menu->Meals()[0]->Name(), "Lunch");
    // The menu item keeps the label whole, parentheses included.
    EXPECT_EQ(menu->Meals()[0]->Items().at(0).text, "Apple (medium)");
    EXPECT_EQ(menu->Meals()[0]->Items().at(0).count, 3);
    EXPECT_EQ(menu->Meals()[1]->Items().at(0).recipe, m_stew);
    // The item records the id of the book the recipe came from.
    EXPECT_EQ(menu->Meals()[1]->Items().at(0).bookId, 9u);
}

TEST_F(CMenuPropertiesTest, EditingWritesBackOnOkAndCancelLeavesTheMenuUntouched) {
    auto weekly = std::make_unique<CSBMenu>();
    weekly->SetRule(CMenuRule(0, 2, 0, 0));
    weekly->SetMeal("Dinner");
    weekly->AddRecipe("Dinner", *m_stew);
    CSBMenu& menu = m_doc.Menus().AddMenu(std::move(weekly));
    // Serialising all menus gives a byte snapshot, so any change the dialog made to them would
    // show.
    const std::string before = MenuFile::ToBytes({}, 0, m_doc.Menus().All());

    {
        // The block ends the dialog's life before the comparison, so anything written on
        // destruction is caught too.
        auto dialog = Open(Day(2005, 3, 7));
        EXPECT_EQ(dialog->windowTitle(), "Modify Menu");
        // Monday 7 March matches the weekly rule, so the dialog modifies that menu rather than
        // adding one.
        EXPECT_EQ(dialog->findChild<QLabel*>("menuPosition")->text(), "Modifying menu 1 of 1.");
        dialog->MenuTree().topLevelItem(0)->child(0)->setText(CColTree::kCountColumn, "4");
        dialog->AddMeal();
        // Even after a count change and an added meal, rejecting leaves the bytes unchanged: edits
        // live only in the dialog until they are accepted.
        dialog->reject();
    }
    EXPECT_EQ(MenuFile::ToBytes({}, 0, m_doc.Menus().All()), before);

    auto dialog = Open(Day(2005, 3, 7));
    dialog->MenuTree().topLevelItem(0)->child(0)->setText(CColTree::kCountColumn, "4");
    // Accepting writes the count into the same CSBMenu object, and the recipe pointer survives.
    dialog->accept();
    EXPECT_EQ(menu.Meals().at(0)->Items().at(0).count, 4);
    EXPECT_EQ(menu.Meals().at(0)->Items().at(0).recipe, m_stew);
}

TEST_F(CMenuPropertiesTest, MovingToTheNextMenuWritesTheFirstAndTakesCancelAway) {
    // These two menus get no rule, yet the dialog counts both as menus of 7 March.
    for (const char* meal : {"Breakfast", "Supper"}) {
        auto menu = std::make_unique<CSBMenu>();
        menu->SetMeal(meal);
        m_doc.Menus().AddMenu(std::move(menu));
    }
    auto dialog = Open(Day(2005, 3, 7));
    EXPECT_EQ(dialog->findChild<QLabel*>("menuPosition")->text(), "Modifying menu 1 of 2.");
    EXPECT_TRUE(dialog->findChild<QToolButton*>("moveDown")->isEnabled());
    // On the first of two menus only moving down is possible.
    EXPECT_FALSE(dialog->findChild<QToolButton*>("moveUp")->isEnabled());
    AddStew(*dialog, "Breakfast");
    // Moving on commits the menu being left, so Cancel can no longer undo everything: it is
    // disabled and OK reads Close.
    dialog->MoveDown();
    EXPECT_EQ(dialog->findChild<QLabel*>("menuPosition")->text(), "Modifying menu 2 of 2.");
    EXPECT_FALSE(dialog->CancelButton().isEnabled());
    EXPECT_EQ(dialog->OkButton().text(), "Close");
    EXPECT_EQ(m_doc.Menus().All()[0]->Meals()[0]->Items().size(), 1u) << "the menu left was written";
}

TEST_F(CMenuPropertiesTest, RecipeTitlesAreNotRenamedButCountsAre) {
    // With forceNew, the dialog opens a new menu with its default meals.
    auto dialog = Open(Day(2005, 3, 7), true);
    AddStew(*dialog, "Lunch");
    QTreeWidgetItem* stew = FindNode(dialog->MenuTree(), "Lentil Stew");
    ASSERT_NE(stew, nullptr);
    dialog->MenuTree().setCurrentItem(stew, CColTree::kLabelColumn);
    // Asking to edit a recipe's label opens no line editor, because recipe titles come from the
    // book.
    dialog->MenuTree().editItem(stew, CColTree::kLabelColumn);
    EXPECT_EQ(dialog->MenuTree().findChild<QLineEdit*>(), nullptr);
    // A count that is not a number is not taken, so the recipe keeps count 1.
    stew->setText(CColTree::kCountColumn, "many");
    dialog->accept();
    auto menu = dialog->TakeNewMenu();
    EXPECT_EQ(menu->FindMeal("Lunch")->Items().at(0).count, 1);
}

} // namespace

TEST_F(CMenuPropertiesTest, LinksTheSimpleItemsAsIngredientsAndKeepsTheirFoods) {
    auto dialog = Open(Day(2005, 2, 14));
    EXPECT_FALSE(dialog->findChild<QToolButton*>("linkNutrients")->isEnabled()) << "no nutrient database";
    AddStew(*dialog, "Dinner");
    // AddSimpleItem makes the new item current, so each round reselects Lunch before adding.
    for (const char* text : {"Apple (medium)", "Milk (cup)"}) {
        SelectMeal(*dialog, "Lunch");
        dialog->AddSimpleItem();
        dialog->MenuTree().currentItem()->setText(CColTree::kLabelColumn, text);
    }
    // The current item is now the milk, so it gets count 2 and is the selected item passed as the
    // start.
    dialog->MenuTree().currentItem()->setText(CColTree::kCountColumn, "2");
    std::vector<std::string> seen;
    int seenStart = -1;
    // The linker receives one ingredient per simple item and none for the stew. Each label is
    // split into description and unit, with the count as the amount: "Milk (cup)" with count 2
    // gives 2, cup, Milk. The links it sets come back as each item's foodLink, in the same order.
    dialog->SetLinker([&](const std::vector<CIngredient*>& ingredients, int start) {
        seenStart = start;
        for (CIngredient* ingredient : ingredients) {
            seen.push_back(ingredient->Amount() + "|" + ingredient->Unit() + "|" + ingredient->Description());
        }
        ingredients[0]->SetLink(9003);
        ingredients[1]->SetLink(1077);
    });
    dialog->findChild<QToolButton*>("linkNutrients")->click();
    EXPECT_EQ(seen, (std::vector<std::string>{"1|medium|Apple", "2|cup|Milk"}));
    // 1 is the milk's index in the list the linker got.
    EXPECT_EQ(seenStart, 1) << "the selected item";
    dialog->accept();
    auto menu = dialog->TakeNewMenu();
    ASSERT_NE(menu, nullptr);
    // The meal is found by name rather than by index.
    const auto lunch = std::find_if(menu->Meals().begin(), menu->Meals().end(),
                                    [](const auto& meal) { return meal->Name() == "Lunch"; });
    ASSERT_NE(lunch, menu->Meals().end());
    EXPECT_EQ((*lunch)->Items().at(0).foodLink, 9003);
    EXPECT_EQ((*lunch)->Items().at(1).foodLink, 1077);
}
