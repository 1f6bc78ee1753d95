// The base of every property page: controls that follow the sheet's size, tooltips and quick help.
#pragma once

#include "core/layout/LayoutList.h"

#include <QString>
#include <QWidget>

class CGenericPS;
class QPushButton;
class DialogSupport;

// The base of every property page: a page of a CGenericPS whose controls
// follow the sheet's size, with tooltips and quick help under F1.
class CGenericPP : public QWidget {
    Q_OBJECT
public:
    explicit CGenericPP(int templateId, QWidget* parent = nullptr);

    int TemplateId() const;
    void RegisterControl(QWidget* control, unsigned flags);
    void SetToolTip(QWidget* control, const QString& text);
    void SetToolTip(QWidget* control, int stringId);
    void ShowQuickHelp(const QString& text, QPoint screenPoint, int width);

    // The NEW and DELETE buttons of a list on a page, named for finding them
    // and with their tooltips, strings 550 "Insert" and 549 "Delete".
    QPushButton* NewButton(const char* name, const QString& text);
    QPushButton* DeleteButton(const char* name, const QString& text);

    // Called when the user presses OK or Apply; false keeps the sheet open.
    virtual bool OnApply() { return true; }

    // The wizard's hooks. The page is shown; it sets the sheet's buttons.
    virtual void OnSetActive() {}
    // Where Next and Back lead: 0 the next or previous page in order, -1 stay
    // on this page, otherwise the template id of the page to show.
    virtual int OnWizardNext() { return 0; }
    virtual int OnWizardBack() { return 0; }
    // Finish was pressed; false keeps the wizard open.
    virtual bool OnWizardFinish() { return true; }

    // The sheet the page was added to, or null before that.
    CGenericPS* Sheet() const { return m_sheet; }

private:
    friend class CGenericPS;

    DialogSupport* m_support;
    CGenericPS* m_sheet = nullptr;
};
