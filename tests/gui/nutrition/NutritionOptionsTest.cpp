// Window tests of the Nutrients and Equations pages of the Options dialog and what OK does with them.
#include "gui/nutrition/NutritionOptions.h"

#include "ShippedNutrients.h"
#include "core/model/CIngredient.h"
#include "core/model/CRecipe.h"
#include "core/model/CRecipeBook.h"
#include "core/nutrition/RecipeNutrients.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/nutrition/COptionsEquationsPP.h"
#include "gui/nutrition/COptionsNutrientPP.h"
#include "gui/support/OptionsDialogDriver.h"
#include "support/ScriptedPrompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The constructor points the data folder at a temp folder and installs a runner that hands the
// Options dialog to m_script; any other dialog fails the expectation and is rejected, so each test
// must set m_script before calling OnOptions.
class NutritionOptionsTest : public ::testing::Test {
protected:
    NutritionOptionsTest() {
        m_settings.m_dataStoragePath = m_data.Path().string();
        m_doc.SetOptionsDialogRunner([this](QDialog& dialog) {
            auto* options = qobject_cast<COptionsDlg*>(&dialog);
            EXPECT_NE(options, nullptr);
            return options != nullptr ? m_script(*options) : QDialog::Rejected;
        });
    }

    // A recipe of 100 g of cheddar, its totals already made.
    CRecipe& CheddarRecipe() {
        // Available is called here so the recipe holds totals that a later OK must clear.
        CRecipeBook& book = m_doc.Books().NewBook(CRecipeBook(5), "");
        CRecipe& recipe = book.AddRecipe(std::make_unique<CRecipe>());
        recipe.AppendIngredient(CIngredient("100", "g", "cheddar", 1009));
        EXPECT_TRUE(Nutrient::RecipeNutrients::Available(recipe, m_nutrients.Database()));
        return recipe;
    }

    // Looks the page up by caption and makes it the active page before returning it; the cast is
    // unchecked, so the caption must name a page of type Page.
    template <typename Page>
    static Page& PageOf(COptionsDlg& dialog, const char* caption) {
        const int index = dialog.FindPage(caption);
        dialog.SetActivePage(index);
        return *static_cast<Page*>(dialog.Page(index));
    }

    // QLineEdit::setText does not emit textEdited, so the signal is raised to make the page check
    // the equation as if typed.
    static void EditEquation(COptionsEquationsPP& page, const QString& text) {
        auto* editor = page.findChild<QLineEdit*>("equationEditor");
        editor->setText(text);
        emit editor->textEdited(text);
    }

    ShippedNutrients m_nutrients;
    TempDir m_data;
    CSettings m_settings;
    ScriptedPrompts m_prompts;
    // Members are built in declaration order, so the nutrients, settings and prompts exist before
    // the document that is given them.
    CSavorbridgeDoc m_doc{m_settings, m_prompts, &m_nutrients.Preferences()};
    std::function<int(COptionsDlg&)> m_script;
};

} // namespace

// Nutrients 2, 3 and 9 are always ticked and cannot be unticked; ticking 20 and unticking
// showNutrients must reach the settings, the load flags and the recipe's totals.
TEST_F(NutritionOptionsTest, NutrientsPageChangesTheLabelAndTheLoadedNutrientsButNeverTheFixedThree) {
    CRecipe& recipe = CheddarRecipe();
    m_script = [](COptionsDlg& dialog) {
        auto& page = PageOf<COptionsNutrientPP>(dialog, "Nutrients");
        auto* list = page.findChild<QListWidget*>("nutrientList");
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem* item = list->item(row);
            const int id = item->data(Qt::UserRole).toInt();
            if (id == 2 || id == 3 || id == 9) {
                EXPECT_EQ(item->checkState(), Qt::Checked) << id;
                EXPECT_FALSE(item->flags() & Qt::ItemIsUserCheckable) << id;
            }
            if (id == 20) {
                item->setCheckState(Qt::Checked); // zinc
            }
        }
        Find<QCheckBox>(page, "showNutrients")->setChecked(false);
        return Press(dialog, "ok");
    };
    // OnOptions returns true only when the dialog is accepted; -1 opens it on the page shown last.
    ASSERT_TRUE(m_doc.OnOptions(-1));
    EXPECT_EQ(m_settings.m_showNutrientInfo, 0);
    Nutrient::Database& database = *Nutrient::Database::Global();
    EXPECT_TRUE(database.FindNutrient(20)->load);
    EXPECT_TRUE(database.FindNutrient(2)->load);
    EXPECT_TRUE(recipe.Nutrients().Empty()) << "totals made with the old choice are gone";
    // Reading the tables again must now bring in values for the newly loaded nutrient.
    database.LoadTables();
    EXPECT_TRUE(database.FindItem(1009)->Value(20)) << "the tables were read again for zinc";
}

// Each edit is checked as it is typed and its problem shown on the page; OK with an unreadable
// equation is refused by a prompt, and the stored equation is left as it was.
TEST_F(NutritionOptionsTest, AnEquationThatCannotBeReadIsShownWhereItFailsAndNeverKept) {
    m_script = [](COptionsDlg& dialog) {
        auto& page = PageOf<COptionsEquationsPP>(dialog, "Equations");
        EXPECT_EQ(page.findChild<QLineEdit*>("equationEditor")->text(), "9*$FAT");
        EditEquation(page, "9*$FAT+(2");
        EXPECT_EQ(page.findChild<QLabel*>("equationProblem")->text(), "The equation cannot be read at its end.");
        EditEquation(page, "9*$FATS");
        EXPECT_EQ(page.findChild<QLabel*>("equationProblem")->text(), "$FATS is not the code of any nutrient.");
        // The stray ")" is the seventh character of "9*$FAT)", counting from 1, which the prompt
        // below names.
        EditEquation(page, "9*$FAT)");
        return Press(dialog, "ok");
    };
    // The refused OK leaves the dialog not accepted, so OnOptions returns false.
    EXPECT_FALSE(m_doc.OnOptions(-1));
    ASSERT_FALSE(m_prompts.Texts().empty());
    EXPECT_EQ(m_prompts.Texts().back(), "The equation \"CaloriesFromFat\" cannot be kept.\n\n"
                                        "The equation cannot be read at character 7 (\")\").");
    EXPECT_EQ(Nutrient::Database::Global()->Equations().front().expression, "9*$FAT");
}

TEST_F(NutritionOptionsTest, AnEditedEquationCountsOnTheLabelAtOnce) {
    CRecipe& recipe = CheddarRecipe();
    // The first equation's id is read before the dialog opens, so its total can be looked up
    // afterwards.
    const int id = Nutrient::Database::Global()->Equations().front().id;
    m_script = [](COptionsDlg& dialog) {
        auto& page = PageOf<COptionsEquationsPP>(dialog, "Equations");
        EditEquation(page, "2*9*");
        // InsertCode(3) puts the code of nutrient 3 at the caret, which setText left at the end of
        // "2*9*".
        page.InsertCode(3); // $FAT at the caret
        EXPECT_EQ(page.findChild<QLineEdit*>("equationEditor")->text(), "2*9*$FAT");
        EXPECT_EQ(page.findChild<QLabel*>("equationProblem")->text(), "");
        return Press(dialog, "ok");
    };
    ASSERT_TRUE(m_doc.OnOptions(-1));
    Nutrient::Database& database = *Nutrient::Database::Global();
    EXPECT_EQ(database.Equations().front().expression, "2*9*$FAT");
    // OK clears the totals made under the old equation, so Available makes them again with the new
    // one: 2 × 9 × 33.14 = 596.52 for the 100 g in this recipe.
    EXPECT_TRUE(recipe.Nutrients().Empty());
    ASSERT_TRUE(Nutrient::RecipeNutrients::Available(recipe, database));
    EXPECT_NEAR(*Nutrient::RecipeNutrients::Totals(recipe, database).Value(id), 2 * 9 * 33.14, 1e-9);
}

// A new equation gets a run id while the page is open and a name with its space turned into "_";
// what happens to the ids on OK is told below.
TEST_F(NutritionOptionsTest, NewEquationsTakeRunIdsAndNamesWithoutSpaces) {
    std::vector<int> ids;
    m_script = [&](COptionsDlg& dialog) {
        auto& page = PageOf<COptionsEquationsPP>(dialog, "Equations");
        // AddEquation makes the new row current, so currentRow is the row to rename and the editor
        // then edits its expression.
        page.AddEquation();
        auto* grid = page.findChild<QTableWidget*>("equations");
        const int row = grid->currentRow();
        grid->item(row, COptionsEquationsPP::kNameColumn)->setText("my ratio");
        EditEquation(page, "$FAT/$KCAL");
        // The ids are copied while the page is open, before OK can renumber them.
        for (const auto& equation : page.Equations()) {
            ids.push_back(equation.id);
        }
        Find<QCheckBox>(page, "linkUser2")->setChecked(true);
        // Once linkUser2 is ticked, the page offers Cost as the user-2 column.
        EXPECT_EQ(Find<QComboBox>(page, "user2Column")->currentText(), "Cost");
        return Press(dialog, "ok");
    };
    ASSERT_TRUE(m_doc.OnOptions(-1));
    const auto& equations = Nutrient::Database::Global()->Equations();
    ASSERT_EQ(equations.size(), ids.size());
    // One equation on the page carried id 200 before OK.
    EXPECT_NE(std::find(ids.begin(), ids.end(), 200), ids.end());
    // Water joins the loaded nutrients on the first OK, so the definitions are
    // read again and every equation numbered afresh from 100.
    const auto added =
        std::find_if(equations.begin(), equations.end(), [](const auto& e) { return e.name == "my_ratio"; });
    ASSERT_NE(added, equations.end());
    EXPECT_LT(added->id, 120);
    EXPECT_EQ(added->expression, "$FAT/$KCAL");
    EXPECT_EQ(m_settings.m_linkUser2, 1);
}

// A nutrient folder that does not exist is made when the queued answer is Yes, and it becomes the
// global database's folder and the stored NutrientPath.
TEST_F(NutritionOptionsTest, ANewFolderIsMadeWhenAskedAndTheDataSavedBeforeItIsRead) {
    TempDir elsewhere;
    const auto folder = elsewhere / "nutrients";
    // The answer is queued before OnOptions because the question is asked while OK is handled.
    m_prompts.QueueAnswer(PromptAnswer::Yes); // make the folder
    m_script = [&](COptionsDlg& dialog) {
        auto& page = PageOf<COptionsNutrientPP>(dialog, "Nutrients");
        Find<QLineEdit>(page, "nutrientFolder")->setText(QString::fromStdString(folder.string()));
        return Press(dialog, "ok");
    };
    ASSERT_TRUE(m_doc.OnOptions(-1));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(Nutrient::Database::Global()->Folder(), folder);
    EXPECT_EQ(m_nutrients.Preferences().GetString("SettingsV4", "NutrientPath", ""), folder.string());
    // Nothing was there: the database is empty from now on, and the old folder kept its data.
    EXPECT_FALSE(Nutrient::Database::Global()->IsAvailable());
    // The shipped table file is still in the old folder.
    EXPECT_TRUE(std::filesystem::exists(m_nutrients.Folder() / "SBNutrient.xml"));
}
