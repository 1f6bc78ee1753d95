// Telling a navigation page when it comes to the front or leaves it, and the commands of its context menu.
#include "gui/navigation/CCmdPP.h"

#include <QMenu>

void CCmdPP::SetActive(bool active) {
    if (active == m_active) {
        return;
    }
    m_active = active;
    if (active) {
        OnSetActive();
    } else {
        OnKillActive();
    }
}

CommandState CCmdPP::StateOf(int id) {
    if (m_stateSource) {
        return m_stateSource(id);
    }
    CommandState state;
    OnUpdateCommand(id, state);
    return state;
}

QAction* CCmdPP::AddCommand(QMenu& menu, const char* text, int id) {
    QAction* action = menu.addAction(text);
    action->setData(id);
    action->setEnabled(StateOf(id).enabled);
    connect(action, &QAction::triggered, this, [this, id] { emit commandRequested(id); });
    return action;
}
