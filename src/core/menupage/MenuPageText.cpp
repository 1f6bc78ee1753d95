// Writing the menus of a run of days as text, day by day, with the shopping list and recipes after them.
#include "core/menupage/MenuPageText.h"

#include "core/menupage/PlainMenuText.h"
#include "core/menupage/StyledMenuText.h"
#include "core/menus/MenuDay.h"
#include "core/model/CRecipe.h"
#include "core/platform/StringTable.h"
#include "core/quantities/IngredientLine.h"
#include "core/render/IngredientDisplay.h"
#include "core/settings/CSettings.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int kMenuTitle = 561;
constexpr int kShoppingListTitle = 562;

// Compares titles character by character after tolower, so "apple" sorts before "Banana". The cast
// to unsigned char keeps tolower away from negative values.
bool TitleBefore(const CRecipe* a, const CRecipe* b) {
    return std::lexicographical_compare(
        a->Title().begin(), a->Title().end(), b->Title().begin(), b->Title().end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
        });
}

} // namespace

std::string MenuPageText::PlainText(const MenuPageRequest& request) const {
    PlainMenuText sink(m_units, m_settings.m_ingredientFormat);
    // The sink gathers the whole page, and only then is its text returned.
    Write(sink, request);
    return sink.Result();
}

std::string MenuPageText::RichText(const MenuPageRequest& request) const {
    // The page is built styled first and then turned into one RTF document with the settings.
    return Styled(request).Rtf(m_settings);
}

StyledText MenuPageText::Styled(const MenuPageRequest& request) const {
    StyledMenuText sink(m_units, m_settings.m_ingredientFormat);
    Write(sink, request);
    return sink.Result();
}

void MenuPageText::Write(MenuTextSink& sink, const MenuPageRequest& request) const {
    // The order is fixed: the heading, then the days between BeginDays and EndDays, then the
    // shopping list, then the recipes. Sinks that set tab stops rely on EndDays coming before the
    // appendix.
    sink.Text(StringTable::Get(kMenuTitle) + "\n\n", CSettings::MenuTitle);
    MenuAppendix appendix(m_units, request.appendix);
    sink.BeginDays();
    // A request of 0 or fewer days writes no days. The appendix is then empty, so no list and no
    // recipes follow.
    for (int d = 0; d < request.days; ++d) {
        const MenuDay day = MenuDay::Collect(m_menus, MenuDates::AddDays(request.start, d));
        // A day without menus is skipped before it is written, so neither its heading nor its
        // items reach the appendix.
        if (!day.HasMenus()) {
            continue;
        }
        WriteDay(sink, day);
        // Every item of every written day is offered to the appendix. The parts asked for in
        // request.appendix decide what it keeps.
        for (const MenuDay::Meal& meal : day.Meals()) {
            for (const CSBMeal::Item* item : MenuDay::ItemsInOrder(meal)) {
                appendix.AddItem(*item);
            }
        }
    }
    sink.EndDays();
    WriteShoppingList(sink, appendix);
    std::vector<CRecipe*> recipes;
    // The recipes are taken in the appendix's order; WriteRecipes sorts them by title.
    for (const MenuAppendix::PlannedRecipe& planned : appendix.Recipes()) {
        recipes.push_back(planned.recipe);
    }
    WriteRecipes(sink, std::move(recipes));
}

void MenuPageText::WriteDay(MenuTextSink& sink, const MenuDay& day) const {
    sink.Text("\n" + MenuDates::LongDate(day.Date()) + "\n", CSettings::MenuDayTitle);
    for (const MenuDay::Meal& meal : day.Meals()) {
        sink.Meal(meal.name);
        for (const CSBMeal::Item* item : MenuDay::ItemsInOrder(meal)) {
            sink.Item(MenuDay::ItemText(*item));
        }
    }
    // EndDay comes before the closing blank lines so that table-building sinks emit the day's
    // table before the next paragraph.
    sink.EndDay();
    sink.Text("\n\n", CSettings::MenuRecipe);
}

void MenuPageText::WriteShoppingList(MenuTextSink& sink, const MenuAppendix& appendix) const {
    const MenuShoppingList* list = appendix.ShoppingList();
    // A null list means the appendix was not asked for one, and the heading is left out as well.
    if (list == nullptr) {
        return;
    }
    sink.Text("\n\n" + StringTable::Get(kShoppingListTitle) + "\n\n", CSettings::ShoppingListTitle);
    const int format = m_settings.m_ingredientFormat;
    // The padded ingredient format lines up amounts in a width of 8; other formats use no padding.
    const int width = format == kPaddedForm ? 8 : 0;
    std::string lines;
    for (const auto& entry : list->Entries()) {
        lines += IngredientLine(IngredientDisplay::Shown(*entry, &m_units), width, format, 0);
    }
    // All entries go out as one text run in the shopping-list item style.
    sink.Text(lines, CSettings::ShoppingListItem);
}

void MenuPageText::WriteRecipes(MenuTextSink& sink, std::vector<CRecipe*> recipes) const {
    // With no recipes even the separating blank lines are left out.
    if (recipes.empty()) {
        return;
    }
    // stable_sort keeps the appendix order among titles that differ only in case.
    std::stable_sort(recipes.begin(), recipes.end(), TitleBefore);
    sink.Text("\n\n", CSettings::RecipeTitle);
    for (const CRecipe* recipe : recipes) {
        sink.Recipe(*recipe);
    }
}
