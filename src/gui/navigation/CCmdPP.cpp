// Telling a navigation page when it comes to the front or leaves it.
#include "gui/navigation/CCmdPP.h"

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
