// Serving the Index page's rows from the index in the chosen mode.
#include "gui/finding/IndexListModel.h"

#include "core/model/CRecipe.h"
#include "core/model/IconCatalog.h"
#include "core/settings/CSettings.h"
#include "gui/controls/CIconList.h"

IndexListModel::IndexListModel(const RecipeIndex& index, const CSettings& settings, QObject* parent)
    : QAbstractListModel(parent), m_index(index), m_settings(settings) {}

// A mode switch changes what every row is and how many there are, so the whole model is reset
// instead of signalling single rows.
void IndexListModel::SetMode(Mode mode) {
    beginResetModel();
    m_mode = mode;
    endResetModel();
}

void IndexListModel::Reset() {
    beginResetModel();
    endResetModel();
}

int IndexListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invisible root has children.
    if (parent.isValid()) {
        return 0;
    }
    const std::size_t rows = m_mode == Mode::Recipes ? m_index.Recipes().size() : m_index.Ingredients().size();
    return static_cast<int>(rows);
}

std::vector<CRecipe*> IndexListModel::RecipesAt(int row) const {
    // An out-of-range row gives an empty vector rather than failing.
    if (row < 0 || row >= rowCount()) {
        return {};
    }
    const auto at = static_cast<std::size_t>(row);
    if (m_mode == Mode::Recipes) {
        return {m_index.Recipes()[at].recipe};
    }
    return m_index.Ingredients()[at].recipes;
}

QVariant IndexListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const auto at = static_cast<std::size_t>(index.row());
    if (m_mode == Mode::Recipes) {
        const CRecipe& recipe = *m_index.Recipes()[at].recipe;
        if (role == Qt::DisplayRole) {
            return QString::fromStdString(recipe.Title());
        }
        if (role == Qt::DecorationRole) {
            // The recipe's own icon wins; otherwise the settings' default for its kind is used.
            return IconFor(recipe.EffectiveIcon(m_settings.DefaultIcon(static_cast<int>(recipe.Kind()))));
        }
        return {};
    }
    const RecipeIndex::IngredientEntry& entry = m_index.Ingredients()[at];
    if (role == Qt::DisplayRole) {
        return QString::fromStdString(entry.name);
    }
    if (role == Qt::DecorationRole) {
        // An ingredient with zero or one recipe gets the single picture; two or more get the
        // several-recipes picture.
        const auto picture = entry.recipes.size() < 2 ? IconCatalog::Ingredient : IconCatalog::Ingredients;
        return IconFor(IconCatalog::IdAt(IconCatalog::General, picture));
    }
    return {};
}

QIcon IndexListModel::IconFor(int id) const {
    // Icons are cached by id for the model's life, so each icon is fetched from the global list
    // only once however many rows share it.
    auto found = m_icons.find(id);
    if (found == m_icons.end()) {
        found = m_icons.emplace(id, CIconList::Global().NodeIcon(id)).first;
    }
    return found->second;
}
