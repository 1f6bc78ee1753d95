// The rows of the nutrient dialog's lists: texts, the add row, green user data and the link's tick.
#include "gui/nutrition/FoodListModel.h"

#include "core/nutrition/FoodBase.h"

#include <QBrush>
#include <QColor>

#include <algorithm>

namespace {

// Whatever the user made or changed shows in green in every list.
const QColor kUserDataColor(0, 160, 0);

} // namespace

FoodListModel::FoodListModel(QObject* parent) : QAbstractListModel(parent) {}

void FoodListModel::SetRows(std::vector<Row> rows, bool addRow) {
    // A full reset because the whole vector is replaced; views drop their selection and ask for
    // every row again.
    beginResetModel();
    m_rows = std::move(rows);
    m_addRow = addRow;
    endResetModel();
}

void FoodListModel::SortByText() {
    beginResetModel();
    // Case-insensitive and stable, so "apple" sorts before "Banana" and rows with equal text keep
    // their order.
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const Row& a, const Row& b) { return a.text.compare(b.text, Qt::CaseInsensitive) < 0; });
    endResetModel();
}

Nutrient::FoodBase* FoodListModel::ObjectAt(int row) const {
    // The add row sits at index ObjectCount(), so it and anything past it give nullptr, which
    // data, setData and flags read as "not an object row".
    return row >= 0 && row < ObjectCount() ? m_rows[static_cast<std::size_t>(row)].object : nullptr;
}

int FoodListModel::RowOf(const Nutrient::FoodBase* object) const {
    const auto found =
        std::find_if(m_rows.begin(), m_rows.end(), [object](const Row& r) { return r.object == object; });
    // Matched by pointer; the first matching row is returned.
    return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
}

void FoodListModel::SetCheckable(bool checkable) {
    // A reset because the flags and check state of every row change at once.
    beginResetModel();
    m_checkable = checkable;
    endResetModel();
}

void FoodListModel::SetCheckedId(int id) {
    m_checkedId = id;
    // Only object rows are signalled, since the add row has no check state; with no rows there is
    // nothing to refresh.
    if (!m_rows.empty()) {
        emit dataChanged(index(0), index(ObjectCount() - 1), {Qt::CheckStateRole});
    }
}

int FoodListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent has no children, and the add row counts when enabled.
    return parent.isValid() ? 0 : ObjectCount() + (m_addRow ? 1 : 0);
}

QVariant FoodListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const Nutrient::FoodBase* object = ObjectAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return object != nullptr ? m_rows[static_cast<std::size_t>(index.row())].text : QString(kAddRowText);
    case Qt::EditRole:
        // Editing starts from the object's bare name, not the row's display text.
        return object != nullptr ? QString::fromStdString(object->Name()) : QString();
    case Qt::ForegroundRole:
        return object != nullptr && !object->IsShipped() ? QVariant(QBrush(kUserDataColor)) : QVariant();
    case Qt::CheckStateRole:
        if (!m_checkable || object == nullptr) {
            return {};
        }
        // The tick follows m_checkedId alone, so setting a different id moves the tick without
        // touching the rows.
        return object->Id() == m_checkedId ? Qt::Checked : Qt::Unchecked;
    default:
        return {};
    }
}

// The tick is not stored here: the dialog links the ingredient and then says
// which food is linked, so at most one row is ever ticked.
bool FoodListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    Nutrient::FoodBase* object = ObjectAt(index.row());
    if (object == nullptr) {
        return false;
    }
    if (role == Qt::CheckStateRole && m_checkable) {
        // Nothing is stored: the row looks ticked only after the dialog calls SetCheckedId.
        emit ticked(index.row());
        return true;
    }
    const QString name = value.toString().trimmed();
    // Refused when renaming is off, the object is shipped, the role is not EditRole, or the
    // trimmed name is empty.
    if (role != Qt::EditRole || !m_renamable || object->IsShipped() || name.isEmpty()) {
        return false;
    }
    object->SetName(name.toStdString());
    // The display text becomes the bare name, replacing any other text the row had.
    m_rows[static_cast<std::size_t>(index.row())].text = name;
    emit dataChanged(index, index);
    emit renamed(index.row());
    return true;
}

Qt::ItemFlags FoodListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractListModel::flags(index);
    const Nutrient::FoodBase* object = ObjectAt(index.row());
    // Check boxes and editing go only to object rows, never to the add row.
    if (m_checkable && object != nullptr) {
        flags |= Qt::ItemIsUserCheckable;
    }
    if (m_renamable && object != nullptr && !object->IsShipped()) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}
