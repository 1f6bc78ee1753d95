// The menus as a document with a history of its own: their file's bytes, put back whole on undo.
#include "core/app/MenuSetDocument.h"

#include "core/app/WorkspaceMenus.h"
#include "core/menus/MenuFile.h"

#include <sstream>

bool MenuSetDocument::Modified() const {
    return m_menus.MenusModified();
}

void MenuSetDocument::SetModified(bool modified) {
    modified ? m_menus.SetMenusModified() : m_menus.ClearMenusModified();
}

std::string MenuSetDocument::Bytes() const {
    return MenuFile::ToBytes(SyncPair{}, 0, m_menus.All());
}

void MenuSetDocument::Restore(const std::string& bytes) {
    std::istringstream in(bytes);
    m_menus.PutBackMenus(std::move(MenuFile::Load(in, MenuFile::kFileName).menus));
}
