// The shopping list: its rows, their merging as items are added, and its change counters.
#pragma once

#include "core/model/CSBSync.h"
#include "core/shopping/ShoppingRow.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class IngredientView;
class CInvItem;
class CRecipe;
class CSBMenu;
class QuantityRules;
class ShoppingListObserver;

// The things to buy, fed from recipes, menus, the inventory and the default
// list. Adding an item that is on the list already adds the amounts instead
// of a row when the units allow it. Every change touches the change counters
// and marks the list modified, so it is written only when it changed.
class ShoppingList : public CSBSync {
public:
    using Rows = std::vector<ShoppingRow>;
    using Menus = std::span<const std::unique_ptr<CSBMenu>>;

    // The row that took an amount and the amount it now holds.
    struct Merge {
        std::size_t row = 0;
        std::string amount;
    };

    explicit ShoppingList(const QuantityRules& rules);

    // Fills the other cells of a row newly made from an ingredient linked to
    // a food (the link's number given).
    using FoodCells = std::function<void(ShoppingRow& row, std::int32_t link)>;

    void SetObserver(ShoppingListObserver* observer) { m_observer = observer; }
    void SetFoodCells(FoodCells fill) { m_foodCells = std::move(fill); }
    // The rules the list adds amounts by, for a list that edits a copy of this one.
    const QuantityRules& Rules() const { return m_rules; }

    const Rows& AllRows() const { return m_rows; }
    std::size_t RowCount() const { return m_rows.size(); }
    bool Empty() const { return m_rows.empty(); }
    const ShoppingRow& Row(std::size_t index) const { return m_rows.at(index); }

    bool Modified() const { return m_modified; }
    void SetModified();
    void ClearModified() { m_modified = false; }
    // Saved again at the next save, without counting as an edit: only the
    // counters changed, as when the data was written for a handheld.
    void SetUnsaved() { m_modified = true; }

    // A row with "#" = "1" at index (at the end when beyond it); its index.
    std::size_t InsertRow(std::size_t at);
    void AppendRow(ShoppingRow row);
    void DeleteRow(std::size_t index);
    void DeleteAll();
    void SetCell(std::size_t row, ShoppingRow::Column column, std::string text);
    // The rows in a new order, as the grid sorted them: order[i] is the old
    // index of the row that comes i-th.
    void Reorder(const std::vector<std::size_t>& order);
    // The rows of a file read in whole, the counters with them; not a change.
    void Replace(Rows rows, const SyncPair& counters);

    // The first row (among the first limit rows, when given) of the item,
    // ignoring case, whose amount the incoming amount adds to.
    std::optional<Merge> FindAndMerge(std::string_view amountText, std::string_view item,
                                      std::optional<std::size_t> limit = std::nullopt) const;
    // Adds the amount to a row of the item, or appends a row.
    void AddItem(std::string_view amountText, std::string_view name);
    // A row read from a file: merged into the list like an added item, its
    // other cells and inventory flag following when it makes a new row.
    void AddMergingRow(const ShoppingRow& row);
    // The recipe's ingredients scaled by factor, each added to a row of the
    // same ingredient in the same unit family or appended.
    void AddRecipe(const CRecipe& recipe, double factor);
    // Everything the menu plans: its recipes (the item's count as factor)
    // and its free items (the count as amount), meal by meal.
    void AddMenu(const CSBMenu& menu);
    // The menus of days consecutive days from start, day by day.
    void AddMenusOfDays(Menus menus, std::chrono::year_month_day start, int days);
    // Later rows merged into the rows before first; a merged row's aisle,
    // cost and store become the later row's.
    void MergeDuplicates(std::size_t first);

    // Inventory rows: count more of the item, on its inventory row or a new one.
    void AddInventoryItem(int count, const CInvItem& item);
    // Count fewer of the item, deleting its row at 0; a negative count only
    // unlinks the row from the inventory. False when there is no such row.
    bool RemoveInventoryItem(int count, std::string_view name);

private:
    void Changed();
    void AppendIndexed(ShoppingRow row);
    bool AddIngredientToRows(const IngredientView& ingredient, std::string_view name, double factor);
    void AppendIngredient(const IngredientView& ingredient, std::string name, double factor);
    void IndexRow(std::size_t row) const;
    const std::vector<std::size_t>& RowsNamed(std::string_view item) const;
    std::optional<std::size_t> FindInventoryRow(std::string_view name) const;

    const QuantityRules& m_rules;
    ShoppingListObserver* m_observer = nullptr;
    FoodCells m_foodCells;
    Rows m_rows;
    bool m_modified = false;
    // The rows of each item, by its name in lower case: adding a book of
    // recipes looks up each ingredient instead of scanning every row. Built
    // again on the next lookup after a row was inserted, deleted or renamed.
    mutable std::unordered_map<std::string, std::vector<std::size_t>> m_index;
    mutable bool m_indexValid = true;
};
