// The export wizard's choice of menu days: first and last day, number of days, and what the menu appends.
#pragma once

#include <QWidget>

struct ExportWizardState;
class QCheckBox;
class QDateEdit;
class QSpinBox;

// The body of the export wizard's "Which days" page: the first and last day
// of the menu export, their number of days, and whether the shopping list and
// the recipes are appended. The three day controls follow one another
// through the wizard's choices, which keep them consistent.
class MenuDaysChoice : public QWidget {
    Q_OBJECT
public:
    MenuDaysChoice(ExportWizardState& state, QWidget* parent = nullptr);

    // Shows the choices as they stand.
    void Show();

private:
    void OnFirstDayChanged();
    void OnLastDayChanged();
    void OnDaysChanged(int days);

    ExportWizardState& m_state;
    QDateEdit* m_first;
    QDateEdit* m_last;
    QSpinBox* m_days;
    QCheckBox* m_shoppingList;
    QCheckBox* m_recipes;
    // Set while Show puts the choices into the controls.
    bool m_showing = false;
};
