// Finding, adding and removing the food items of a sub-category.
#include "core/nutrition/SubGroup.h"

#include "core/nutrition/FoodItem.h"

#include <algorithm>

namespace Nutrient {

FoodItem* SubGroup::FindItem(int itemId) const {
    const auto found = m_itemTable.find(itemId);
    return found == m_itemTable.end() ? nullptr : found->second;
}

// The table keeps one item per id, and a later item with the same id replaces the earlier one
// there. The list keeps every add, so adding an item twice lists it twice.
void SubGroup::AddItem(FoodItem& item) {
    m_itemTable[item.Id()] = &item;
    m_itemList.push_back(&item);
}

void SubGroup::RemoveItem(const FoodItem& item) {
    const auto found = m_itemTable.find(item.Id());
    // The id's entry is erased only when it points to this very item, so another item holding the
    // same id stays findable. The list loses every copy of the pointer.
    if (found != m_itemTable.end() && found->second == &item) {
        m_itemTable.erase(found);
    }
    std::erase(m_itemList, &item);
}

} // namespace Nutrient
