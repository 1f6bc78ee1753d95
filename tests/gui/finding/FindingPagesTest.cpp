// Tests of the Search and Favorites pages: running searches and What Can I Make?, showing results, following edits.
#include "core/commands/CommandIds.h"
#include "core/model/CRecipeBook.h"
#include "core/settings/CSettings.h"
#include "core/shopping/KitchenLists.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/finding/CFavoritesPP.h"
#include "gui/finding/CSearchPP.h"
#include "gui/finding/IngredientCheckModel.h"
#include "gui/finding/RecipeListModel.h"
#include "gui/navigation/CLeftView.h"
#include "support/ScriptedPrompts.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Two recipes share "carrots" but differ in lamb, salt and butter. The tests use these differences
// for any-word and all-word searches and for What Can I Make.
class FindingPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto book = std::make_unique<CRecipeBook>(100);
        book->SetTitle("Suppers");
        m_stew = &AddRecipe(*book, "Lamb Stew", "Brown the lamb.", {"lamb", "carrots", "salt"});
        m_soup = &AddRecipe(*book, "Carrot Soup", "Simmer the carrots.", {"carrots", "butter"});
        m_book = &m_doc.Books().AppendBook(std::move(book));
        // The book is marked unmodified after setup, so the favourites tests can tell whether an
        // action set the flag.
        m_book->SetModified(false);
        m_view = std::make_unique<CLeftView>(m_doc);
        m_view->show();
    }

    static CRecipe& AddRecipe(CRecipeBook& book, const char* title, const char* text,
                              const std::vector<std::string>& ingredients) {
        auto recipe = std::make_unique<CRecipe>();
        recipe->SetTitle(title);
        recipe->SetText(text);
        for (const auto& name : ingredients) {
            recipe->AppendIngredient(CIngredient("1", "", name));
        }
        return book.AddRecipe(std::move(recipe));
    }

    CSearchPP& Search() { return m_view->Search(); }
    template <typename T>
    T& Child(const char* name) {
        T* child = m_view->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return *child;
    }

    // Runs a search as a user would: Search page in front, query typed into the combo box, Go
    // clicked.
    void Find(const QString& query) {
        m_view->SetActivePage(CLeftView::SearchPage);
        auto& box = Child<QComboBox>("queryBox");
        box.setCurrentText(query);
        QTest::mouseClick(&Child<QPushButton>("goButton"), Qt::LeftButton);
    }

    // Collects the titles a result model shows, in row order.
    QStringList Shown(const RecipeListModel& model) {
        QStringList titles;
        for (int row = 0; row < model.rowCount(); ++row) {
            titles << model.data(model.index(row), Qt::DisplayRole).toString();
        }
        return titles;
    }

    CSettings m_settings;
    ScriptedPrompts m_prompts;
    CSavorbridgeDoc m_doc{m_settings, m_prompts, nullptr};
    std::unique_ptr<CLeftView> m_view;
    CRecipeBook* m_book = nullptr;
    CRecipe* m_stew = nullptr;
    CRecipe* m_soup = nullptr;
};

} // namespace

TEST_F(FindingPagesTest, GoIsEnabledOnlyWithAQuery) {
    m_view->SetActivePage(CLeftView::SearchPage);
    EXPECT_FALSE(Child<QPushButton>("goButton").isEnabled());
    Child<QComboBox>("queryBox").setCurrentText("lamb");
    EXPECT_TRUE(Child<QPushButton>("goButton").isEnabled());
}

TEST_F(FindingPagesTest, SearchListsMatchesShowsTheFirstAndKeepsTheQuery) {
    // Warning mode reports model inconsistencies as warnings instead of failing the test.
    QAbstractItemModelTester tester(&Search().Results(), QAbstractItemModelTester::FailureReportingMode::Warning);
    // The indexed search and the plain scan must give the same results in the same order, with the
    // stew first and shown.
    for (const int indexed : {1, 0}) {
        m_settings.m_indexedSearch = indexed;
        Find("carrots");
        EXPECT_EQ(Shown(Search().Results()), (QStringList{"Lamb Stew", "Carrot Soup"})) << indexed;
        EXPECT_EQ(m_doc.CurrentItem(), m_stew) << indexed;
    }
    // Running the same query twice keeps one history entry; the new query below adds a second.
    EXPECT_EQ(Child<QComboBox>("queryBox").count(), 1);

    // allButton requires every word, and only the soup has both carrots and butter.
    Child<QRadioButton>("allButton").setChecked(true);
    Find("carrots butter");
    EXPECT_EQ(Shown(Search().Results()), (QStringList{"Carrot Soup"}));
    EXPECT_EQ(Child<QComboBox>("queryBox").count(), 2);
}

TEST_F(FindingPagesTest, TheWordIndexGoesWhenTheOptionsTurnIndexedSearchOff) {
    m_settings.m_indexedSearch = 1;
    Find("carrots");
    ASSERT_TRUE(Search().HasIndex());
    // A settings change alone keeps the index; only turning indexed search off drops it.
    emit m_doc.settingsChanged();
    EXPECT_TRUE(Search().HasIndex()) << "still searched with the index";
    m_settings.m_indexedSearch = 0;
    emit m_doc.settingsChanged();
    EXPECT_FALSE(Search().HasIndex());
}

TEST_F(FindingPagesTest, SaysWhenNothingWasFound) {
    Find("saffron");
    EXPECT_EQ(Search().Results().rowCount(), 0);
    EXPECT_EQ(Child<QLabel>("searchStatus").text(), CSearchPP::kNotFound);
}

TEST_F(FindingPagesTest, ResultsFollowEditsAndDeletions) {
    Find("lamb");
    ASSERT_EQ(Shown(Search().Results()), (QStringList{"Lamb Stew"}));
    m_prompts.QueueAnswer(PromptAnswer::Yes);
    // Deleting the stew removes it from the shown results, and a new search no longer finds it.
    ASSERT_TRUE(m_doc.DeleteObject(*m_stew));
    EXPECT_EQ(Search().Results().rowCount(), 0);
    Find("lamb");
    EXPECT_EQ(Search().Results().rowCount(), 0);

    m_soup->SetTitle("Lamb and Carrot Soup");
    // MarkChanged passes on the new title, so the next search for lamb finds the soup by its
    // title.
    m_doc.MarkChanged(*m_soup);
    Find("lamb");
    EXPECT_EQ(Shown(Search().Results()), (QStringList{"Lamb and Carrot Soup"}));
}

TEST_F(FindingPagesTest, WhatCanIMakeTakesTheTypedFoodsAndTheStaples) {
    // The command switches the page to What Can I Make, and the update handler then reports it as
    // checked.
    ASSERT_TRUE(m_view->OnCommand(CommandId::kWhatCanIMake));
    EXPECT_TRUE(Search().InWhatCanIMake());
    CommandState state;
    ASSERT_TRUE(m_view->OnUpdateCommand(CommandId::kWhatCanIMake, state));
    EXPECT_TRUE(state.checked);
    EXPECT_TRUE(Child<QListView>("ingredientChecks").isVisible()) << "the ingredient list is the first choice";
    // Unchecking the list option swaps the ingredient checklist for a free-text field.
    Child<QCheckBox>("useIngredientList").setChecked(false);
    EXPECT_TRUE(Child<QLineEdit>("haveEdit").isVisible());
    EXPECT_FALSE(Child<QListView>("ingredientChecks").isVisible());

    Child<QLineEdit>("haveEdit").setText("carrots");
    QTest::mouseClick(&Child<QPushButton>("goButton"), Qt::LeftButton);
    // Only the soup is made: it needs carrots and butter, and butter counts as a staple. The stew
    // also needs lamb.
    EXPECT_EQ(Shown(Search().Results()), (QStringList{"Carrot Soup"}));
    EXPECT_FALSE(Search().InWhatCanIMake()); // the answer shows in search mode
}

TEST_F(FindingPagesTest, WhatCanIMakeTakesTheCheckedIngredientsAndKeepsTheChecksWhileTheBooksChange) {
    ASSERT_TRUE(m_view->OnCommand(CommandId::kWhatCanIMake));
    IngredientCheckModel& checks = Search().Checks();
    QAbstractItemModelTester tester(&checks, QAbstractItemModelTester::FailureReportingMode::Warning);
    // rowOf searches by name on every call because rows can move when the books change.
    const auto rowOf = [&](const QString& name) {
        for (int row = 0; row < checks.rowCount(); ++row) {
            if (checks.data(checks.index(row), Qt::DisplayRole).toString() == name) {
                return row;
            }
        }
        return -1;
    };
    ASSERT_GE(rowOf("carrots"), 0);
    ASSERT_TRUE(checks.setData(checks.index(rowOf("carrots")), Qt::Checked, Qt::CheckStateRole));

    m_soup->SetTitle("Carrot and Butter Soup");
    m_doc.MarkChanged(*m_soup);
    EXPECT_EQ(checks.data(checks.index(rowOf("carrots")), Qt::CheckStateRole).toInt(), Qt::Checked)
        << "a check belongs to the ingredient, not the row";
    EXPECT_EQ(checks.CheckedNames(), std::vector<std::string>{"carrots"});

    QTest::mouseClick(&Child<QPushButton>("goButton"), Qt::LeftButton);
    EXPECT_EQ(Shown(Search().Results()), (QStringList{"Carrot and Butter Soup"})) << "butter is a staple";
    // Go left What Can I Make for search mode, so the command is run again before the lamb is
    // checked.
    ASSERT_TRUE(m_view->OnCommand(CommandId::kWhatCanIMake));
    checks.setData(checks.index(rowOf("lamb")), Qt::Checked, Qt::CheckStateRole);
    QTest::mouseClick(&Child<QPushButton>("goButton"), Qt::LeftButton);
    EXPECT_EQ(Shown(Search().Results()).size(), 2) << "with the lamb checked the stew can be made too";
}

TEST_F(FindingPagesTest, WhatCanIMakeCountsTheInventoryOnHandWhenItsOptionsSaySo) {
    // Lamb on hand counts only when the inventory option is on. With 1 on hand and the option on,
    // the stew is made too; 0 adds nothing; 2 is ignored when the option is off.
    const struct {
        int lambOnHand;
        bool useInventory;
        QStringList made;
    } cases[] = {
        {1, true, {"Lamb Stew", "Carrot Soup"}},
        {0, true, {"Carrot Soup"}},
        {2, false, {"Carrot Soup"}},
    };
    Inventory& inventory = m_doc.Lists().GetInventory();
    CInvItem& lamb = inventory.Category(0).AddItem({"Lamb", 0, 2, "", "", "", ""});
    for (const auto& c : cases) {
        lamb.onHand = c.lambOnHand;
        // The options are copied, changed and set back, so SetOptions sees every case's change.
        InventoryOptions options = inventory.Options();
        options.useForWhatCanIMake = c.useInventory;
        inventory.SetOptions(options);
        ASSERT_TRUE(m_view->OnCommand(CommandId::kWhatCanIMake));
        Child<QCheckBox>("useIngredientList").setChecked(false);
        Child<QLineEdit>("haveEdit").setText("carrots");
        QTest::mouseClick(&Child<QPushButton>("goButton"), Qt::LeftButton);
        EXPECT_EQ(Shown(Search().Results()), c.made) << c.lambOnHand << c.useInventory;
    }
}

TEST_F(FindingPagesTest, AddToFavoritesMarksTheRecipeAndItsBookOnce) {
    CFavoritesPP& favorites = m_view->Favorites();
    QAbstractItemModelTester tester(&favorites.Favourites(), QAbstractItemModelTester::FailureReportingMode::Warning);
    Find("stew");
    // Find leaves the stew as the current item, and kAddToFavorites marks that current recipe.
    ASSERT_TRUE(m_view->OnCommand(CommandId::kAddToFavorites));
    EXPECT_TRUE(m_stew->Favourite());
    EXPECT_TRUE(m_book->Modified());
    EXPECT_EQ(Shown(favorites.Favourites()), (QStringList{"Lamb Stew"}));

    m_book->SetModified(false);
    // A second add returns false, leaves the book unmodified and adds no row.
    EXPECT_FALSE(favorites.AddFavourite(*m_stew));
    EXPECT_FALSE(m_book->Modified());
    EXPECT_EQ(favorites.Favourites().rowCount(), 1);
}

TEST_F(FindingPagesTest, DeleteOnTheFavoritesPageClearsTheMark) {
    m_soup->SetFavourite(true, false);
    // Refill is needed because the mark was set on the recipe directly, not through the page.
    m_view->Favorites().Refill();
    m_view->SetActivePage(CLeftView::FavoritesPage);
    CommandState state;
    ASSERT_TRUE(m_view->OnUpdateCommand(CommandId::kAddToFavorites, state));
    EXPECT_FALSE(state.enabled); // not while the Favorites page is in front
    m_view->Favorites().List()->setCurrentIndex(m_view->Favorites().Favourites().index(0));
    // On this page Delete acts on the selected favourite: it clears the mark and modifies the
    // book, but keeps the recipe.
    ASSERT_TRUE(m_view->OnCommand(CommandId::kDelete));
    EXPECT_FALSE(m_soup->Favourite());
    EXPECT_TRUE(m_book->Modified());
    EXPECT_EQ(m_view->Favorites().Favourites().rowCount(), 0);
    EXPECT_EQ(m_doc.Books().All().size(), 1u); // the recipe itself stays
}

TEST_F(FindingPagesTest, ClosingABookTakesItsRecipesOffBothLists) {
    m_soup->SetFavourite(true, false);
    m_view->Favorites().Refill();
    Find("carrots");
    ASSERT_EQ(Search().Results().rowCount(), 2);
    // Deleting the book empties both the search results and the favourites list.
    m_doc.DeleteBook(*m_book);
    EXPECT_EQ(Search().Results().rowCount(), 0);
    EXPECT_EQ(m_view->Favorites().Favourites().rowCount(), 0);
}
