// Keeping the inventory's categories and items: defaults, edits from the Options dialog, reading files into it.
#include "core/shopping/Inventory.h"

#include "core/model/TextCompare.h"

#include <algorithm>
#include <cctype>

CInvCat& Inventory::AddCategory(std::string name) {
    SetModified();
    return *m_categories.emplace_back(std::make_unique<CInvCat>(std::move(name)));
}

// Only the defaults are added here, and SetModified is not called, so a new inventory holding
// nothing but the four defaults is not written by SaveInventory.
void Inventory::EnsureDefaultCategories() {
    if (!m_categories.empty()) {
        return;
    }
    for (const char* name : kDefaultCategories) {
        m_categories.push_back(std::make_unique<CInvCat>(name));
    }
}

bool Inventory::ApplyCategories(const std::vector<CategoryEdit>& edits) {
    // A change is any difference in count, or any entry that points at another category or renames
    // it. Reordering two categories with unchanged names therefore counts as a change, because the
    // existing pointers no longer match by index.
    bool changed = edits.size() != m_categories.size();
    for (std::size_t i = 0; i < edits.size() && !changed; ++i) {
        changed = edits[i].existing != m_categories[i].get() || edits[i].name != m_categories[i]->Name();
    }
    if (!changed) {
        return false;
    }
    // The shown category is captured as a pointer before the list is rebuilt, because its index
    // can be stale after reordering.
    const CInvCat* shown = ShowsAll() ? nullptr : m_categories[static_cast<std::size_t>(m_currentCategory)].get();
    Categories edited;
    for (const CategoryEdit& edit : edits) {
        const auto found = std::find_if(m_categories.begin(), m_categories.end(), [&](const auto& category) {
            // Entries already moved into the edited list are null, so they are skipped. A second
            // edit naming the same existing category finds nothing and gets a fresh empty
            // category.
            return category != nullptr && category.get() == edit.existing;
        });
        auto category = found != m_categories.end() ? std::move(*found) : std::make_unique<CInvCat>();
        category->SetName(edit.name);
        edited.push_back(std::move(category));
    }
    // Categories that no edit names are destroyed here, together with their items.
    m_categories = std::move(edited);
    FollowShownCategory(shown);
    SetModified();
    return true;
}

// The view goes on showing the category it showed, wherever the edit moved
// it; "All" stays "All", and a category that went leaves the first shown.
void Inventory::FollowShownCategory(const CInvCat* shown) {
    if (shown == nullptr) {
        // "All" is stored as the new count, so it stays past the last index when the number of
        // categories changes.
        m_currentCategory = static_cast<std::int32_t>(m_categories.size());
        return;
    }
    const auto found = std::find_if(m_categories.begin(), m_categories.end(),
                                    [&](const auto& category) { return category.get() == shown; });
    // For example, a category shown at index 2 that the edit moved to the front makes the current
    // index 0.
    m_currentCategory = found != m_categories.end() ? static_cast<std::int32_t>(found - m_categories.begin()) : 0;
}

void Inventory::SetOptions(const InventoryOptions& options) {
    if (m_options == options) {
        return;
    }
    m_options = options;
    SetModified();
}

void Inventory::SetModified() {
    Touch();
    m_modified = true;
}

bool Inventory::UseInventoryItem(std::string_view name, std::int32_t count) {
    for (const auto& category : m_categories) {
        if (CInvItem* item = category->FindItem(name)) {
            // The count is added without a lower bound, and only the first item found in category
            // order is changed.
            item->onHand += count;
            SetModified();
            return true;
        }
    }
    return false;
}

std::vector<std::string> Inventory::InventoryNamesOnHand() const {
    std::vector<std::string> names;
    if (!m_options.useForWhatCanIMake) {
        return names;
    }
    for (const auto& category : m_categories) {
        for (const CInvItem& item : category->Items()) {
            // Items with nothing on hand, a negative count or an empty name are left out.
            if (item.onHand <= 0 || item.name.empty()) {
                continue;
            }
            std::string upper = item.name;
            // The cast to unsigned char keeps toupper defined for bytes above 127.
            std::transform(upper.begin(), upper.end(), upper.begin(),
                           [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
            names.push_back(std::move(upper));
        }
    }
    return names;
}

void Inventory::Read(std::vector<std::unique_ptr<CInvCat>> categories, Reading reading) {
    if (reading == Reading::Replacing) {
        // Replacing does not mark the inventory modified; only the merging readings below do.
        m_categories = std::move(categories);
        return;
    }
    for (auto& read : categories) {
        if (reading == Reading::Adding) {
            // Adding keeps every category as read, even when one of the same name already exists.
            m_categories.push_back(std::move(read));
            continue;
        }
        CInvCat* target = FindCategoryNoCase(read->Name());
        if (target == nullptr) {
            // A read category with no case-insensitive match gets an empty namesake first, then
            // receives the read items through AddUniqueItem.
            target = m_categories.emplace_back(std::make_unique<CInvCat>(read->Name())).get();
        }
        for (const CInvItem& item : read->Items()) {
            target->AddUniqueItem(item);
        }
    }
    SetModified();
}

CInvCat* Inventory::FindCategoryNoCase(std::string_view name) const {
    const auto found = std::find_if(m_categories.begin(), m_categories.end(),
                                    [&](const auto& category) { return EqualsNoCase(category->Name(), name); });
    return found != m_categories.end() ? found->get() : nullptr;
}
