// The kitchen inventory: its categories of items, the current category, its options and change counters.
#pragma once

#include "core/model/CSBSync.h"
#include "core/shopping/CInvCat.h"
#include "core/shopping/InventoryOptions.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What the kitchen holds: items in categories, each with a count on hand and
// a goal. The inventory owns its categories; every change touches the change
// counters and marks it modified, so it is written only when it changed.
class Inventory : public CSBSync {
public:
    using Categories = std::vector<std::unique_ptr<CInvCat>>;

    // One entry of the category list edited in the Options dialog: an
    // existing category under a new name, or a new one (existing null).
    struct CategoryEdit {
        std::string name;
        const CInvCat* existing = nullptr;
    };

    // Whether a file read joins the inventory or takes its place, and whether
    // categories and items of equal names are merged.
    enum class Reading { Replacing, Adding, AddingUnique };

    static constexpr const char* kDefaultCategories[] = {"Pantry", "Bulk", "Canned Food", "Misc."};
    static constexpr const char* kNewCategoryName = "category";

    const Categories& AllCategories() const { return m_categories; }
    std::size_t CategoryCount() const { return m_categories.size(); }
    CInvCat& Category(std::size_t index) { return *m_categories.at(index); }
    const CInvCat& Category(std::size_t index) const { return *m_categories.at(index); }
    CInvCat& AddCategory(std::string name);
    // The four categories a new inventory starts with, when it has none.
    void EnsureDefaultCategories();
    // The list from the Options dialog becomes the category list, in its
    // order; categories left out go with their items. False when nothing changed.
    bool ApplyCategories(const std::vector<CategoryEdit>& edits);

    // 0..n-1 one category, n ("All") every category.
    std::int32_t CurrentCategory() const { return m_currentCategory; }
    void SetCurrentCategory(std::int32_t index) { m_currentCategory = index; }
    bool ShowsAll() const {
        return m_currentCategory < 0 || static_cast<std::size_t>(m_currentCategory) >= m_categories.size();
    }

    const InventoryOptions& Options() const { return m_options; }
    void SetOptions(const InventoryOptions& options);

    bool Modified() const { return m_modified; }
    void SetModified();
    void ClearModified() { m_modified = false; }
    // Saved again at the next save, without counting as an edit: only the
    // counters changed, as when the data was written for a handheld.
    void SetUnsaved() { m_modified = true; }

    // Adds count to the first item of exactly that name, in category order;
    // false when there is none.
    bool UseInventoryItem(std::string_view name, std::int32_t count);
    // The upper-case names of the items on hand, for What Can I Make?, when
    // the options allow it.
    std::vector<std::string> InventoryNamesOnHand() const;

    // A file's categories read into the inventory (see Reading).
    void Read(std::vector<std::unique_ptr<CInvCat>> categories, Reading reading);

private:
    CInvCat* FindCategoryNoCase(std::string_view name) const;
    void FollowShownCategory(const CInvCat* shown);

    Categories m_categories;
    std::int32_t m_currentCategory = 0;
    InventoryOptions m_options;
    bool m_modified = false;
};
