// The Options dialog's Equations page: the user's nutrient equations with their editor, and the two user fields.
#pragma once

#include "core/nutrition/EquationDef.h"
#include "gui/dialogs/CGenericPP.h"

#include <vector>

class CSettings;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QToolButton;
class UserPrompts;

namespace Nutrient {
class Database;
}

// The "Equations" page. Each row is one equation: its name (ticked when it is
// shown with recipes) and its expression, edited in the editor below the
// list, which says at once what is wrong with it and where: a nutrient code
// that is not loaded, a reference to no equation, or the place where the text
// stops being an equation. OK is refused while an equation cannot be read,
// so none is ever kept half-written. The user fields 1 and 2 can be linked
// to the shopping list's Aisle or Cost column.
class COptionsEquationsPP : public CGenericPP {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 1053;
    static constexpr int kNameColumn = 0;
    static constexpr int kExpressionColumn = 1;

    COptionsEquationsPP(const Nutrient::Database& database, UserPrompts& prompts, QWidget* parent = nullptr);

    void Load(const CSettings& settings);
    void Apply(CSettings& settings) const;
    // False, after telling the user which equation and where, when an
    // equation cannot be read; that row is selected in the editor.
    bool Validate();

    bool Modified() const { return m_modified; }
    // The equations as the rows hold them, in row order.
    std::vector<Nutrient::EquationDef> Equations() const;

    void AddEquation();
    void DeleteEquation();
    // Puts the nutrient's code into the equation being edited, at the caret.
    void InsertCode(int nutrientId);

private:
    void BuildUserFields(QLayout& layout);
    void FillCodeMenu(QToolButton& button);
    void AddRow(int row, const Nutrient::EquationDef& equation);
    void OnRowChosen();
    void OnNameEdited(int row);
    void OnExpressionEdited();
    void ShowProblem();
    void UpdateUserFields();
    int SelectedRow() const;

    const Nutrient::Database& m_database;
    UserPrompts& m_prompts;
    bool m_modified = false;
    bool m_filling = false;
    QTableWidget* m_grid;
    QLineEdit* m_editor;
    QLabel* m_problem;
    QToolButton* m_delete;
    QToolButton* m_codes;
    QCheckBox* m_linkUser1;
    QComboBox* m_user1Column;
    QCheckBox* m_linkUser2;
    QComboBox* m_user2Column;
};
