// The shopping list as a document with a history of its own: its file's bytes, put back whole on undo.
#include "core/app/ShoppingListDocument.h"

#include "core/shopping/ShoppingList.h"
#include "core/shopping/ShoppingListFile.h"

#include <sstream>

bool ShoppingListDocument::Modified() const {
    return m_list.Modified();
}

void ShoppingListDocument::SetModified(bool modified) {
    modified ? m_list.SetModified() : m_list.ClearModified();
}

std::string ShoppingListDocument::Bytes() const {
    return ShoppingListFile::ToBytes(SyncPair{}, m_list.AllRows());
}

// The rows change for the handheld too, so the counters count it.
void ShoppingListDocument::Restore(const std::string& bytes) {
    std::istringstream in(bytes);
    auto contents = ShoppingListFile::Load(in, ShoppingListFile::kCurrentListName);
    ShoppingList::Rows rows;
    rows.reserve(contents.rows.size());
    for (auto& stored : contents.rows) {
        rows.push_back(std::move(stored.row));
    }
    SyncPair counters = m_list.Sync();
    counters.Touch();
    m_list.Replace(std::move(rows), counters);
}
