// A dialog's shared behaviour, handed to its DialogSupport.
#include "gui/dialogs/CGenericDlg.h"

#include "gui/dialogs/DialogSupport.h"

#include <QIcon>

// The support gets this dialog's template id and profile. Its helpRequested is forwarded straight
// out as this dialog's own signal.
CGenericDlg::CGenericDlg(int templateId, Profile& profile, QWidget* parent)
    : QDialog(parent), m_support(new DialogSupport(this, templateId, &profile)) {
    setWindowIcon(QIcon(":/icons/savorbridge.svg"));
    connect(m_support, &DialogSupport::helpRequested, this, &CGenericDlg::helpRequested);
}

void CGenericDlg::UpdateHelpTopic() {
    m_support->UpdateHelpTopic();
}

int CGenericDlg::TemplateId() const {
    return m_support->TemplateId();
}

bool CGenericDlg::RectangleRestored() const {
    return m_support->RectangleRestored();
}

bool CGenericDlg::HelpShown() const {
    return m_support->HelpShown();
}

void CGenericDlg::RegisterControl(QWidget* control, unsigned flags) {
    m_support->RegisterControl(control, flags);
}

void CGenericDlg::SetToolTip(QWidget* control, const QString& text) {
    m_support->SetToolTip(control, text);
}

void CGenericDlg::SetToolTip(QWidget* control, int stringId) {
    m_support->SetToolTip(control, stringId);
}

void CGenericDlg::ShowQuickHelp(const QString& text, QPoint screenPoint, int width) {
    m_support->ShowQuickHelp(text, screenPoint, width);
}

// The source is moved into the support, which asks it for a topic when help is shown.
void CGenericDlg::SetHelpTopicSource(std::function<int()> source) {
    m_support->SetHelpTopicSource(std::move(source));
}

// m_helpExpansion is read only here. SetHelpExpansion must therefore come before SetHelpButton to
// have any effect.
void CGenericDlg::SetHelpButton(QPushButton* button) {
    m_support->SetHelpButton(button, m_helpExpansion);
}
