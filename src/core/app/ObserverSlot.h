// The pane that listens to the workspace, shared by the workspace's parts.
#pragma once

#include "core/app/WorkspaceObserver.h"

// Every part of the workspace tells the same listener; until a pane listens,
// a quiet one hears everything and does nothing.
class ObserverSlot {
public:
    ObserverSlot() = default;
    ObserverSlot(const ObserverSlot&) = delete;
    ObserverSlot& operator=(const ObserverSlot&) = delete;

    void Set(WorkspaceObserver* observer) { m_observer = observer != nullptr ? observer : &m_quiet; }
    WorkspaceObserver* operator->() const { return m_observer; }

private:
    WorkspaceObserver m_quiet;
    WorkspaceObserver* m_observer = &m_quiet;
};
