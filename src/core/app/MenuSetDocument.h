// The menus as a document with a history of its own: their file's bytes, put back whole on undo.
#pragma once

#include "core/history/SnapshotDocument.h"

class WorkspaceMenus;

// The menu set of the workspace. Its bytes are the menu file's without the
// change counters and the last menu id: an undo never hands out an id twice.
class MenuSetDocument : public SnapshotDocument {
public:
    explicit MenuSetDocument(WorkspaceMenus& menus) : m_menus(menus) {}

    bool Modified() const override;
    void SetModified(bool modified) override;
    std::string Bytes() const override;
    void Restore(const std::string& bytes) override;

private:
    WorkspaceMenus& m_menus;
};
