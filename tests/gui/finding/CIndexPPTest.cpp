// Tests of the Index page: its two modes, typing ahead, following deletions, and ingredients of several recipes.
#include "gui/finding/CIndexPP.h"

#include "core/model/CRecipeBook.h"
#include "core/model/IconCatalog.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/controls/CIconList.h"
#include "gui/finding/IndexListModel.h"
#include "gui/navigation/CLeftView.h"
#include "support/ScriptedPrompts.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The recipes are built so that "salt" is in all three and carrots are spelled two ways. This lets
// ingredient mode's merging and its plural picture be checked.
class CIndexPPTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto book = std::make_unique<CRecipeBook>(100);
        book->SetTitle("Suppers");
        // The "-- sliced" note is not part of the listed name; in ingredient mode this line shows
        // as "carrots".
        m_stew = &AddRecipe(*book, "Lamb Stew", {"lamb", "carrots -- sliced", "salt"});
        // Capitalised "Carrots" merges with the stew's carrots into one row, so ingredient mode
        // lists five names, not six.
        m_soup = &AddRecipe(*book, "Carrot Soup", {"Carrots", "butter", "salt"});
        // Lower-case "bread" still sorts first in recipe mode, so the ordering ignores case.
        m_bread = &AddRecipe(*book, "bread", {"flour", "salt"});
        m_book = &m_doc.Books().AppendBook(std::move(book));
        m_view = std::make_unique<CLeftView>(m_doc);
        m_view->show();
        m_view->SetActivePage(CLeftView::IndexPage);
        // The page is found among the left view's children; ASSERT stops the test here if it is
        // missing.
        m_page = m_view->findChild<CIndexPP*>();
        ASSERT_NE(m_page, nullptr);
    }

    static CRecipe& AddRecipe(CRecipeBook& book, const char* title, const std::vector<std::string>& ingredients) {
        auto recipe = std::make_unique<CRecipe>();
        recipe->SetTitle(title);
        for (const auto& name : ingredients) {
            // Only the ingredient name matters to these tests, so the other two fields are the
            // same for every ingredient.
            recipe->AppendIngredient(CIngredient("1", "", name));
        }
        return book.AddRecipe(std::move(recipe));
    }

    // Reads the page's model row by row through DisplayRole, the text the list shows.
    QStringList Rows() const {
        QStringList rows;
        const IndexListModel& model = m_page->Rows();
        for (int row = 0; row < model.rowCount(); ++row) {
            rows << model.data(model.index(row), Qt::DisplayRole).toString();
        }
        return rows;
    }

    CSettings m_settings;
    ScriptedPrompts m_prompts;
    CSavorbridgeDoc m_doc{m_settings, m_prompts, nullptr};
    std::unique_ptr<CLeftView> m_view;
    CIndexPP* m_page = nullptr;
    CRecipeBook* m_book = nullptr;
    CRecipe* m_stew = nullptr;
    CRecipe* m_soup = nullptr;
    CRecipe* m_bread = nullptr;
};

} // namespace

TEST_F(CIndexPPTest, ListsRecipesOrIngredientsAlphabetically) {
    QAbstractItemModelTester tester(&m_page->Rows());
    EXPECT_EQ(Rows(), (QStringList{"bread", "Carrot Soup", "Lamb Stew"}));
    // Combo index 1 switches the page to ingredients.
    m_view->findChild<QComboBox*>("indexMode")->setCurrentIndex(1);
    EXPECT_EQ(Rows(), (QStringList{"butter", "carrots", "flour", "lamb", "salt"}));
    EXPECT_EQ(m_page->List()->currentIndex().row(), 0) << "a new mode starts on its first row";
}

TEST_F(CIndexPPTest, TypingTheFirstLettersSelectsTheFirstEntryThatBeginsWithThem) {
    m_page->ShowIngredients(true);
    // "CA" matches "carrots" at row 1, after "butter", ignoring case. Adding "x" makes "cax",
    // which matches nothing.
    QTest::keyClicks(m_view->findChild<QLineEdit*>("indexTypeAhead"), "CA");
    EXPECT_EQ(m_page->List()->currentIndex().row(), 1);
    QTest::keyClicks(m_view->findChild<QLineEdit*>("indexTypeAhead"), "x");
    EXPECT_EQ(m_page->List()->currentIndex().row(), 1) << "no match leaves the selection";

    m_page->ShowIngredients(false);
    // In recipe mode, "la" selects Lamb Stew, and the document then shows it.
    m_page->TypeAhead("la");
    EXPECT_EQ(m_doc.CurrentItem(), m_stew) << "with single-click display the selected recipe is shown";
}

TEST_F(CIndexPPTest, RemovingTheOnlyRecipeOfAnIngredientRemovesItsRow) {
    m_page->ShowIngredients(true);
    // The delete confirmation is answered Yes in advance.
    m_prompts.QueueAnswer(PromptAnswer::Yes);
    ASSERT_TRUE(m_doc.DeleteObject(*m_bread));
    // Flour was only in the bread, so its row goes; salt stays because two other recipes still use
    // it.
    EXPECT_EQ(Rows(), (QStringList{"butter", "carrots", "lamb", "salt"}));
}

TEST_F(CIndexPPTest, AnIngredientOfSeveralRecipesShowsThePluralPictureAndOffersAChoice) {
    m_page->ShowIngredients(true);
    const IndexListModel& rows = m_page->Rows();
    // Icons are compared as images at the icon list's own size.
    const QSize size(CIconList::kWidth, CIconList::kHeight);
    const auto iconOf = [&](int row) {
        return rows.data(rows.index(row), Qt::DecorationRole).value<QIcon>().pixmap(size).toImage();
    };
    const auto picture = [](IconCatalog::GeneralId id) {
        return CIconList::Global().Image(IconCatalog::IdAt(IconCatalog::General, id)).toImage();
    };
    // Row 4 is salt, the last of the five ingredient rows.
    EXPECT_EQ(iconOf(4), picture(IconCatalog::Ingredients)) << "salt is in three recipes";
    EXPECT_EQ(iconOf(0), picture(IconCatalog::Ingredient)) << "butter is in one";

    std::vector<std::string> offered;
    // The chooser stands in for the choice of recipes. It records the offered titles and returns
    // the last, which here is the bread.
    m_page->SetChooser([&](const std::vector<CRecipe*>& recipes) {
        for (const CRecipe* recipe : recipes) {
            offered.push_back(recipe->Title());
        }
        return recipes.back();
    });
    emit m_page->List()->clicked(rows.index(4));
    EXPECT_EQ(offered.size(), 3U);
    EXPECT_EQ(m_doc.CurrentItem(), m_bread);

    m_page->List()->setCurrentIndex(rows.index(3));
    // Moving the current row onto salt, without a click, must not call the chooser again.
    m_page->List()->setCurrentIndex(rows.index(4));
    EXPECT_EQ(offered.size(), 3U) << "moving onto it with the keys offers no menu";
}
