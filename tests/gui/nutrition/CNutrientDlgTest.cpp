// Window tests of the nutrient database dialog: browsing, searching, the value grid and linking ingredients.
#include "gui/nutrition/CNutrientDlg.h"

#include "ShippedNutrients.h"
#include "core/commands/CommandIds.h"
#include "core/model/CIngredient.h"
#include "core/model/CRecipe.h"
#include "core/model/CRecipeBook.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/display/CSBHtmlViewM.h"
#include "gui/nutrition/FoodListModel.h"
#include "gui/support/QtViewBody.h"
#include "support/ScriptedPrompts.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Twenty seconds in milliseconds, the limit for page loads and body fetches in the linking test.
constexpr int kWait = 20000;

// Finds a named child of the given type. EXPECT_NE records the missing name in the failure output
// before the pointer is dereferenced.
template <typename T>
T& Child(QWidget& parent, const char* name) {
    T* found = parent.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

QString Text(QWidget& dialog, const char* label) {
    return Child<QLabel>(dialog, label).text();
}

void Click(QWidget& dialog, const char* button) {
    // Using QAbstractButton lets one helper click both the QPushButtons and the QToolButtons that
    // the dialog names.
    QTest::mouseClick(dialog.findChild<QAbstractButton*>(button), Qt::LeftButton);
}

void SelectRow(QWidget& dialog, const char* list, int row) {
    auto& view = Child<QListView>(dialog, list);
    // setCurrentIndex with ClearAndSelect changes both the current index and the selection. This
    // sets off the dialog's reaction the same way a user click on that row would.
    view.selectionModel()->setCurrentIndex(view.model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

// Scans only ObjectCount rows, not rowCount, so an extra add row at the end is never taken for a
// food or group. Returns -1 when no object has the name.
int RowNamed(const FoodListModel& model, const std::string& name) {
    for (int row = 0; row < model.ObjectCount(); ++row) {
        if (model.ObjectAt(row)->Name() == name) {
            return row;
        }
    }
    return -1;
}

void Search(CNutrientDlg& dialog, const char* phrase) {
    Child<QLineEdit>(dialog, "searchPhrase").setText(phrase);
    // Sets the phrase, then presses the search button, because the search runs from the click and
    // not from the text change.
    Click(dialog, "search");
}

// The cell of the value grid's row for the nutrient column titled caption.
QString ValueCell(CNutrientDlg& dialog, int row, const QString& caption) {
    auto& grid = Child<QTableWidget>(dialog, "nutrientValues");
    for (int column = 0; column < grid.columnCount(); ++column) {
        if (grid.horizontalHeaderItem(column)->text() == caption) {
            // A column with no item yields an empty string. A missing column yields "no column X",
            // so a failed check names the caption instead of matching an empty cell.
            return grid.item(row, column) != nullptr ? grid.item(row, column)->text() : QString();
        }
    }
    return "no column " + caption;
}

class CNutrientDlgTest : public ::testing::Test {
protected:
    CRecipe& NewRecipe(const std::vector<CIngredient>& lines = {}) {
        // NewBook gets book id 7 and an empty second argument.
        CRecipeBook& book = m_doc.Books().NewBook(CRecipeBook(7), "");
        CRecipe& recipe = book.AddRecipe(std::make_unique<CRecipe>());
        recipe.SetTitle("Cheese Plate");
        for (const CIngredient& line : lines) {
            recipe.AppendIngredient(line);
        }
        // The book is marked unmodified after setup so the tests can show that linking alone sets
        // the modified flag.
        book.SetModified(false);
        return recipe;
    }

    ShippedNutrients m_nutrients;
    CSettings m_settings;
    ScriptedPrompts m_prompts;
    // m_nutrients is declared first because the document is built from its preferences, and
    // members are set up in declaration order.
    CSavorbridgeDoc m_doc{m_settings, m_prompts, &m_nutrients.Preferences()};
};

} // namespace

TEST_F(CNutrientDlgTest, BrowsesGroupsSubGroupsAndFoodsWithTheirValuesForAPortion) {
    CNutrientDlg dialog(m_nutrients.Database(), m_prompts, m_nutrients.Preferences());
    // The model testers watch the category and item models for the rest of the test and fail on
    // inconsistent row or index signals.
    QAbstractItemModelTester categoriesTester(&dialog.Categories());
    QAbstractItemModelTester itemsTester(&dialog.Items());
    EXPECT_FALSE(dialog.LinkMode());
    EXPECT_TRUE(Child<QPushButton>(dialog, "addItem").isHidden());
    EXPECT_EQ(Text(dialog, "helpText").left(30), "To browse the Database select ");
    EXPECT_EQ(Text(dialog, "categoriesHeader"), QString("Category (%1)").arg(dialog.Categories().ObjectCount()));

    SelectRow(dialog, "categories", RowNamed(dialog.Categories(), "Dairy and Egg Products"));
    ASSERT_GT(dialog.SubCategories().ObjectCount(), 1);
    // The sub-group list ends with an add row at index ObjectCount, one past its last real
    // sub-group.
    EXPECT_TRUE(dialog.SubCategories().IsAddRow(dialog.SubCategories().ObjectCount()));
    SelectRow(dialog, "subCategories", RowNamed(dialog.SubCategories(), "Cheese"));
    EXPECT_EQ(Text(dialog, "foodItemsHeader"), QString("Food Items (%1)").arg(dialog.Results().size()));
    const int cheddar = RowNamed(dialog.Items(), "Cheese, cheddar");
    ASSERT_GE(cheddar, 0);
    SelectRow(dialog, "foodItems", cheddar);

    // The first portion, a cup diced of 132 g, then 100 g, then two servings of it.
    auto& portion = Child<QComboBox>(dialog, "portion");
    EXPECT_EQ(portion.currentText(), "1 cup, diced");
    // The cup of 132 g gives 532.0 kcal. Entry 0 gives 403.0, which fits 403 per 100 g, since 403
    // × 1.32 ≈ 532. Two servings double that to 806.0.
    EXPECT_EQ(ValueCell(dialog, 0, "Calories (kcal)"), "532.0");
    portion.setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which QComboBox sends only on user choice, so the
    // signal is emitted by hand. The same holds for editingFinished after setText below.
    emit portion.activated(0);
    EXPECT_EQ(ValueCell(dialog, 0, "Calories (kcal)"), "403.0");
    auto& servings = Child<QLineEdit>(dialog, "servings");
    servings.setText("2");
    emit servings.editingFinished();
    EXPECT_EQ(ValueCell(dialog, 0, "Calories (kcal)"), "806.0");
    servings.setText("1");
    emit servings.editingFinished();

    Click(dialog, "showHide");
    // isVisibleTo is used because the dialog itself is never shown, so isVisible would be false in
    // both states.
    EXPECT_FALSE(Child<QTableWidget>(dialog, "nutrientValues").isVisibleTo(&dialog));
    Click(dialog, "showHide");
    EXPECT_TRUE(Child<QTableWidget>(dialog, "nutrientValues").isVisibleTo(&dialog));
}

TEST_F(CNutrientDlgTest, SearchOffersTheBestMatchFirstAndSaysWhenNothingMatches) {
    CNutrientDlg dialog(m_nutrients.Database(), m_prompts, m_nutrients.Preferences());
    Search(dialog, "cheddar cheese");
    ASSERT_FALSE(dialog.Results().empty());
    // The best match for "cheddar cheese" is expected to be item 1009, which the grid's first row
    // shows as "Cheese, cheddar".
    EXPECT_EQ(dialog.Results().front()->Id(), 1009);
    EXPECT_EQ(Text(dialog, "foodItemsHeader"), QString("Search Results (%1)").arg(dialog.Results().size()));
    EXPECT_EQ(Text(dialog, "helpText"), QString("The search of the USDA Nutrient Database returned %1 result(s). "
                                                "Search in the results to narrow the list.")
                                            .arg(dialog.Results().size()));
    EXPECT_EQ(dialog.Items().rowCount(), dialog.Items().ObjectCount()) << "no add row after a search";
    // After a search, the sub-group list holds the sub-group of the top result.
    EXPECT_GE(dialog.SubCategories().RowOf(m_nutrients.Database().SubGroupOf(*dialog.Results().front())), 0);
    EXPECT_EQ(ValueCell(dialog, 0, "Description"), "Cheese, cheddar");

    // Searching within the results narrows them.
    const std::size_t found = dialog.Results().size();
    // Scope index 3 searches within the current results, so "low" can only keep fewer than before.
    // Scope 0 is set again before the next search so it covers the whole database.
    Child<QComboBox>(dialog, "searchScope").setCurrentIndex(3);
    Search(dialog, "low");
    EXPECT_LT(dialog.Results().size(), found);

    Child<QComboBox>(dialog, "searchScope").setCurrentIndex(0);
    Search(dialog, "zzqqxx");
    EXPECT_TRUE(dialog.Results().empty());
    EXPECT_EQ(Text(dialog, "foodItemsHeader"), "Search Results (0)");
    EXPECT_EQ(Text(dialog, "helpText"), "No results match the search phrase. See the Help topic for search tips.");
}

TEST_F(CNutrientDlgTest, RecipeLinkLinksCheddarAndThePageShowsItsCalories) {
    // Turning off per-serving display makes the page show totals. 100 g of cheddar then shows the
    // 403 kcal that the dialog gave for 100 g.
    m_settings.m_showPerServing = 0;
    CRecipe& recipe = NewRecipe({CIngredient("100", "g", "cheddar")});
    std::string seenState;
    // The runner takes the place of running the dialog modally. It drives the open dialog, and its
    // return value acts as the dialog's result.
    m_doc.SetNutrientDialogRunner([&](CNutrientDlg& dialog) {
        EXPECT_TRUE(dialog.LinkMode());
        // In link mode the search phrase starts as the ingredient's description.
        EXPECT_EQ(Child<QLineEdit>(dialog, "searchPhrase").text(), "cheddar");
        Search(dialog, "cheddar");
        const int row = dialog.Items().RowOf(m_nutrients.Database().FindItem(1009));
        EXPECT_GE(row, 0);
        // Setting the check state through the model is how a food gets linked. The state read back
        // must show the tick.
        dialog.Items().setData(dialog.Items().index(row), Qt::Checked, Qt::CheckStateRole);
        EXPECT_EQ(dialog.Items().index(row).data(Qt::CheckStateRole).toInt(), Qt::Checked);
        seenState = Text(dialog, "linkState").toStdString();
        return QDialog::Accepted;
    });
    CSBHtmlViewM view(m_doc);
    view.resize(800, 600);
    view.show();
    QSignalSpy complete(&view, &CHtmlView::documentComplete);
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return complete.count() > 0; }, kWait));
    m_doc.Display(&recipe);
    // A navigation to "#LNK" plus the recipe's object id is handled by the view, which returns
    // true. It opens the link dialog through the runner.
    EXPECT_TRUE(view.OnBeforeNavigate("file:///sb/#LNK" + recipe.ObjectId()));
    EXPECT_EQ(recipe.Ingredients().front().Link(), 1009);
    EXPECT_EQ(seenState, "Linked to: 'Cheese, cheddar'.  Unit found.");
    EXPECT_TRUE(recipe.Book()->Modified());
    ASSERT_TRUE(QTest::qWaitFor([&] { return WaitForBodyHtml(view, kWait).contains("403 kcal"); }, kWait))
        << WaitForBodyHtml(view, kWait).toStdString();
    EXPECT_TRUE(WaitForBodyHtml(view, kWait).contains("All ingredients linked successfully"));
}

TEST_F(CNutrientDlgTest, LinksEveryIngredientInTurnSteppingOverEmptyLines) {
    // The empty lines at positions 0, 2 and 5 have no description and are stepped over. Only 1, 3
    // and 4 are visited.
    CRecipe& recipe = NewRecipe({CIngredient("", "", ""), CIngredient("1", "cup", "cheddar cheese, shredded"),
                                 CIngredient("", "", ""), CIngredient("2", "", "eggs"),
                                 CIngredient("1", "tbsp", "butter"), CIngredient("", "", "")});
    std::vector<int> visited;
    m_doc.SetNutrientDialogRunner([&](CNutrientDlg& dialog) {
        // The step cap of 10 ends the loop even if Next never moves the position past the last
        // ingredient.
        for (int step = 0; step < 10 && dialog.Position() < static_cast<int>(recipe.Ingredients().size()); ++step) {
            visited.push_back(dialog.Position());
            // The best match is offered first; ticking it links.
            dialog.Items().setData(dialog.Items().index(0), Qt::Checked, Qt::CheckStateRole);
            EXPECT_TRUE(Text(dialog, "linkState").startsWith("Linked to: '"))
                << Text(dialog, "linkState").toStdString();
            Click(dialog, "nextIngredient");
        }
        // Past the last line with a description nothing is current.
        EXPECT_EQ(dialog.Position(), 6);
        EXPECT_EQ(Text(dialog, "linkState"), "The current ingredient is not linked to a nutrient item.");
        EXPECT_FALSE(Child<QToolButton>(dialog, "nextIngredient").isEnabled());
        EXPECT_TRUE(Child<QToolButton>(dialog, "previousIngredient").isEnabled());
        Click(dialog, "previousIngredient");
        EXPECT_EQ(dialog.Position(), 4);
        return QDialog::Accepted;
    });
    m_doc.LinkRecipeIngredients(recipe);
    EXPECT_EQ(visited, (std::vector<int>{1, 3, 4}));
    const auto nameOf = [&](std::size_t i) {
        const auto* item = m_nutrients.Database().FindItem(recipe.Ingredients()[i].Link());
        return item != nullptr ? item->Name() : std::string("none");
    };
    // rfind(prefix, 0) returning 0 checks that the linked food's name starts with the prefix,
    // which allows any variant of that food.
    EXPECT_EQ(nameOf(1).rfind("Cheese, cheddar", 0), 0u) << nameOf(1);
    EXPECT_EQ(nameOf(3).rfind("Egg", 0), 0u) << nameOf(3);
    EXPECT_EQ(nameOf(4).rfind("Butter", 0), 0u) << nameOf(4);
    EXPECT_EQ(recipe.Ingredients()[0].Link(), 0);
    EXPECT_TRUE(recipe.Book()->Modified());

    // The links of one run of the dialog are one step to take back.
    CRecipeBook& book = *recipe.Book();
    // All three links made in one dialog run form a single undo entry, so one Undo sets every link
    // back to 0.
    EXPECT_EQ(m_doc.Undo().UndoText(&book), "Undo Link Ingredients of Recipe '" + recipe.Title() + "'");
    m_doc.Undo().Undo(book);
    for (const auto& ingredient : recipe.Ingredients()) {
        EXPECT_EQ(ingredient.Link(), 0) << ingredient.Description();
    }
}

TEST_F(CNutrientDlgTest, TickingTheLinkedFoodUnlinksAndALinkedIngredientIsShownWhereItsFoodLives) {
    CIngredient butter("1", "tbsp", "butter", 1001);
    // This constructor takes the ingredients to link and a starting position of 0. The butter line
    // is already linked to item 1001.
    CNutrientDlg dialog(m_nutrients.Database(), {&butter}, 0, m_prompts, m_nutrients.Preferences());
    ASSERT_EQ(dialog.Position(), 0);
    // Linked already: the dialog shows the food in its category instead of searching.
    const auto* food = m_nutrients.Database().FindItem(1001);
    const int row = dialog.Items().RowOf(food);
    ASSERT_GE(row, 0);
    // Because the ingredient is linked, the header shows the category's food items and not search
    // results. The portion is set to "1 tbsp" to match the ingredient's unit.
    EXPECT_EQ(Text(dialog, "foodItemsHeader").left(12), "Food Items (");
    EXPECT_EQ(Text(dialog, "linkState").toStdString(), "Linked to: '" + food->Name() + "'.  Unit found.");
    EXPECT_EQ(Child<QComboBox>(dialog, "portion").currentText(), "1 tbsp");
    // Ticking the food that is already linked removes the link and clears its tick. Ticking a
    // neighbouring row links to that row's item.
    dialog.Tick(row);
    EXPECT_EQ(butter.Link(), 0);
    EXPECT_EQ(dialog.Items().index(row).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    dialog.Tick(row + 1);
    EXPECT_EQ(butter.Link(), dialog.Items().ObjectAt(row + 1)->Id());
}

TEST_F(CNutrientDlgTest, TheNutrientDatabaseCommandOpensTheDialogToBrowse) {
    int opened = 0;
    m_doc.SetNutrientDialogRunner([&](CNutrientDlg& dialog) {
        ++opened;
        EXPECT_FALSE(dialog.LinkMode());
        return QDialog::Accepted;
    });
    CommandState state;
    // The document claims the Nutrient Database command and enables it. Running it opens the
    // dialog once, in browse mode, not link mode.
    EXPECT_TRUE(m_doc.OnUpdateCommand(CommandId::kNutrientDatabase, state));
    EXPECT_TRUE(state.enabled);
    EXPECT_TRUE(m_doc.OnCommand(CommandId::kNutrientDatabase));
    EXPECT_EQ(opened, 1);
}

TEST_F(CNutrientDlgTest, UserSubGroupsAreInsertedRenamedAndDeletedButShippedOnesStay) {
    CNutrientDlg dialog(m_nutrients.Database(), m_prompts, m_nutrients.Preferences());
    QAbstractItemModelTester tester(&dialog.SubCategories());
    SelectRow(dialog, "categories", RowNamed(dialog.Categories(), "Dairy and Egg Products"));
    const int shipped = dialog.SubCategories().ObjectCount();
    // InsertSubGroup adds one sub-group named "New SubGroup" to the selected category. Unlike
    // shipped sub-groups, its row can be edited.
    dialog.InsertSubGroup();
    ASSERT_EQ(dialog.SubCategories().ObjectCount(), shipped + 1);
    const int row = RowNamed(dialog.SubCategories(), "New SubGroup");
    ASSERT_GE(row, 0);
    EXPECT_TRUE(dialog.SubCategories().flags(dialog.SubCategories().index(row)) & Qt::ItemIsEditable);
    EXPECT_TRUE(dialog.SubCategories().setData(dialog.SubCategories().index(row), "My cheeses", Qt::EditRole));
    const auto* mine = dialog.SubCategories().ObjectAt(row);
    EXPECT_EQ(mine->Name(), "My cheeses");
    EXPECT_FALSE(mine->IsShipped());
    // Integer division by 1000 gives 1, so the user sub-group's id lies from 1000 to 1999.
    EXPECT_EQ(mine->Id() / 1000, 1);

    const int cheese = RowNamed(dialog.SubCategories(), "Cheese");
    EXPECT_FALSE(dialog.SubCategories().flags(dialog.SubCategories().index(cheese)) & Qt::ItemIsEditable);
    // Deleting a shipped sub-group leaves it in the list. Deleting the user one removes it and
    // returns the count to the shipped number.
    dialog.DeleteSubGroup(cheese);
    EXPECT_GE(RowNamed(dialog.SubCategories(), "Cheese"), 0) << "shipped sub-groups stay";
    dialog.DeleteSubGroup(RowNamed(dialog.SubCategories(), "My cheeses"));
    EXPECT_EQ(RowNamed(dialog.SubCategories(), "My cheeses"), -1);
    EXPECT_EQ(dialog.SubCategories().ObjectCount(), shipped);
}
