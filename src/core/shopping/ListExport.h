// The shopping list and the inventory exported to a file: a web page, rich text, or fixed-width or delimited text.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class CSettings;
class Inventory;
class ShoppingList;
struct ExportOptions;

// What the export wizard writes for the shopping list and the inventory. The
// kind of the options' path decides the form: a web page in the
// shopping-list styles, a rich-text document laid out by the chosen text
// layout, or the grid's plain text, in fixed-width columns or delimited.
// The chosen layout stands in for the "Ingredient Format" setting for the
// time of the export; the settings themselves are not touched.
class ListExport {
public:
    static constexpr const char* kInventoryHeading = "Inventory";
    static constexpr const char* kInventoryCaptions[] = {"Item",  "# on Hand", "Goal", "Misc.",
                                                         "Aisle", "Cost",      "Store"};

    explicit ListExport(const CSettings& settings) : m_settings(settings) {}

    // Both write the file whole or leave it as it was; they throw FileError.
    void ExportList(const ShoppingList& list, const ExportOptions& options) const;
    void ExportInventory(const Inventory& inventory, const ExportOptions& options) const;

    // The files' contents.
    std::string ListBytes(const ShoppingList& list, const ExportOptions& options) const;
    std::string InventoryBytes(const Inventory& inventory, const ExportOptions& options) const;

private:
    using Rows = std::vector<std::vector<std::string>>;

    std::string ListHtml(const ShoppingList& list, const ExportOptions& options) const;
    std::string ListRichText(const ShoppingList& list, const ExportOptions& options) const;
    std::string InventoryHtml(const Inventory& inventory, const ExportOptions& options) const;
    std::string InventoryRichText(const Inventory& inventory, const ExportOptions& options) const;
    static std::string InventoryText(const Inventory& inventory, const ExportOptions& options);
    // The lines of a table in plain text: the grid's text export.
    static std::string PlainTable(const std::vector<std::string>& captions, const Rows& rows,
                                  const ExportOptions& options);
    // The lines of a table in a rich-text document, as the rich-text view shows a list.
    static std::string RichTable(const std::vector<std::string>& captions, const Rows& rows, int textLayout);

    const CSettings& m_settings;
};
