// Keeping the ingredient checks by name and showing them as check boxes on the index's ingredient rows.
#include "gui/finding/IngredientCheckModel.h"

IngredientCheckModel::IngredientCheckModel(const RecipeIndex& index, const CSettings& settings, QObject* parent)
    : IndexListModel(index, settings, parent), m_index(index) {
    SetMode(Mode::Ingredients);
}

Qt::ItemFlags IngredientCheckModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return IndexListModel::flags(index);
    }
    // Only real rows get a check box; the root keeps the base's flags.
    return IndexListModel::flags(index) | Qt::ItemIsUserCheckable;
}

QVariant IngredientCheckModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::CheckStateRole) {
        return IndexListModel::data(index, role);
    }
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const std::string& key = m_index.Ingredients()[static_cast<std::size_t>(index.row())].key;
    // The check is looked up by the entry's key, so it follows the ingredient, not the row, across
    // rebuilds.
    return m_checked.contains(key) ? Qt::Checked : Qt::Unchecked;
}

bool IngredientCheckModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid() || index.row() >= rowCount()) {
        return false;
    }
    const bool checked = value.toInt() == Qt::Checked;
    SetChecked({index}, checked);
    // Emitted after the row has changed, so the page can extend the same state to the rest of the
    // selection.
    emit checkFlipped(index, checked);
    return true;
}

void IngredientCheckModel::SetChecked(const QModelIndexList& rows, bool checked) {
    for (const QModelIndex& row : rows) {
        // Invalid or out-of-range rows are skipped, so a stale selection changes nothing.
        if (!row.isValid() || row.row() >= rowCount()) {
            continue;
        }
        const std::string& key = m_index.Ingredients()[static_cast<std::size_t>(row.row())].key;
        if (checked) {
            // Inserting a key that is already checked, or erasing one that is not, leaves the set
            // unchanged.
            m_checked.insert(key);
        } else {
            m_checked.erase(key);
        }
        emit dataChanged(row, row, {Qt::CheckStateRole});
    }
}

std::vector<std::string> IngredientCheckModel::CheckedNames() const {
    std::vector<std::string> names;
    // Walking the index rather than the set gives the names in the index's order and leaves out
    // keys no longer in the books.
    for (const RecipeIndex::IngredientEntry& entry : m_index.Ingredients()) {
        if (m_checked.contains(entry.key)) {
            names.push_back(entry.name);
        }
    }
    return names;
}
