// The export wizard's sheet: its pages over the shared choices, captioned as the wizard's own.
#pragma once

#include "gui/wizards/CExportWiz.h"

#include <memory>

class CGenericPS;
class Profile;
class QWidget;

// The export wizard's sheet with its pages What?, Where?, Which?, the two
// How? pages and Finished, over the choices of the context.
class ExportWizard {
public:
    static constexpr int kSheetTemplate = 1034;

    ExportWizard(ExportWizardContext& context, Profile& profile, QWidget* parent = nullptr);
    ~ExportWizard();

    CGenericPS& Sheet() const { return *m_sheet; }
    CExportWiz* Page(int templateId) const;

private:
    std::unique_ptr<CGenericPS> m_sheet;
};
