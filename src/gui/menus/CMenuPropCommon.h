// The menu dialogs' shared part: the four lists of the date rule, the tree of meals and the adding status.
#pragma once

#include "core/menus/MenuRuleChoice.h"
#include "gui/dialogs/CGenericDlg.h"

#include <optional>

class CColTree;
class CSBMenu;
class QComboBox;
class QLabel;

// The menu dialogs' shared part: the four lists that choose the date rule
// ("Use this menu on" day, weekday, "of each" month, "of" year), the tree of
// the menu's meals and items, and the label that says where recipes go.
class CMenuPropCommon : public CGenericDlg {
    Q_OBJECT
public:
    CMenuPropCommon(int templateId, Profile& profile, int currentYear, QWidget* parent = nullptr);

    CColTree& MenuTree() const { return *m_tree; }
    QComboBox& DayList() const { return *m_day; }
    QComboBox& WeekdayList() const { return *m_weekday; }
    QComboBox& MonthList() const { return *m_month; }
    QComboBox& YearList() const { return *m_year; }
    QLabel& Status() const { return *m_status; }

protected:
    void ShowRule(const CMenuRule& rule);
    CMenuRule ChosenRule() const;
    // "Adding to 'Lunch'." with a meal selected, a hint with an item selected.
    void UpdateStatus();
    QWidget* RuleRow() const { return m_ruleRow; }

private:
    void FillLists();
    void ShowChoice();
    void Choose(void (MenuRuleChoice::*choose)(int), int index);

    int m_currentYear;
    std::optional<MenuRuleChoice> m_choice;
    QWidget* m_ruleRow;
    QComboBox* m_day;
    QComboBox* m_weekday;
    QComboBox* m_month;
    QComboBox* m_year;
    CColTree* m_tree;
    QLabel* m_status;
};
