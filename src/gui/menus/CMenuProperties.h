// The menu editing dialog: the menus of a date one at a time, their rules, meals and items, and the recipes to add.
#pragma once

#include "core/menus/MenuDates.h"
#include "gui/menus/CMenuPropCommon.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

class CIngredient;
class CRecipe;
class CRecipeBook;
class CSBMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QToolButton;
class WorkspaceMenus;

// The menu editing dialog ("Add Menu", "Modify Menu"): the menus that apply
// to a date, shown one at a time and written back when the user moves to
// another or presses OK. A date without menus, or New Menu, starts a menu of
// its own that recurs on that day every year; it joins the workspace only on
// OK. Moving between menus writes the one left, so from then on Cancel is
// gone and OK reads "Close".
class CMenuProperties : public CMenuPropCommon {
    Q_OBJECT
public:
    static constexpr int kTemplate = 1003;

    CMenuProperties(const WorkspaceMenus& menus, std::span<const std::unique_ptr<CRecipeBook>> books,
                    const MenuDates::Date& date, bool forceNew, Profile& profile, QWidget* parent = nullptr);
    ~CMenuProperties() override;

    bool IsNewMenu() const { return m_newMenu != nullptr || m_newMenuTaken; }
    int MenuIndex() const { return m_index; }
    int MenuCount() const { return static_cast<int>(m_menus.size()); }
    // Whether moving between menus wrote one back, which Cancel cannot undo.
    bool MenusWritten() const { return m_menusWritten; }
    // After OK on a new menu: the menu for the workspace to keep.
    std::unique_ptr<CSBMenu> TakeNewMenu();

    void MoveUp() { MoveBy(-1); }
    void MoveDown() { MoveBy(1); }
    void AddSelectedRecipe();
    void AddSimpleItem();
    void AddMeal();
    void RemoveSelected();
    // Opens the nutrient dialog over the ingredients from the one at start.
    using Linker = std::function<void(const std::vector<CIngredient*>& ingredients, int start)>;
    // Without a linker (no nutrient database) the link button stays disabled.
    void SetLinker(Linker linker);
    // INFO: the simple items linked to foods through the nutrient dialog,
    // from the selected one; each item keeps the link it was given.
    void LinkSimpleItems();

    QTreeWidget& AvailableRecipes() const { return *m_available; }
    QPushButton& OkButton() const { return *m_ok; }
    QPushButton& CancelButton() const { return *m_cancel; }

    void accept() override;

private:
    void BuildLayout();
    void BuildAvailableRecipes(std::span<const std::unique_ptr<CRecipeBook>> books);
    QTreeWidgetItem* AddRecipeNode(QTreeWidgetItem& parent, CRecipe& recipe);
    void ShowMenu();
    void WriteBack();
    void MoveBy(int step);
    void UpdateControls();
    CRecipe* SelectedRecipe() const;

    std::vector<CSBMenu*> m_menus;
    std::unique_ptr<CSBMenu> m_newMenu;
    bool m_newMenuTaken = false;
    bool m_menusWritten = false;
    int m_index = 0;
    QLabel* m_position;
    QToolButton* m_up;
    QToolButton* m_down;
    QTreeWidget* m_available;
    QPushButton* m_addRecipe;
    QPushButton* m_addItem;
    QPushButton* m_addMeal;
    QPushButton* m_remove;
    QToolButton* m_link;
    Linker m_linker;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
