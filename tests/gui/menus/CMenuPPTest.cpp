// Tests of the menu pane: bold days, the day tree, click display, the calendar's double click, Delete and its menu.
#include "gui/menus/CMenuPP.h"

#include "MenuTreeTestItems.h"
#include "core/commands/CommandIds.h"
#include "core/menus/CTimeObj.h"
#include "core/model/CRecipe.h"
#include "core/model/CRecipeBook.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/menus/CMenuCalendar.h"
#include "gui/menus/CMenuProperties.h"
#include "gui/navigation/CLeftView.h"
#include "support/MemoryProfile.h"
#include "support/ScriptedPrompts.h"

#include <QMenu>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using MenuTreeTestItems::Day;
using MenuTreeTestItems::Labels;

// Flattens a menu to its action texts, with "-" for each separator, so a test can compare a whole
// menu's layout, separators included, in one expectation.
QStringList Actions(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        texts << (action->isSeparator() ? QString("-") : action->text());
    }
    return texts;
}

// Chili twice for dinner every Monday, a lunch on the 9th of March 2005, and
// a Monday breakfast planned after the dinners.
class CMenuPPTest : public ::testing::Test {
protected:
    CMenuPPTest() {
        auto book = std::make_unique<CRecipeBook>(5);
        book->SetTitle("Weeknights");
        auto chili = std::make_unique<CRecipe>();
        chili->SetTitle("Chili (spicy)");
        // AddRecipe hands back a reference into the book, so m_chili stays valid after the book's
        // unique_ptr is moved into the document; moving the pointer does not move the recipe.
        m_chili = &book->AddRecipe(std::move(chili));
        m_doc.Books().AppendBook(std::move(book));

        auto mondays = std::make_unique<CSBMenu>();
        // CMenuRule(0, 2, 0, 0) is the every-Monday rule that the editor tests also build by
        // picking every day, Monday and every month.
        mondays->SetRule(CMenuRule(0, 2, 0, 0));
        mondays->SetMeal("Dinner");
        mondays->AddRecipe("Dinner", *m_chili);
        // A count of 2 is what makes the chili's label read "Chili (2)" in the tree.
        mondays->FindMeal("Dinner")->Items().front().count = 2;
        m_mondays = &m_doc.Menus().AddMenu(std::move(mondays));
        // The ninth's menu is added second, so Menus().All()[1] is this one and [2] is the
        // breakfasts; the double-click and Delete tests index by that order.
        auto ninth = std::make_unique<CSBMenu>();
        ninth->SetRule(CMenuRule(9, 0, 3, 2005));
        ninth->SetMeal("Lunch");
        ninth->AddItemText("Lunch", "Garden Salad", "");
        m_doc.Menus().AddMenu(std::move(ninth));
        // Added after the dinners, so on a Monday the tree lists Dinner before Breakfast.
        auto breakfasts = std::make_unique<CSBMenu>();
        breakfasts->SetRule(CMenuRule(0, 2, 0, 0));
        breakfasts->SetMeal("Breakfast");
        breakfasts->AddItemText("Breakfast", "Porridge", "");
        m_doc.Menus().AddMenu(std::move(breakfasts));

        // The document calls this runner instead of showing the menu dialog. It notes whether each
        // dialog was for a new menu and answers with m_editorAnswer, so nothing is added unless a
        // test sets Accepted.
        m_doc.SetMenuDialogRunner([this](CMenuProperties& dialog) {
            m_editorOpened.push_back(dialog.IsNewMenu());
            return m_editorAnswer;
        });
        m_view.SetActivePage(CLeftView::MenuPage);
        m_view.show();
        // Pins the calendar to March 2005 so that the bold days and the Day() dates the tests use
        // do not depend on today's date.
        Pane().Calendar()->setCurrentPage(2005, 3);
    }

    CMenuPP& Pane() { return m_view.Menu(); }
    QTreeWidget& Tree() { return *Pane().Tree(); }
    QTreeWidgetItem* TopItem(int index) { return Tree().topLevelItem(index); }

    CSettings m_settings;
    ScriptedPrompts m_prompts;
    MemoryProfile m_profile;
    // m_doc is built from m_settings, m_prompts and m_profile, and m_view from m_doc, so this
    // declaration order must hold.
    CSavorbridgeDoc m_doc{m_settings, m_prompts, &m_profile};
    CLeftView m_view{m_doc};
    CRecipe* m_chili = nullptr;
    CSBMenu* m_mondays = nullptr;
    // One entry per opened editor, true when it was for a new menu.
    std::vector<bool> m_editorOpened;
    int m_editorAnswer = QDialog::Rejected;
};

TEST_F(CMenuPPTest, OnlyTheDaysWithMenusOfTheMonthShownInFullAreBold) {
    CMenuCalendar& calendar = *Pane().Calendar();
    // The Mondays 7, 14, 21 and 28 come from the weekly rule, and the 9th from the one-off lunch.
    for (const int day : {7, 9, 14, 21, 28}) {
        EXPECT_TRUE(calendar.IsBold(QDate(2005, 3, day))) << day;
    }
    for (const int day : {1, 8, 10, 31}) {
        EXPECT_FALSE(calendar.IsBold(QDate(2005, 3, day))) << day;
    }
    // The page of March 2005 also shows Monday the 28th of February and
    // Monday the 4th of April; neither is bold.
    EXPECT_FALSE(calendar.IsBold(QDate(2005, 2, 28)));
    // Only days of the page's own month are bold, although the weekly rule also matches these
    // spill-over Mondays.
    EXPECT_FALSE(calendar.IsBold(QDate(2005, 4, 4)));
    // Turning the page recomputes the bold days for April. The 4th becomes bold, the March days
    // lose it, and the 9th stays plain because that rule names March 2005.
    calendar.setCurrentPage(2005, 4);
    EXPECT_TRUE(calendar.IsBold(QDate(2005, 4, 4)));
    EXPECT_FALSE(calendar.IsBold(QDate(2005, 3, 7)));
    EXPECT_FALSE(calendar.IsBold(QDate(2005, 4, 9))) << "the lunch was for March only";
}

TEST_F(CMenuPPTest, ARangeListsEveryDayWithTheFirstOpenOnItsMeals) {
    // Every day of the range gets a top item whether or not it has menus; 1 to 7 March gives
    // seven.
    Pane().SelectRange(Day(1), Day(7));
    ASSERT_EQ(Tree().topLevelItemCount(), 7);
    EXPECT_EQ(TopItem(0)->text(0), "Tuesday, March 01, 2005");
    EXPECT_EQ(TopItem(6)->text(0), "Monday, March 07, 2005");
    // Only the first day is made current and opened.
    EXPECT_EQ(Tree().currentItem(), TopItem(0));
    EXPECT_TRUE(TopItem(0)->isExpanded());
    EXPECT_FALSE(TopItem(6)->isExpanded());
    EXPECT_EQ(TopItem(0)->childCount(), 0) << "a day without menus still has its item";
    // The dinners' menu comes first, so its meal does.
    EXPECT_EQ(Labels(TopItem(6)), (QStringList{"Dinner", "Breakfast"}));
    EXPECT_EQ(Labels(TopItem(6)->child(0)), QStringList{"Chili (2)"});

    // With a single day, its first meal is opened as well.
    Pane().SelectRange(Day(9), Day(9));
    ASSERT_EQ(Tree().topLevelItemCount(), 1);
    EXPECT_TRUE(TopItem(0)->isExpanded());
    EXPECT_TRUE(TopItem(0)->child(0)->isExpanded());
    QTreeWidgetItem* shown = TopItem(0);
    // Comparing item pointers shows that the tree was not rebuilt.
    Pane().SelectRange(Day(9), Day(9));
    EXPECT_EQ(TopItem(0), shown) << "the same single day again leaves the tree alone";
}

TEST_F(CMenuPPTest, ASingleClickShowsTheRunOfDaysOrTheItemAsTheSettingSays) {
    m_settings.m_singleClickDisplay = 1;
    Pane().SelectRange(Day(7), Day(9));
    Tree().setCurrentItem(TopItem(1));
    const auto* shown = dynamic_cast<const CTimeObj*>(m_doc.CurrentItem());
    ASSERT_NE(shown, nullptr);
    // The display covers the whole run from 7 to 9 March, starting on the 7th and lasting three
    // days, whichever day was clicked.
    EXPECT_EQ(shown->Date(), Day(7));
    EXPECT_EQ(shown->Days(), 3);
    Tree().setCurrentItem(TopItem(2));
    EXPECT_EQ(m_doc.CurrentItem(), shown) << "the same run is not shown as a new item";
    // Day, meal, item: the third level is the chili recipe itself, which displays the recipe
    // rather than a run of days.
    Tree().setCurrentItem(TopItem(0)->child(0)->child(0));
    EXPECT_EQ(m_doc.CurrentItem(), m_chili);
    EXPECT_EQ(Pane().SelectedItem(), m_chili);

    m_settings.m_singleClickDisplay = 0;
    // Clears the display first, so the null check below reflects only this click.
    m_doc.Display(nullptr);
    Tree().setCurrentItem(TopItem(1));
    EXPECT_EQ(m_doc.CurrentItem(), nullptr);
}

TEST_F(CMenuPPTest, ADoubleClickDisplaysOrOpensTheEditorOrTheProperties) {
    Pane().SelectRange(Day(7), Day(8));
    m_settings.m_doubleClickDisplay = 1;
    emit Tree().itemDoubleClicked(TopItem(1), 0);
    ASSERT_NE(dynamic_cast<const CTimeObj*>(m_doc.CurrentItem()), nullptr);
    // The Monday's second meal is Breakfast from the third menu, and its first item is the
    // text-only Porridge, so the display shows that menu.
    emit Tree().itemDoubleClicked(TopItem(0)->child(1)->child(0), 0);
    EXPECT_EQ(m_doc.CurrentItem(), m_doc.Menus().All()[2].get()) << "a simple item shows its menu";

    m_settings.m_doubleClickDisplay = 0;
    // With display off, double-clicking a day opens the editor, and the runner records whether the
    // menu is new.
    emit Tree().itemDoubleClicked(TopItem(0), 0);
    EXPECT_EQ(m_editorOpened, std::vector<bool>{false}) << "the Monday's menus are edited";
    emit Tree().itemDoubleClicked(TopItem(1), 0);
    EXPECT_EQ(m_editorOpened, (std::vector<bool>{false, true})) << "the Tuesday has none yet";
    int sheets = 0;
    // Double-clicking a recipe opens its property sheet. The runner counts sheets and answers
    // Rejected, so nothing changes.
    m_doc.SetSheetRunner([&](CGenericPS&) {
        ++sheets;
        return QDialog::Rejected;
    });
    emit Tree().itemDoubleClicked(TopItem(0)->child(0)->child(0), 0);
    EXPECT_EQ(sheets, 1);
}

TEST_F(CMenuPPTest, TwoClicksWithinOneTickOpenTheEditorForTheFirstDay) {
    Pane().SelectRange(Day(8), Day(8));
    // Resetting the click count after the first call makes the next call count as a first click,
    // so no editor opens.
    Pane().OnDayClicked();
    Pane().ResetClickCount();
    Pane().OnDayClicked();
    EXPECT_TRUE(m_editorOpened.empty()) << "a second apart";
    m_editorAnswer = QDialog::Accepted;
    // This call follows the previous one without a reset and is taken as the second click. It
    // opens the editor for the 8th, a new menu because that Tuesday has none.
    Pane().OnDayClicked();
    ASSERT_EQ(m_editorOpened, std::vector<bool>{true});
    // Confirmed: the new menu recurs on the 8th of March and the day turns bold.
    EXPECT_EQ(m_doc.Menus().All().back()->Rule(), CMenuRule(8, 0, 3, 0));
    EXPECT_TRUE(Pane().Calendar()->IsBold(QDate(2005, 3, 8)));
    // A new menu starts with three meals, and the refreshed tree shows them under the day.
    EXPECT_EQ(TopItem(0)->childCount(), 3) << "the new menu's three meals";
}

TEST_F(CMenuPPTest, NewMenuPlansForThePanesFirstDayWhileThePaneIsInFront) {
    Pane().SelectRange(Day(10), Day(12));
    m_editorAnswer = QDialog::Accepted;
    // While the pane's page is in front, New Menu takes its date from the pane's first day, the
    // 10th.
    ASSERT_TRUE(m_doc.OnCommand(CommandId::kNewMenu));
    EXPECT_EQ(m_doc.Menus().All().back()->Rule(), CMenuRule(10, 0, 3, 0));
    // From the Contents page the editor starts on today's date instead, so the rule differs.
    m_view.SetActivePage(CLeftView::ContentsPage);
    ASSERT_TRUE(m_doc.OnCommand(CommandId::kNewMenu));
    EXPECT_NE(m_doc.Menus().All().back()->Rule(), CMenuRule(10, 0, 3, 0)) << "today, away from the pane";
}

TEST_F(CMenuPPTest, DeleteRemovesTheFirstMenuOfTheSelectedDayOnly) {
    Pane().SelectRange(Day(7), Day(8));
    CommandState state;
    // The 8th has no menus, so Delete is reported but disabled.
    Tree().setCurrentItem(TopItem(1));
    ASSERT_TRUE(m_view.OnUpdateCommand(CommandId::kDelete, state));
    EXPECT_FALSE(state.enabled) << "a day without menus";
    Tree().setCurrentItem(TopItem(0));
    ASSERT_TRUE(m_view.OnUpdateCommand(CommandId::kDelete, state));
    EXPECT_TRUE(state.enabled);
    // Only the first of the Monday's two menus, the dinners, is removed, and the breakfasts slide
    // to index 1.
    ASSERT_TRUE(m_view.OnCommand(CommandId::kDelete));
    ASSERT_EQ(m_doc.Menus().All().size(), 2u);
    EXPECT_EQ(m_doc.Menus().All()[1]->FindMeal("Breakfast") != nullptr, true) << "the Monday breakfasts stay";
    EXPECT_TRUE(m_doc.Menus().MenusModified());
    EXPECT_EQ(Labels(TopItem(0)), QStringList{"Breakfast"});
    // The 14th stays bold because the breakfasts also recur every Monday.
    EXPECT_TRUE(Pane().Calendar()->IsBold(QDate(2005, 3, 14)));
}

TEST_F(CMenuPPTest, ViewMenuNeedsAMenuAndShowsTheMenuDisplayRange) {
    CommandState state;
    ASSERT_TRUE(m_view.OnUpdateCommand(CommandId::kViewMenu, state));
    EXPECT_TRUE(state.enabled);
    ASSERT_TRUE(m_view.OnCommand(CommandId::kViewMenu));
    const auto* shown = dynamic_cast<const CTimeObj*>(m_doc.CurrentItem());
    ASSERT_NE(shown, nullptr);
    // With no range selected in the pane, View Menu shows as many days as the menu display setting
    // gives.
    EXPECT_EQ(shown->Days(), m_settings.m_menuDisplayDays);
    // Once every menu is gone and the display is cleared, the command is still handled but
    // disabled.
    m_doc.Menus().DeleteAllMenus();
    m_doc.Display(nullptr);
    ASSERT_TRUE(m_view.OnUpdateCommand(CommandId::kViewMenu, state));
    EXPECT_FALSE(state.enabled);
}

TEST_F(CMenuPPTest, TheContextMenuOffersWhatSuitsTheItem) {
    Pane().SelectRange(Day(7), Day(8));
    // Day, meal, item: the chili recipe gets the full menu.
    const auto recipeMenu = Pane().BuildContextMenu(TopItem(0)->child(0)->child(0));
    EXPECT_EQ(Actions(*recipeMenu),
              (QStringList{"&View  Enter", "&Properties...  Alt+Enter", "Add to &Favorites", "Add to &Shopping List",
                           "-", "Cut", "Copy", "Paste", "&Delete  Ctrl+Del", "-", "&New", "-", "&Options..."}));
    // Index 3 is the fourth entry, "Add to &Shopping List", and its data carries the command id
    // that is sent.
    EXPECT_EQ(recipeMenu->actions()[3]->data().toInt(), CommandId::kAddRecipeToShoppingList);
    // Index 10 is "&New", whose submenu holds only "&Menu...".
    const QMenu* newMenu = recipeMenu->actions()[10]->menu();
    ASSERT_NE(newMenu, nullptr);
    EXPECT_EQ(Actions(*newMenu), QStringList{"&Menu..."});
    const auto dayMenu = Pane().BuildContextMenu(TopItem(0));
    // On a day with menus, the same slot carries the menu's shopping-list command.
    EXPECT_EQ(dayMenu->actions()[3]->data().toInt(), CommandId::kAddMenuToShoppingList);
    const auto emptyDayMenu = Pane().BuildContextMenu(TopItem(1));
    // On a day without menus the shopping entry is left out, so the separator moves up to index 3.
    EXPECT_TRUE(emptyDayMenu->actions()[3]->isSeparator()) << "nothing to shop for";
}

} // namespace
