// Tests of the menus in the Contents tree: shown and hidden by the option, the days of the range, rebuilt on change.
#include "gui/menus/ContentsMenuTree.h"

#include "MenuTreeTestItems.h"
#include "core/menus/CTimeObj.h"
#include "core/model/CRecipe.h"
#include "core/model/CRecipeBook.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/menus/CMenuProperties.h"
#include "gui/navigation/CContentsPP.h"
#include "support/MemoryProfile.h"
#include "support/ScriptedPrompts.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using MenuTreeTestItems::Day;
using MenuTreeTestItems::Labels;

// A book, and a stew every Monday with a salad on the 9th of March 2005; the
// menu display range is the 30 days from the 1st of March 2005.
class ContentsMenuTreeTest : public ::testing::Test {
protected:
    // The settings put the menus into the Contents tree, covering the 30 days from 1 March, and
    // make a selection display at once.
    ContentsMenuTreeTest() {
        auto book = std::make_unique<CRecipeBook>(5);
        book->SetTitle("Winter");
        auto stew = std::make_unique<CRecipe>();
        stew->SetTitle("Stew");
        m_stew = &book->AddRecipe(std::move(stew));
        m_doc.Books().AppendBook(std::move(book));
        auto mondays = std::make_unique<CSBMenu>();
        mondays->SetRule(CMenuRule(0, 2, 0, 0));
        mondays->SetMeal("Dinner");
        mondays->AddRecipe("Dinner", *m_stew);
        m_doc.Menus().AddMenu(std::move(mondays));
        auto ninth = std::make_unique<CSBMenu>();
        ninth->SetRule(CMenuRule(9, 0, 3, 2005));
        ninth->SetMeal("Lunch");
        ninth->AddItemText("Lunch", "Salad", "");
        // Kept so that tests can remove this menu and compare it with what is displayed.
        m_ninth = &m_doc.Menus().AddMenu(std::move(ninth));
        m_settings.m_menuInContents = 1;
        // MenuDates::ToTime converts the date into the form the setting stores.
        m_settings.m_menuDisplayStart = MenuDates::ToTime(Day(1));
        m_settings.m_menuDisplayDays = 30;
        m_settings.m_singleClickDisplay = 1;
    }

    QTreeWidget& Tree() { return *m_contents->Tree(); }
    // The menu root, when present, is the last top-level item after the book. With a single
    // top-level item there is no root, and this returns nullptr.
    QTreeWidgetItem* Root() {
        const int count = Tree().topLevelItemCount();
        return count > 1 ? Tree().topLevelItem(count - 1) : nullptr;
    }

    CSettings m_settings;
    ScriptedPrompts m_prompts;
    MemoryProfile m_profile;
    CSavorbridgeDoc m_doc{m_settings, m_prompts, &m_profile};
    CRecipe* m_stew = nullptr;
    CSBMenu* m_ninth = nullptr;
    // Each test builds the page itself, after any setting it needs at construction.
    std::unique_ptr<CContentsPP> m_contents;
};

TEST_F(ContentsMenuTreeTest, TheRootNamesTheRangeAndOnlyDaysWithMenusFollow) {
    m_contents = std::make_unique<CContentsPP>(m_doc);
    ASSERT_EQ(Tree().topLevelItemCount(), 2);
    // startsWith allows for text after the book's title.
    EXPECT_TRUE(Tree().topLevelItem(0)->text(0).startsWith("Winter"));
    QTreeWidgetItem* root = Root();
    EXPECT_EQ(root->text(0), "Menu (March 01, 2005 - March 30, 2005)");
    EXPECT_TRUE(root->isExpanded());
    // Only days that have a menu are listed: the four Mondays and the 9th out of 30.
    EXPECT_EQ(Labels(root),
              (QStringList{"Monday, March 07, 2005", "Wednesday, March 09, 2005", "Monday, March 14, 2005",
                           "Monday, March 21, 2005", "Monday, March 28, 2005"}));
    // Day nodes start closed.
    EXPECT_FALSE(root->child(0)->isExpanded());
    EXPECT_EQ(Labels(root->child(1)), QStringList{"Lunch"});
    EXPECT_EQ(Labels(root->child(1)->child(0)), QStringList{"Salad"});
    // The book's own node is still the one found for the stew.
    EXPECT_EQ(m_contents->FindItem(m_stew)->parent(), Tree().topLevelItem(0));
}

TEST_F(ContentsMenuTreeTest, TheOptionTurnsTheSubtreeOffAndOnAgain) {
    m_settings.m_menuInContents = 0;
    m_contents = std::make_unique<CContentsPP>(m_doc);
    EXPECT_EQ(Tree().topLevelItemCount(), 1);
    m_settings.m_menuInContents = 1;
    // settingsChanged rebuilds from the current values, which adds, resizes or removes the
    // subtree.
    emit m_doc.settingsChanged();
    ASSERT_NE(Root(), nullptr);
    m_settings.m_menuDisplayDays = 7;
    emit m_doc.settingsChanged();
    // Seven days, 1 to 7 March, leave only the 7th.
    EXPECT_EQ(Root()->text(0), "Menu (March 01, 2005 - March 07, 2005)");
    EXPECT_EQ(Labels(Root()), QStringList{"Monday, March 07, 2005"});
    m_settings.m_menuInContents = 0;
    emit m_doc.settingsChanged();
    EXPECT_EQ(Tree().topLevelItemCount(), 1);
}

// Rebuilding after the menus change keeps the root selected when it was.
TEST_F(ContentsMenuTreeTest, ChangedMenusRebuildTheSubtree) {
    m_contents = std::make_unique<CContentsPP>(m_doc);
    Tree().setCurrentItem(Root());
    m_doc.Menus().RemoveMenu(*m_ninth);
    emit m_doc.menusChanged();
    // Removing the 9th's menu drops that day and leaves the four Mondays.
    EXPECT_EQ(Root()->childCount(), 4);
    EXPECT_EQ(Tree().currentItem(), Root());
}

TEST_F(ContentsMenuTreeTest, SelectingADayShowsItsMenusAndARecipeShowsTheRecipe) {
    m_contents = std::make_unique<CContentsPP>(m_doc);
    Tree().setCurrentItem(Root()->child(1));
    const auto* shown = dynamic_cast<const CTimeObj*>(m_doc.CurrentItem());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Date(), Day(9));
    // A day node shows that day alone, not the whole range.
    EXPECT_EQ(shown->Days(), 1);
    EXPECT_EQ(Tree().currentItem(), Root()->child(1)) << "the day stays selected";
    // Root, Monday the 7th, Dinner, Stew.
    QTreeWidgetItem* stew = Root()->child(0)->child(0)->child(0);
    Tree().setCurrentItem(stew);
    EXPECT_EQ(m_doc.CurrentItem(), m_stew);
    // Displaying the recipe does not move the selection to the stew's node under the book.
    EXPECT_EQ(Tree().currentItem(), stew) << "the recipe stays selected among the menus";
    // The 9th's Salad is a text item, so selecting it shows its menu.
    Tree().setCurrentItem(Root()->child(1)->child(0)->child(0));
    EXPECT_EQ(m_doc.CurrentItem(), m_ninth);
}

TEST_F(ContentsMenuTreeTest, ConfirmingTheMenuEditorAddsTheNewDay) {
    m_contents = std::make_unique<CContentsPP>(m_doc);
    m_doc.SetMenuDialogRunner([](CMenuProperties&) { return QDialog::Accepted; });
    // The runner accepts a forced new menu for 2 March, which sorts before the 7th and so becomes
    // the first day.
    ASSERT_TRUE(m_doc.EditMenusOfDate(Day(2), true));
    EXPECT_EQ(Root()->child(0)->text(0), "Wednesday, March 02, 2005");
}

} // namespace
