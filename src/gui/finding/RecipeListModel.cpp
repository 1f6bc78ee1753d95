// The recipe rows of the finding pages: filling, removing what is deleted, titles and icons.
#include "gui/finding/RecipeListModel.h"

#include "core/model/CRecipe.h"
#include "core/model/CRecipeBook.h"
#include "core/settings/CSettings.h"
#include "gui/controls/CIconList.h"

namespace {

// True when the object is the recipe itself, its chapter or its book, comparing addresses only.
bool IsWithin(const CRecipe& recipe, const CRecipeObj& object) {
    return &recipe == &object || static_cast<const CRecipeObj*>(recipe.Chapter()) == &object ||
           static_cast<const CRecipeObj*>(recipe.Book()) == &object;
}

} // namespace

RecipeListModel::RecipeListModel(const CSettings& settings, QObject* parent)
    : QAbstractListModel(parent), m_settings(settings) {}

// A whole new list replaces the old one with a single reset.
void RecipeListModel::SetRecipes(std::vector<CRecipe*> recipes) {
    beginResetModel();
    m_recipes = std::move(recipes);
    endResetModel();
}

// The new row always goes at the end.
void RecipeListModel::Append(CRecipe& recipe) {
    const int row = static_cast<int>(m_recipes.size());
    beginInsertRows({}, row, row);
    m_recipes.push_back(&recipe);
    endInsertRows();
}

bool RecipeListModel::Contains(const CRecipe& recipe) const {
    // A linear scan of the rows.
    return std::find(m_recipes.begin(), m_recipes.end(), &recipe) != m_recipes.end();
}

void RecipeListModel::RemoveWithin(const CRecipeObj& object) {
    // Walking from the last row down keeps the rows still to be checked at their places as rows
    // are erased.
    for (int row = rowCount() - 1; row >= 0; --row) {
        if (IsWithin(*m_recipes[static_cast<std::size_t>(row)], object)) {
            beginRemoveRows({}, row, row);
            m_recipes.erase(m_recipes.begin() + row);
            endRemoveRows();
        }
    }
}

void RecipeListModel::Refresh(const CRecipe& recipe) {
    // Every row holding the recipe is refreshed, in case it appears more than once.
    for (int row = 0; row < rowCount(); ++row) {
        if (m_recipes[static_cast<std::size_t>(row)] == &recipe) {
            emit dataChanged(index(row), index(row));
        }
    }
}

CRecipe* RecipeListModel::RecipeAt(const QModelIndex& index) const {
    // Null for an invalid or out-of-range index, which data and the pages both rely on.
    if (!index.isValid() || index.row() >= rowCount()) {
        return nullptr;
    }
    return m_recipes[static_cast<std::size_t>(index.row())];
}

int RecipeListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_recipes.size());
}

QVariant RecipeListModel::data(const QModelIndex& index, int role) const {
    const CRecipe* recipe = RecipeAt(index);
    if (recipe == nullptr) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return QString::fromStdString(recipe->Title());
    }
    if (role == Qt::DecorationRole) {
        return IconFor(*recipe);
    }
    return {};
}

QIcon RecipeListModel::IconFor(const CRecipe& recipe) const {
    // The same rule as the Index page: the recipe's own icon, else the default for its kind,
    // cached per id so each is fetched once.
    const int id = recipe.EffectiveIcon(m_settings.DefaultIcon(static_cast<int>(recipe.Kind())));
    auto found = m_icons.find(id);
    if (found == m_icons.end()) {
        found = m_icons.emplace(id, CIconList::Global().NodeIcon(id)).first;
    }
    return found->second;
}
