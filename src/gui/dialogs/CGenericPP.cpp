// A property page's shared behaviour, handed to its DialogSupport.
#include "gui/dialogs/CGenericPP.h"

#include "gui/dialogs/DialogSupport.h"

#include <QPushButton>

namespace {

constexpr int kDeleteTip = 549;
constexpr int kInsertTip = 550;

} // namespace

// Pages hand their support no profile, unlike CGenericDlg and CGenericPS, which pass theirs.
CGenericPP::CGenericPP(int templateId, QWidget* parent)
    : QWidget(parent), m_support(new DialogSupport(this, templateId, nullptr)) {}

int CGenericPP::TemplateId() const {
    return m_support->TemplateId();
}

void CGenericPP::RegisterControl(QWidget* control, unsigned flags) {
    m_support->RegisterControl(control, flags);
}

void CGenericPP::SetToolTip(QWidget* control, const QString& text) {
    m_support->SetToolTip(control, text);
}

void CGenericPP::SetToolTip(QWidget* control, int stringId) {
    m_support->SetToolTip(control, stringId);
}

// The object name lets the page find the button later with findChild. The tooltip comes from a
// string id through the page's support.
QPushButton* CGenericPP::NewButton(const char* name, const QString& text) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    SetToolTip(button, kInsertTip);
    return button;
}

// Built like NewButton, differing only in the tooltip string id.
QPushButton* CGenericPP::DeleteButton(const char* name, const QString& text) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    SetToolTip(button, kDeleteTip);
    return button;
}

// Passes the text, screen point and width unchanged to the support.
void CGenericPP::ShowQuickHelp(const QString& text, QPoint screenPoint, int width) {
    m_support->ShowQuickHelp(text, screenPoint, width);
}
