// The "USDA Nutrient Database" dialog: browsing and searching the foods, their values, and linking ingredients to them.
#pragma once

#include "gui/dialogs/CGenericDlg.h"

#include <functional>
#include <vector>

class CIngredient;
class CNutrientPropDlg;
class FoodListModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;
class UserPrompts;

namespace Nutrient {
class Database;
class FoodGroup;
class FoodItem;
class SubGroup;
} // namespace Nutrient

// The "USDA Nutrient Database" dialog. The user browses the food groups,
// their sub-groups and foods, searches them, and sees the nutrient values of
// the chosen foods for a portion. Opened over a list of ingredients it links
// them: each ingredient in turn is offered the foods its description names,
// best first, and ticking a food links the ingredient to it at once (there
// is no cancel; the caller does what the changed links call for).
class CNutrientDlg : public CGenericDlg {
    Q_OBJECT
public:
    static constexpr int kTemplate = 666;
    // How the food item dialog runs; tests answer it here.
    using FoodDialogRunner = std::function<int(CNutrientPropDlg&)>;

    // Browse mode.
    CNutrientDlg(Nutrient::Database& database, UserPrompts& prompts, Profile& profile, QWidget* parent = nullptr);
    // Link mode over the ingredients (not owned), from the one at start (-1: before the first).
    CNutrientDlg(Nutrient::Database& database, std::vector<CIngredient*> ingredients, int start, UserPrompts& prompts,
                 Profile& profile, QWidget* parent = nullptr);
    ~CNutrientDlg() override;

    bool LinkMode() const { return m_linkMode; }
    // The ingredient being linked; may be -1 or one past the last.
    int Position() const { return m_position; }
    void SetFoodDialogRunner(FoodDialogRunner runner) { m_foodDialogRunner = std::move(runner); }

    FoodListModel& Categories() const { return *m_categoryModel; }
    FoodListModel& SubCategories() const { return *m_subCategoryModel; }
    FoodListModel& Items() const { return *m_itemModel; }
    const std::vector<Nutrient::FoodItem*>& Results() const { return m_results; }

    // What the buttons do.
    void Search();
    void Next();
    void Previous();
    void Locate();
    // The check box of a food row: links the current ingredient to the
    // food, or unlinks it when it was linked to that very food.
    void Tick(int row);
    // "Add...": a new food named as the search phrase, linked to the ingredient.
    void AddLinkedItem();
    // The add row and "Insert Item": a new food in the chosen sub-group.
    void AddItem();
    void EditItem(int row);
    void DeleteItem(int row);
    // A user sub-group "New SubGroup" in the one category chosen, named at once.
    void InsertSubGroup();
    // Only a user sub-group goes, with its foods; shipped ones stay.
    void DeleteSubGroup(int row);
    void ToggleNutrientPanel();

private:
    enum class Mode { Browse, Link };

    CNutrientDlg(Nutrient::Database& database, std::vector<CIngredient*> ingredients, int start, Mode mode,
                 UserPrompts& prompts, Profile& profile, QWidget* parent);
    void BuildControls();
    void BuildLists(QWidget* area);
    void BuildValuePanel();
    void ConnectControls();
    void ApplyMode();
    void FillCategories();
    void SetHelpText();
    void ClearNutrientLevel();
    void ClearItemLevel();
    void ClearSubCategoryLevel();
    void OnCategoriesSelected();
    void OnSubCategoriesSelected();
    void OnItemsSelected();
    void OnValueRowSelected();
    void ApplyPortion();
    void ShowValues(int row, double servings);
    void ShowItems(bool addRow);
    void RunSearch(const QString& phrase, int scope, bool allWords);
    void ShowSearchResults();
    void ShowResultSubGroups();
    void OfferMatches();
    void UpdateLinkState();
    void MoveTo(int position, int step);
    void SelectOnly(QListView& list, int row);
    void SelectAlso(QListView& list, int row);
    void ClearSelection(QListView& list);
    std::vector<int> SelectedRows(const QListView& list) const;
    std::vector<const Nutrient::FoodGroup*> SelectedGroups() const;
    std::vector<const Nutrient::SubGroup*> SelectedSubGroups() const;
    Nutrient::FoodItem* ItemAt(int row) const;
    Nutrient::FoodItem* ValueRowItem(int row) const;
    Nutrient::SubGroup* SubGroupForNewItem() const;
    Nutrient::FoodItem* CreateItem(const std::string& description, const Nutrient::SubGroup& subGroup);
    void ShowInItsSubGroup(const Nutrient::FoodItem& item);
    bool RunFoodDialog(Nutrient::FoodItem& item);
    void SaveUserFoods();
    CIngredient* Current() const;
    // Every change of an ingredient's link made here goes through this one place.
    static void SetLink(CIngredient& ingredient, int itemId);
    void ShowItemMenu(const QPoint& at);
    void ShowSubGroupMenu(const QPoint& at);

    Nutrient::Database& m_database;
    UserPrompts& m_prompts;
    Profile& m_profile;
    std::vector<CIngredient*> m_ingredients;
    bool m_linkMode;
    int m_position = -1;
    std::vector<Nutrient::FoodItem*> m_results;
    bool m_followSelection = false;
    // Set while the dialog itself changes list selections, so each list's
    // own handler does not run for every intermediate step.
    bool m_filling = false;
    std::vector<int> m_columns;
    FoodDialogRunner m_foodDialogRunner;

    FoodListModel* m_categoryModel;
    FoodListModel* m_subCategoryModel;
    FoodListModel* m_itemModel;
    QLineEdit* m_phrase;
    QPushButton* m_search;
    QComboBox* m_scope;
    QRadioButton* m_any;
    QRadioButton* m_all;
    QPushButton* m_add;
    QToolButton* m_previous;
    QToolButton* m_next;
    QLabel* m_linkState;
    QToolButton* m_locate;
    QLabel* m_help;
    QLabel* m_categoryHeader;
    QLabel* m_subCategoryHeader;
    QLabel* m_itemHeader;
    QListView* m_categories;
    QListView* m_subCategories;
    QListView* m_items;
    QWidget* m_valuePanel;
    QTableWidget* m_values;
    QLineEdit* m_servings;
    QComboBox* m_portion;
    QToolButton* m_showHide;
};
