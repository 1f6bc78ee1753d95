// The Search page of the navigation pane: the word search over the open books and What Can I Make?.
#pragma once

#include "core/finding/RecipeFinder.h"
#include "core/finding/RecipeIndex.h"
#include "gui/navigation/CCmdPP.h"

#include <memory>

class CProgressBar;
class CRecipe;
class CSavorbridgeDoc;
class IngredientCheckModel;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;
class RecipeListModel;

// The Search page: finds recipes by words, through the word index or by
// scanning as "Indexed Search" says, or lists What Can I Make? for the foods
// typed in. A result shows its recipe like any selection of the pane.
class CSearchPP : public CCmdPP {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 1016;
    static constexpr const char* kNotFound = "The search text was not found.";
    static constexpr const char* kNothingToMake = "No recipes were found with ingredients that are all in the list.";
    static constexpr const char* kSearching = "Searching recipes";

    explicit CSearchPP(CSavorbridgeDoc& doc, QWidget* parent = nullptr);
    ~CSearchPP() override;

    void RunSearch();
    void RunWhatCanIMake();
    // The What Can I Make? command: switches between the two modes.
    void ToggleWhatCanIMake();
    bool InWhatCanIMake() const { return m_whatCanIMake; }
    void DropIndex() { m_finder.DropIndex(); }
    bool HasIndex() const { return m_finder.HasIndex(); }

    RecipeListModel& Results() const { return *m_results; }
    IngredientCheckModel& Checks() const { return *m_checks; }
    CObject* SelectedItem() const override;

private:
    void BuildControls();
    void ShowMode();
    void BuildIngredientList(QGridLayout& layout);
    void RefreshIngredients();
    void UpdateGoButton();
    void OnGo();
    void ShowResults(std::vector<CRecipe*> found, const char* noneFound);
    void OnResultChosen(const QModelIndex& index, bool activated);
    void RememberQuery(const QString& query);
    // The status bar's progress while the finder works; none outside the main window.
    std::unique_ptr<CProgressBar> StartProgress();

    CSavorbridgeDoc& m_doc;
    RecipeFinder m_finder;
    RecipeListModel* m_results;
    QComboBox* m_query = nullptr;
    QPushButton* m_go = nullptr;
    QRadioButton* m_any = nullptr;
    QRadioButton* m_all = nullptr;
    QLabel* m_queryLabel = nullptr;
    QLabel* m_haveLabel = nullptr;
    QLineEdit* m_have = nullptr;
    QCheckBox* m_useList = nullptr;
    QLabel* m_checkLabel = nullptr;
    QListView* m_checkList = nullptr;
    RecipeIndex m_ingredients;
    IngredientCheckModel* m_checks = nullptr;
    QListView* m_list = nullptr;
    QLabel* m_status = nullptr;
    bool m_whatCanIMake = false;
};
