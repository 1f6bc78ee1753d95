// The page of the shopping list in the display view and in printing: a title and the list as a table.
#pragma once

#include <memory>

class CHObj;
class CHtmlWriter;
class CSettings;
struct GridHtmlStyles;
class ShoppingList;

// The shopping list as the display view shows and prints it: the title
// "Shopping List" and the rows as a table, in the shopping-list text styles.
class ShoppingListPage {
public:
    static constexpr int kTitle = 562;
    static constexpr int kCaptions = 569;

    static std::unique_ptr<CHtmlWriter> Build(const ShoppingList& list, const CSettings& settings);
    // The title and the table added to a page being built.
    static void AddTo(CHObj& page, const ShoppingList& list, const CSettings& settings);
    // The look of a list's table in the shopping-list header and item styles.
    static void FillTableStyles(GridHtmlStyles& styles, const CSettings& settings);
};
