// Finding, adding and taking out the sub-groups of a food category.
#include "core/nutrition/FoodGroup.h"

namespace Nutrient {

// The group keeps owning the sub-group; a missing id gives nullptr.
SubGroup* FoodGroup::FindSubGroup(int id) const {
    const auto found = m_subGroups.find(id);
    return found == m_subGroups.end() ? nullptr : found->second.get();
}

// subGroup must not be null; operator[] makes the slot when the id is new, and the assignment
// destroys any sub-group already there.
SubGroup& FoodGroup::AddSubGroup(std::unique_ptr<SubGroup> subGroup) {
    auto& slot = m_subGroups[subGroup->Id()];
    slot = std::move(subGroup);
    return *slot;
}

// The caller takes ownership; nullptr when the id is absent.
std::unique_ptr<SubGroup> FoodGroup::TakeSubGroup(int id) {
    const auto found = m_subGroups.find(id);
    if (found == m_subGroups.end()) {
        return nullptr;
    }
    auto taken = std::move(found->second);
    m_subGroups.erase(found);
    return taken;
}

} // namespace Nutrient
