// Adding recipes, menus, inventory items and plain items to the shopping list, merging equal items.
#include "core/shopping/ShoppingList.h"

#include "core/menus/CSBMenu.h"
#include "core/model/CIngredient.h"
#include "core/model/CRecipe.h"
#include "core/model/QuantityRules.h"
#include "core/model/TextCompare.h"
#include "core/shopping/CInvItem.h"
#include "core/shopping/ShoppingAmount.h"
#include "core/shopping/ShoppingListObserver.h"

#include <algorithm>
#include <charconv>

namespace {

// The same folding as EqualsNoCase, so that the index finds what a scan would.
std::string IndexKey(std::string_view item) {
    // Only ASCII A to Z are lowered, as in the folding that EqualsNoCase uses. "Eggs" and "eggs"
    // share a key, while other bytes are compared as they are.
    std::string key(item);
    for (char& ch : key) {
        if (ch >= 'A' && ch <= 'Z') {
            ch = static_cast<char>(ch - 'A' + 'a');
        }
    }
    return key;
}

// An inventory row's "#" is a plain count; anything else counts as 0.
int CountOf(std::string_view text) {
    // The result of from_chars is ignored. "12 cans" reads as 12 because parsing stops at the
    // first non-digit, "-3" reads as -3, and empty text, words or an overflowing number leave 0.
    int value = 0;
    const std::string_view trimmed = TrimSpace(text);
    std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    return value;
}

std::chrono::year_month_day NextDay(std::chrono::year_month_day day) {
    // The step goes through sys_days so that month and year ends roll over; 31 January is followed
    // by 1 February.
    return std::chrono::year_month_day(std::chrono::sys_days(day) + std::chrono::days(1));
}

} // namespace

ShoppingList::ShoppingList(const QuantityRules& rules) : m_rules(rules) {}

void ShoppingList::SetModified() {
    Touch();
    m_modified = true;
}

// The editing methods end here, which marks the list modified and tells the observer once for each
// edit.
void ShoppingList::Changed() {
    SetModified();
    if (m_observer != nullptr) {
        m_observer->ShoppingListChanged();
    }
}

std::size_t ShoppingList::InsertRow(std::size_t at) {
    // A position past the end appends. The new row's amount is "1" and its other cells are empty.
    // The index is dropped because every later row shifts; the return value is where the row
    // actually went.
    at = std::min(at, m_rows.size());
    ShoppingRow row;
    row.cells[ShoppingRow::Amount] = "1";
    m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(at), std::move(row));
    m_indexValid = false;
    Changed();
    return at;
}

void ShoppingList::AppendRow(ShoppingRow row) {
    // Appending leaves the row numbers of earlier rows unchanged, so the index is extended rather
    // than rebuilt.
    AppendIndexed(std::move(row));
    Changed();
}

void ShoppingList::DeleteRow(std::size_t index) {
    // An index out of range is ignored, with no change flag and no notice to the observer.
    if (index >= m_rows.size()) {
        return;
    }
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(index));
    m_indexValid = false;
    Changed();
}

void ShoppingList::DeleteAll() {
    // An empty index matches the empty rows, so it stays valid here.
    m_rows.clear();
    m_index.clear();
    m_indexValid = true;
    Changed();
}

void ShoppingList::SetCell(std::size_t row, ShoppingRow::Column column, std::string text) {
    // Writing the same text again changes nothing: the row is not marked modified and the observer
    // is not told. Only an edit to Item drops the index.
    if (row >= m_rows.size() || m_rows[row].cells[column] == text) {
        return;
    }
    m_rows[row].cells[column] = std::move(text);
    if (column == ShoppingRow::Item) {
        m_indexValid = false;
    }
    Changed();
}

void ShoppingList::Reorder(const std::vector<std::size_t>& order) {
    Rows sorted;
    sorted.reserve(m_rows.size());
    // order lists old row numbers in their new order. Numbers out of range are skipped, and the
    // new order is used only when it gives as many rows as the list has.
    for (const std::size_t old : order) {
        if (old < m_rows.size()) {
            sorted.push_back(m_rows[old]);
        }
    }
    if (sorted.size() != m_rows.size()) {
        return;
    }
    m_rows = std::move(sorted);
    m_indexValid = false;
    Changed();
}

void ShoppingList::Replace(Rows rows, const SyncPair& counters) {
    // Rows read from a file are not an edit. Changed is not called, the modified flag is cleared
    // and the counters are taken as given, but the observer is still told so that views redraw.
    m_rows = std::move(rows);
    Sync() = counters;
    m_indexValid = false;
    m_modified = false;
    if (m_observer != nullptr) {
        m_observer->ShoppingListChanged();
    }
}

std::optional<ShoppingList::Merge> ShoppingList::FindAndMerge(std::string_view amountText, std::string_view item,
                                                              std::optional<std::size_t> limit) const {
    // RowsNamed returns rows in list order, so the first row whose amount merges wins. A limit
    // keeps the search to rows before it: rows "2 lb" and "1 cup" of flour take an incoming "1 lb"
    // into the first row.
    for (const std::size_t row : RowsNamed(item)) {
        if (limit && row >= *limit) {
            break;
        }
        if (auto merged = ShoppingAmount::Merge(m_rows[row].Cell(ShoppingRow::Amount), amountText)) {
            return Merge{row, std::move(*merged)};
        }
    }
    return std::nullopt;
}

void ShoppingList::AddItem(std::string_view amountText, std::string_view name) {
    if (auto merge = FindAndMerge(amountText, name)) {
        // A merge changes only the existing row's amount. Otherwise the new row holds just the
        // amount and the item.
        m_rows[merge->row].cells[ShoppingRow::Amount] = std::move(merge->amount);
    } else {
        ShoppingRow row;
        row.cells[ShoppingRow::Amount] = amountText;
        row.cells[ShoppingRow::Item] = name;
        AppendIndexed(std::move(row));
    }
    Changed();
}

void ShoppingList::AddMergingRow(const ShoppingRow& row) {
    // When the row merges, its aisle, cost and store are dropped and the existing row's cells
    // stay. Only an unmerged row is appended whole.
    if (auto merge = FindAndMerge(row.Cell(ShoppingRow::Amount), row.Cell(ShoppingRow::Item))) {
        m_rows[merge->row].cells[ShoppingRow::Amount] = std::move(merge->amount);
    } else {
        AppendIndexed(row);
    }
    Changed();
}

void ShoppingList::AddRecipe(const CRecipe& recipe, double factor) {
    for (const auto& ingredient : recipe.Ingredients()) {
        // The name key keeps the space before " -- "; the row's item does not.
        const std::string_view name = TrimSpace(ingredient.NameKey());
        // Ingredients without a name are skipped. An ingredient is appended only when no row of
        // its name can take its amount.
        if (name.empty() || AddIngredientToRows(ingredient, name, factor)) {
            continue;
        }
        AppendIngredient(ingredient, std::string(name), factor);
    }
    // The list is marked changed once, after all the ingredients.
    Changed();
}

// The rows of the same name are found ignoring case, but the amounts add
// only when the names are equal exactly and the units are of one family.
bool ShoppingList::AddIngredientToRows(const IngredientView& ingredient, std::string_view name, double factor) {
    // The incoming ingredient carries the trimmed name, so Combine compares it with the row's item
    // as it is shown on the list.
    const IngredientView incoming(ingredient.Amount(), ingredient.Unit(), name);
    for (const std::size_t row : RowsNamed(name)) {
        ShoppingRow& target = m_rows[row];
        const ShoppingAmount::Parts parts = ShoppingAmount::Split(target.Cell(ShoppingRow::Amount));
        // The row's amount is split back into quantity and unit so that Combine can add into it.
        // When Combine refuses, the next row of the name is tried.
        CIngredient sum(std::string(parts.quantity), std::string(parts.unit), target.Cell(ShoppingRow::Item));
        if (sum.Combine(incoming, factor, m_rules)) {
            target.cells[ShoppingRow::Amount] = ShoppingAmount::Join(sum.Amount(), sum.Unit());
            return true;
        }
    }
    return false;
}

void ShoppingList::AppendIngredient(const IngredientView& ingredient, std::string name, double factor) {
    // The scaled copy leaves the recipe's own ingredient unchanged.
    CIngredient scaled(ingredient);
    scaled.Scale(factor, factor, m_rules);
    ShoppingRow row;
    // TrimSpace drops the joining space when the amount or the unit is empty.
    row.cells[ShoppingRow::Amount] = TrimSpace(scaled.Amount() + " " + scaled.Unit());
    row.cells[ShoppingRow::Item] = std::move(name);
    // Only a linked ingredient gets food values, and only when a filler has been set.
    if (ingredient.Link() != 0 && m_foodCells) {
        m_foodCells(row, ingredient.Link());
    }
    AppendIndexed(std::move(row));
}

void ShoppingList::AddMenu(const CSBMenu& menu) {
    std::vector<std::string> mealNames;
    menu.CollectMealNames(mealNames);
    // Meals come in the order CollectMealNames gives, and a name with no meal is skipped. A recipe
    // item is added scaled by its count; any other item becomes a plain row with the count as its
    // amount.
    for (const std::string& mealName : mealNames) {
        const CSBMeal* meal = menu.FindMeal(mealName);
        if (meal == nullptr) {
            continue;
        }
        for (const CSBMeal::Item& item : meal->Items()) {
            if (item.recipe != nullptr) {
                AddRecipe(*item.recipe, item.count);
            } else {
                AddItem(std::to_string(item.count), item.text);
            }
        }
    }
}

void ShoppingList::AddMenusOfDays(Menus menus, std::chrono::year_month_day start, int days) {
    std::chrono::year_month_day day = start;
    // The days run on from start. On each day every matching menu is added, so a menu that matches
    // three days is added three times. Zero or fewer days add nothing.
    for (int i = 0; i < days; ++i, day = NextDay(day)) {
        for (const auto& menu : menus) {
            if (menu->MatchesDate(day)) {
                AddMenu(*menu);
            }
        }
    }
}

void ShoppingList::MergeDuplicates(std::size_t first) {
    std::size_t row = first;
    while (row < m_rows.size()) {
        // The row is copied because it may be erased below. FindAndMerge is limited to rows before
        // first, so rows from first on are merged only into earlier rows and not with each other.
        const ShoppingRow later = m_rows[row];
        const auto merge = FindAndMerge(later.Cell(ShoppingRow::Amount), later.Cell(ShoppingRow::Item), first);
        if (!merge) {
            ++row;
            continue;
        }
        ShoppingRow& earlier = m_rows[merge->row];
        earlier.cells[ShoppingRow::Amount] = merge->amount;
        for (const auto column : {ShoppingRow::Aisle, ShoppingRow::Cost, ShoppingRow::Store}) {
            // The merged row takes the later row's aisle, cost and store.
            earlier.cells[column] = later.cells[column];
        }
        // After an erase the next row slides into the same position, so row is not advanced.
        m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(row));
        m_indexValid = false;
    }
    // Changed is called even when no row merged.
    Changed();
}

void ShoppingList::AddInventoryItem(int count, const CInvItem& item) {
    for (const std::size_t row : RowsNamed(item.name)) {
        ShoppingRow& target = m_rows[row];
        // Only a row flagged as inventory with exactly this name takes the count. A row amount of
        // "3" plus 2 gives "5", and a non-numeric amount counts from 0.
        if (target.inventory && target.Cell(ShoppingRow::Item) == item.name) {
            target.cells[ShoppingRow::Amount] = std::to_string(CountOf(target.Cell(ShoppingRow::Amount)) + count);
            Changed();
            return;
        }
    }
    ShoppingRow row;
    row.cells = {std::to_string(count), item.name, item.aisle, item.cost, item.store};
    row.inventory = true;
    AppendIndexed(std::move(row));
    Changed();
}

bool ShoppingList::RemoveInventoryItem(int count, std::string_view name) {
    const auto found = FindInventoryRow(name);
    if (!found) {
        return false;
    }
    ShoppingRow& row = m_rows[*found];
    // A negative count keeps the row and only drops its inventory flag.
    if (count < 0) {
        row.inventory = false;
        Changed();
        return true;
    }
    const int left = CountOf(row.Cell(ShoppingRow::Amount)) - count;
    // A row of "3" with 5 removed gives -2, and the row is deleted. DeleteRow makes its own call
    // to Changed.
    if (left <= 0) {
        DeleteRow(*found);
        return true;
    }
    row.cells[ShoppingRow::Amount] = std::to_string(left);
    Changed();
    return true;
}

std::optional<std::size_t> ShoppingList::FindInventoryRow(std::string_view name) const {
    for (const std::size_t row : RowsNamed(name)) {
        if (m_rows[row].inventory && m_rows[row].Cell(ShoppingRow::Item) == name) {
            return row;
        }
    }
    return std::nullopt;
}

void ShoppingList::AppendIndexed(ShoppingRow row) {
    m_rows.push_back(std::move(row));
    // While the index is invalid the new row is not indexed, because RowsNamed rebuilds the index
    // from every row.
    if (m_indexValid) {
        IndexRow(m_rows.size() - 1);
    }
}

void ShoppingList::IndexRow(std::size_t row) const {
    // This const method adds to m_index, so rows are recorded in ascending order under their
    // folded item.
    m_index[IndexKey(m_rows[row].Cell(ShoppingRow::Item))].push_back(row);
}

// The rows of the item in list order.
const std::vector<std::size_t>& ShoppingList::RowsNamed(std::string_view item) const {
    // The index is rebuilt lazily, on the first lookup after any change that dropped it.
    if (!m_indexValid) {
        m_index.clear();
        for (std::size_t row = 0; row < m_rows.size(); ++row) {
            IndexRow(row);
        }
        m_indexValid = true;
    }
    // The static empty vector stands for a name without rows. The reference returned points into
    // the index, so it holds only until the rows or the index change next.
    static const std::vector<std::size_t> kNone;
    const auto found = m_index.find(IndexKey(item));
    return found != m_index.end() ? found->second : kNone;
}
