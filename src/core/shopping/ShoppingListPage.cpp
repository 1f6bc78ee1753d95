// Building the shopping list's page from the rows and the shopping-list text styles.
#include "core/shopping/ShoppingListPage.h"

#include "core/grid/GridHtmlTable.h"
#include "core/platform/StringTable.h"
#include "core/render/CHtmlWriter.h"
#include "core/render/HtmlStyle.h"
#include "core/settings/CSettings.h"
#include "core/shopping/ShoppingList.h"

namespace {

// The style's extra colours are unset until the user picks one.
ColorRef SetColor(ColorRef color) {
    return color == kUnusedColor ? kNoColor : color;
}

} // namespace

// The styles hold page objects, which are not copied: they are filled in place.
void ShoppingListPage::FillTableStyles(GridHtmlStyles& styles, const CSettings& settings) {
    const CTextStyle& header = settings.TextStyle(CSettings::ShoppingListHeader);
    const CTextStyle& item = settings.TextStyle(CSettings::ShoppingListItem);
    HtmlStyle::Apply(styles.m_headerText, header, false);
    HtmlStyle::Apply(styles.m_bodyText, item, false);
    styles.m_headerCellColor = SetColor(header.Color1);
    // The style names its first colour "Odd Row:" and its second "Even Row:".
    styles.m_oddRowColor = SetColor(item.Color1);
    styles.m_evenRowColor = SetColor(item.Color2);
}

std::unique_ptr<CHtmlWriter> ShoppingListPage::Build(const ShoppingList& list, const CSettings& settings) {
    auto page = std::make_unique<CHtmlWriter>();
    AddTo(*page, list, settings);
    return page;
}

void ShoppingListPage::AddTo(CHObj& page, const ShoppingList& list, const CSettings& settings) {
    auto& title = page.Emplace<CHText>(StringTable::Get(kTitle), true, false);
    HtmlStyle::Apply(title, settings.TextStyle(CSettings::ShoppingListTitle), true);
    title.m_bold = true;
    GridHtmlStyles styles;
    FillTableStyles(styles, settings);
    GridHtmlTable table(StringTable::List(kCaptions), styles);
    for (const ShoppingRow& row : list.AllRows()) {
        std::vector<std::string> cells(row.cells.begin(), row.cells.end());
        table.AddRow(cells);
    }
    page.Add(table.Take());
}
