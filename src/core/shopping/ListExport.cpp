// Writing the shopping list and the inventory as a web page, rich text or the grid's plain text.
#include "core/shopping/ListExport.h"

#include "core/exporting/ExportOptions.h"
#include "core/exporting/FileKind.h"
#include "core/grid/GridHtmlTable.h"
#include "core/grid/GridTextFormat.h"
#include "core/platform/AtomicFile.h"
#include "core/platform/StringTable.h"
#include "core/render/CHLine.h"
#include "core/render/CHtmlWriter.h"
#include "core/render/CRtfWriter.h"
#include "core/render/HtmlStyle.h"
#include "core/render/HtmlText.h"
#include "core/settings/CSettings.h"
#include "core/shopping/Inventory.h"
#include "core/shopping/ShoppingList.h"
#include "core/shopping/ShoppingListPage.h"

namespace {

// The "Ingredient Format" values of the text layouts.
constexpr int kFixedLayout = 0;
constexpr int kTabsLayout = 1;
// In plain text this layout is written with fixed widths, like the fixed layout. In rich text it
// is the one layout whose lines become a table paragraph.
constexpr int kTableLayout = 2;
constexpr int kCommasLayout = 3;
constexpr int kSpacesLayout = 4;

// Every cell of the row, in column order.
std::vector<std::string> Cells(const ShoppingRow& row) {
    return {row.cells.begin(), row.cells.end()};
}

// The inventory's columns in the order of kInventoryCaptions. The two counts are written as
// decimal numbers.
std::vector<std::string> Cells(const CInvItem& item) {
    return {item.name, std::to_string(item.onHand), std::to_string(item.goal), item.misc, item.aisle, item.cost,
            item.store};
}

// One vector of cells for each row, in list order.
std::vector<std::vector<std::string>> RowsOf(const ShoppingList& list) {
    std::vector<std::vector<std::string>> rows;
    for (const ShoppingRow& row : list.AllRows()) {
        rows.push_back(Cells(row));
    }
    return rows;
}

std::vector<std::vector<std::string>> RowsOf(const CInvCat& category) {
    std::vector<std::vector<std::string>> rows;
    for (const CInvItem& item : category.Items()) {
        rows.push_back(Cells(item));
    }
    return rows;
}

std::vector<std::string> InventoryCaptions() {
    return {std::begin(ListExport::kInventoryCaptions), std::end(ListExport::kInventoryCaptions)};
}

// Plain text is delimited when the layout is; the wizard offers no tables for it.
char PlainSeparator(const ExportOptions& options) {
    // The fixed and table layouts return kNoSeparator, which PlainTable writes as padded columns.
    // For any other layout the wizard's separator choice decides, not the layout: the commas
    // layout with Tabs chosen gives tabs.
    if (options.textLayout == kFixedLayout || options.textLayout == kTableLayout) {
        return GridTextFormat::kNoSeparator;
    }
    switch (options.separator) {
    case ExportOptions::Separator::Tabs:
        return '\t';
    case ExportOptions::Separator::Commas:
        return ',';
    case ExportOptions::Separator::Spaces:
        return ' ';
    }
    // A separator value outside the three cases falls back to a tab.
    return '\t';
}

// The rich-text view parts the cells of a list the way the ingredient format
// parts an ingredient's: a comma, a space, or a tab for every other layout
// but the fixed one, which pads with spaces.
char RichSeparator(int textLayout) {
    // The tabs layout and the table layout both fall to the default and get a tab.
    switch (textLayout) {
    case kFixedLayout:
        return GridTextFormat::kNoSeparator;
    case kCommasLayout:
        return ',';
    case kSpacesLayout:
        return ' ';
    default:
        return '\t';
    }
}

std::string Lines(const std::vector<std::string>& captions, const std::vector<std::vector<std::string>>& rows,
                  char separator) {
    // The widths are measured once over the captions and every row, so each line pads to the same
    // columns.
    const std::vector<int> widths = GridTextFormat::ColumnWidths(captions, rows);
    // The caption line comes first, then each row with its index. PlainTable looks for the first
    // newline in this text to find where the caption line ends.
    std::string out = GridTextFormat::FormatLine(widths, captions, GridTextFormat::kCaptionLine, separator);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        out += GridTextFormat::FormatLine(widths, rows[row], static_cast<int>(row), separator);
    }
    return out;
}

std::unique_ptr<CHtmlWriter> Document(const ExportOptions& options, const CSettings& settings) {
    // The page's title is escaped for HTML, and its background colour is taken from the settings.
    auto document = std::make_unique<CHtmlWriter>(options.path);
    document->m_title = HtmlText::Escape(options.title);
    document->m_background.SetColorRef(settings.m_backgroundColor);
    return document;
}

} // namespace

void ListExport::ExportList(const ShoppingList& list, const ExportOptions& options) const {
    // The whole contents are built before the write starts, so an exception while they are built
    // leaves the file untouched.
    AtomicFile::Write(options.path, ListBytes(list, options));
}

void ListExport::ExportInventory(const Inventory& inventory, const ExportOptions& options) const {
    AtomicFile::Write(options.path, InventoryBytes(inventory, options));
}

std::string ListExport::ListBytes(const ShoppingList& list, const ExportOptions& options) const {
    // FileKind returns bit flags. HTML is tested before rich text, so a path with both bits set
    // gets a web page, and a path with neither gets plain text.
    const int kind = FileKind(options.path);
    if ((kind & kKindHtml) != 0) {
        return ListHtml(list, options);
    }
    if ((kind & kKindRichText) != 0) {
        return ListRichText(list, options);
    }
    return PlainTable(StringTable::List(ShoppingListPage::kCaptions), RowsOf(list), options);
}

std::string ListExport::InventoryBytes(const Inventory& inventory, const ExportOptions& options) const {
    const int kind = FileKind(options.path);
    if ((kind & kKindHtml) != 0) {
        return InventoryHtml(inventory, options);
    }
    if ((kind & kKindRichText) != 0) {
        return InventoryRichText(inventory, options);
    }
    return InventoryText(inventory, options);
}

std::string ListExport::ListHtml(const ShoppingList& list, const ExportOptions& options) const {
    const auto document = Document(options, m_settings);
    // The page body is the shopping-list page in the settings' styles. The export options add only
    // the title and the path.
    ShoppingListPage::AddTo(*document, list, m_settings);
    return document->GetDocument();
}

std::string ListExport::ListRichText(const ShoppingList& list, const ExportOptions& options) const {
    CRtfWriter writer(m_settings);
    writer.WriteHeader();
    // The title paragraph ends in three newlines, which set it apart from the table below it.
    writer.Paragraph(StringTable::Get(ShoppingListPage::kTitle) + "\n\n\n", CSettings::ShoppingListTitle);
    const std::string table =
        RichTable(StringTable::List(ShoppingListPage::kCaptions), RowsOf(list), options.textLayout);
    // Only the table layout turns the tab-parted lines into a table paragraph; every other layout
    // writes them as ordinary text.
    if (options.textLayout == kTableLayout) {
        writer.TableParagraph(table, CSettings::ShoppingListItem);
    } else {
        writer.Paragraph(table, CSettings::ShoppingListItem);
    }
    writer.Close();
    // A newline is added after the closed document.
    return writer.Text() + "\n";
}

std::string ListExport::InventoryHtml(const Inventory& inventory, const ExportOptions& options) const {
    const auto document = Document(options, m_settings);
    // The heading is a fixed constant, so it is used unescaped, unlike the category names below.
    auto& title = document->Emplace<CHText>(kInventoryHeading, true, false);
    HtmlStyle::Apply(title, m_settings.TextStyle(CSettings::ShoppingListTitle), true);
    // Bold is set after the style is applied, so the heading is bold whatever the title style
    // says.
    title.m_bold = true;
    GridHtmlStyles styles;
    // The table styles are filled once and shared by every category's table.
    ShoppingListPage::FillTableStyles(styles, m_settings);
    for (const auto& category : inventory.AllCategories()) {
        // Each category is a horizontal rule, its bold name in the header style, and a table with
        // one row for each of its items.
        document->Emplace<CHLine>(true);
        auto& name = document->Emplace<CHText>(HtmlText::Escape(category->Name()), true, false);
        HtmlStyle::Apply(name, m_settings.TextStyle(CSettings::ShoppingListHeader), true);
        name.m_bold = true;
        GridHtmlTable table(InventoryCaptions(), styles);
        for (const auto& cells : RowsOf(*category)) {
            table.AddRow(cells);
        }
        document->Add(table.Take());
    }
    return document->GetDocument();
}

std::string ListExport::InventoryRichText(const Inventory& inventory, const ExportOptions& options) const {
    CRtfWriter writer(m_settings);
    writer.WriteHeader();
    // Unlike the web page, category names use the item style, and each category's table is always
    // a plain paragraph, even in the table layout.
    writer.Paragraph(std::string(kInventoryHeading) + "\n\n\n", CSettings::ShoppingListTitle);
    for (const auto& category : inventory.AllCategories()) {
        writer.Paragraph(category->Name() + "\n", CSettings::ShoppingListItem);
        writer.Paragraph(RichTable(InventoryCaptions(), RowsOf(*category), options.textLayout),
                         CSettings::ShoppingListItem);
    }
    writer.Close();
    return writer.Text() + "\n";
}

std::string ListExport::InventoryText(const Inventory& inventory, const ExportOptions& options) {
    std::string out;
    for (const auto& category : inventory.AllCategories()) {
        // Each category starts with an empty line and then its name, followed by its own table
        // with its own column widths. An empty inventory gives an empty string.
        out += "\n" + category->Name() + "\n" + PlainTable(InventoryCaptions(), RowsOf(*category), options);
    }
    return out;
}

// The grid's text export: the fixed-width form sets the captions between two
// lines of dashes, which its reader takes to find the columns again.
std::string ListExport::PlainTable(const std::vector<std::string>& captions, const Rows& rows,
                                   const ExportOptions& options) {
    const char separator = PlainSeparator(options);
    // Delimited text gets the caption line and the rows, with no dash lines.
    if (separator != GridTextFormat::kNoSeparator) {
        return Lines(captions, rows, separator);
    }
    // The dash line uses the same widths as the table and has no cells of its own.
    const std::string dashes = GridTextFormat::FormatLine(GridTextFormat::ColumnWidths(captions, rows), {},
                                                          GridTextFormat::kDashLine, separator);
    std::string out = Lines(captions, rows, separator);
    // The dashes go in after the caption line, and another dash line goes before it. The result is
    // dashes, captions, dashes and then the rows, which is the frame the fixed-width reader looks
    // for.
    out.insert(out.find('\n') + 1, dashes);
    return dashes + out;
}

std::string ListExport::RichTable(const std::vector<std::string>& captions, const Rows& rows, int textLayout) {
    // The rich-text lines use the rich-text view's separator for the layout, whatever separator
    // the wizard chose.
    return Lines(captions, rows, RichSeparator(textLayout));
}
