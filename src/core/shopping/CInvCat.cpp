// Adding and finding the items of an inventory category.
#include "core/shopping/CInvCat.h"

#include <algorithm>

// The returned reference points into m_items and is valid only until a later addition reallocates
// the vector.
CInvItem& CInvCat::AddItem(CInvItem item) {
    m_items.push_back(std::move(item));
    return m_items.back();
}

// Names are compared exactly, so "Salt" and "salt" both get added.
bool CInvCat::AddUniqueItem(const CInvItem& item) {
    if (FindItem(item.name) != nullptr) {
        return false;
    }
    AddItem(item);
    return true;
}

CInvItem* CInvCat::FindItem(std::string_view name) {
    const auto found =
        std::find_if(m_items.begin(), m_items.end(), [&](const CInvItem& item) { return item.name == name; });
    return found != m_items.end() ? &*found : nullptr;
}
