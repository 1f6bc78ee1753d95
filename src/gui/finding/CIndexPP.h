// The Index page of the navigation pane: every recipe or every ingredient of the open books, A to Z.
#pragma once

#include "core/finding/RecipeIndex.h"
#include "gui/navigation/CCmdPP.h"

#include <functional>
#include <vector>

class CRecipe;
class CRecipeObj;
class CSavorbridgeDoc;
class IndexListModel;
class QComboBox;
class QLineEdit;
class QListView;
class QModelIndex;

// The Index page: every recipe of the open books by title, or every
// ingredient with the recipes using it, alphabetically, with a field that
// selects the first entry beginning with what is typed. The index follows the
// books while the page is in front and catches up when it comes to the front.
class CIndexPP : public CCmdPP {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 1014;
    // Chooses among the recipes of an ingredient used by several; null when
    // the user chooses none. The program shows a menu at the mouse.
    using Chooser = std::function<CRecipe*(const std::vector<CRecipe*>&)>;

    explicit CIndexPP(CSavorbridgeDoc& doc, QWidget* parent = nullptr);

    void SetChooser(Chooser chooser) { m_chooser = std::move(chooser); }
    void ShowIngredients(bool ingredients);
    void TypeAhead(const QString& text);

    const RecipeIndex& Index() const { return m_index; }
    IndexListModel& Rows() const { return *m_rows; }
    QListView* List() const { return m_list; }
    CObject* SelectedItem() const override;

protected:
    void OnSetActive() override;

private:
    void Rebuild();
    void Follow(const std::function<void()>& change);
    void Added(CRecipeObj* object);
    void Deleting(CRecipeObj* object);
    void Changed(CRecipeObj* object);
    void OnCurrentChanged(const QModelIndex& index);
    void Show(int row, bool chooseAmongMany);
    void OnActivated(const QModelIndex& index);
    CRecipe* ChooseFromMenu(const std::vector<CRecipe*>& recipes) const;

    CSavorbridgeDoc& m_doc;
    RecipeIndex m_index;
    IndexListModel* m_rows;
    QComboBox* m_mode;
    QLineEdit* m_typed;
    QListView* m_list;
    Chooser m_chooser;
    bool m_stale = true;
};
