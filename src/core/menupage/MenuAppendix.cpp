// Gathering a menu page's shopping list and recipes item by item.
#include "core/menupage/MenuAppendix.h"

// The shopping list exists only when kShoppingList is requested, so AddItem and ShoppingList test
// the optional rather than the flags.
MenuAppendix::MenuAppendix(const UnitTables& units, int parts) : m_parts(parts) {
    if ((parts & kShoppingList) != 0) {
        m_shopping.emplace(units);
    }
}

void MenuAppendix::AddItem(const CSBMeal::Item& item) {
    // A linked-recipe item with a null recipe counts as neither a recipe nor a simple item, so it
    // adds nothing anywhere.
    const bool linked = item.kind == CSBMeal::Item::LinkedRecipe && item.recipe != nullptr;
    if (m_shopping) {
        if (linked) {
            m_shopping->AddRecipe(*item.recipe, item.count);
        } else if (item.kind == CSBMeal::Item::SimpleItem) {
            m_shopping->AddSimpleItem(item.text, item.count);
        }
    }
    if (linked && WantsRecipes()) {
        CollectRecipe(*item.recipe, item.count);
    }
}

void MenuAppendix::CollectRecipe(CRecipe& recipe, int count) {
    // A recipe planned again keeps its first position and its first count; later counts are
    // dropped.
    if (m_collected.insert(&recipe).second) {
        m_recipes.push_back({&recipe, count});
    }
}
