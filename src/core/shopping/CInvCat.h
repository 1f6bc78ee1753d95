// A category of the inventory: its name and its items in the order they are shown.
#pragma once

#include "core/shopping/CInvItem.h"

#include <string>
#include <string_view>
#include <vector>

// A category of the inventory ("Pantry", "Canned Food") and its items in
// display order.
class CInvCat {
public:
    CInvCat() = default;
    explicit CInvCat(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    const std::vector<CInvItem>& Items() const { return m_items; }
    std::vector<CInvItem>& Items() { return m_items; }

    CInvItem& AddItem(CInvItem item);
    // Adds the item unless one of exactly that name is here; false then.
    bool AddUniqueItem(const CInvItem& item);
    // The first item of exactly that name, or none.
    CInvItem* FindItem(std::string_view name);

    bool operator==(const CInvCat&) const = default;

private:
    std::string m_name;
    std::vector<CInvItem> m_items;
};
