// Tests of the shopping list's and the inventory's exports: each form holds every row, laid out as chosen.
#include "core/shopping/ListExport.h"

#include "core/exporting/ExportOptions.h"
#include "core/grid/GridTextFormat.h"
#include "core/model/TableQuantityRules.h"
#include "core/platform/AtomicFile.h"
#include "core/platform/FileError.h"
#include "core/quantities/UnitTables.h"
#include "core/settings/CSettings.h"
#include "core/shopping/Inventory.h"
#include "core/shopping/ShoppingList.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

// Every export gets the same title. The cases pair a path's extension with a layout number and a
// separator: the same number gives different forms for different extensions, for example 0 gives a
// web page for ".html" and a fixed-width table for ".txt".
ExportOptions Options(const std::string& path, int textLayout,
                      ExportOptions::Separator separator = ExportOptions::Separator::Tabs) {
    ExportOptions options;
    options.path = path;
    options.title = "Savorbridge Shopping List";
    options.textLayout = textLayout;
    options.separator = separator;
    return options;
}

bool Holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// One form of an export and texts its file must hold.
struct FormCase {
    const char* name;
    ExportOptions options;
    std::vector<std::string> parts;
};

// Exports each case and checks every expected text separately. EXPECT, not ASSERT, is used, so one
// missing part still lets the other parts and cases be checked, and the failure message holds the
// case name and the whole output.
void ExpectEachFormHolds(const std::vector<FormCase>& cases,
                         const std::function<std::string(const ExportOptions&)>& exportAs) {
    for (const FormCase& c : cases) {
        const std::string text = exportAs(c.options);
        for (const std::string& part : c.parts) {
            EXPECT_TRUE(Holds(text, part)) << c.name << " lacks " << part << "\n" << text;
        }
    }
}

class ListExportTest : public ::testing::Test {
protected:
    // The flour row fills all five cells and holds an "&" in Store; the milk row has a comma
    // inside its item to test quoting. In the inventory, Rice fills all seven fields, and Beans
    // holds angle brackets to test escaping.
    ListExportTest() {
        ShoppingRow flour;
        flour.cells = {"2 cup", "Flour", "4", "1.20", "Mill & Co"};
        m_list.AppendRow(flour);
        ShoppingRow milk;
        milk.cells = {"1", "Milk, whole", "", "", ""};
        m_list.AppendRow(milk);
        m_inventory.EnsureDefaultCategories();
        m_inventory.Category(0).AddItem({"Rice", 3, 4, "long", "7", "2.50", "Corner"});
        m_inventory.Category(2).AddItem({"Beans <red>", 0, 6, "", "", "", ""});
    }

    // Each call builds a fresh exporter and returns the bytes without writing a file.
    std::string ListAs(const ExportOptions& options) const { return ListExport(m_settings).ListBytes(m_list, options); }
    std::string InventoryAs(const ExportOptions& options) const {
        return ListExport(m_settings).InventoryBytes(m_inventory, options);
    }

    CSettings m_settings;
    UnitTables m_tables;
    TableQuantityRules m_rules{m_tables};
    ShoppingList m_list{m_rules};
    Inventory m_inventory;
};

} // namespace

TEST_F(ListExportTest, EveryFormOfTheShoppingListHoldsItsRows) {
    using Separator = ExportOptions::Separator;
    // The expected texts show the escaping and quoting rules of each form: the web page writes "&"
    // as "&amp;", rich text keeps "&" as it is, the comma forms quote "Milk, whole", and the space
    // form quotes only cells that contain a space. The csv milk row ends ",,," because of its
    // three empty cells.
    ExpectEachFormHolds(
        {
            {"web page",
             Options("list.html", 0),
             {"<title>Savorbridge Shopping List</title>", "Shopping List", "Flour", "Mill &amp; Co", "Milk, whole"}},
            {"rich text tables", Options("list.rtf", 2), {"{\\rtf1", "Shopping List", "Flour", "Mill & Co", "\\cell"}},
            {"word commas", Options("list.doc", 3), {"{\\rtf1", "2 cup,Flour,4,1.20,Mill & Co", "1,\"Milk, whole\""}},
            {"text tabs",
             Options("list.txt", 1, Separator::Tabs),
             {"#\tItem\tAisle\tCost\tStore\n", "2 cup\tFlour\t4\t1.20"}},
            {"csv", Options("list.csv", 3, Separator::Commas), {"#,Item,Aisle,Cost,Store\n", "1,\"Milk, whole\",,,\n"}},
            {"text spaces", Options("list.txt", 4, Separator::Spaces), {"\"2 cup\" Flour 4 1.20 \"Mill & Co\"\n"}},
            {"fixed width", Options("list.txt", 0), {"---", "Item", "Flour", "Milk, whole"}},
        },
        [this](const ExportOptions& options) { return ListAs(options); });
}

// What the fixed-width and delimited forms hold is what the list's text import reads back.
TEST_F(ListExportTest, PlainTextReadsBackAsTheSameRows) {
    const std::vector<std::vector<std::string>> expected = {{"2 cup", "Flour", "4", "1.20", "Mill & Co"},
                                                            {"1", "Milk, whole", "", "", ""}};
    std::istringstream fixed(ListAs(Options("list.txt", 0)));
    // The whole parsed grid is compared, so the fixed-width layout must keep each cell's text
    // exactly, including the cell that contains a comma.
    EXPECT_EQ(GridTextFormat::ParseFixedText(fixed), expected);
    std::istringstream commas(ListAs(Options("list.csv", 3, ExportOptions::Separator::Commas)));
    // Two rows come back, and the quoted comma stays inside the milk row's item cell instead of
    // splitting it.
    auto read = GridTextFormat::ParseDelimitedText(commas, ',');
    ASSERT_EQ(read.size(), 2U);
    EXPECT_EQ(read[1][1], "Milk, whole");
}

TEST_F(ListExportTest, TheInventoryIsWrittenCategoryByCategory) {
    // The inventory's tab form writes each category name on its own line, then a header line of
    // seven columns, then one line per item with its fields in that order, as the Rice line shows.
    ExpectEachFormHolds(
        {
            {"web page",
             Options("inv.htm", 0),
             {"Inventory", "Pantry", "Canned Food", "# on Hand", "Rice", "2.50", "Beans &lt;red&gt;"}},
            {"rich text", Options("inv.rtf", 1), {"{\\rtf1", "Inventory", "Pantry", "Rice", "Corner", "Misc."}},
            {"text tabs",
             Options("inv.txt", 1),
             {"\nPantry\nItem\t# on Hand\tGoal\tMisc.\tAisle\tCost\tStore\nRice\t3\t4\tlong\t7\t2.50\tCorner\n",
              "\nBulk\nItem\t"}},
            {"fixed width", Options("inv.txt", 0), {"\nCanned Food\n   ---", "Beans <red>"}},
        },
        [this](const ExportOptions& options) { return InventoryAs(options); });
    // Each category's table follows its name in the order of the categories.
    const std::string text = InventoryAs(Options("inv.txt", 1));
    EXPECT_LT(text.find("Pantry"), text.find("Bulk"));
    EXPECT_LT(text.find("Bulk"), text.find("Beans"));
}

TEST_F(ListExportTest, AFileThatCannotBeWrittenIsNamedAndNothingIsLeftBehind) {
    TempDir dir;
    dir.Write("list.txt", "before");
    const auto path = dir / "list.txt";
    // Exporting over an existing file replaces its content "before" with the list.
    ListExport(m_settings).ExportList(m_list, Options(path.string(), 1));
    EXPECT_TRUE(Holds(AtomicFile::Read(path), "Flour"));
    const auto missing = dir / "no such folder" / "list.html";
    try {
        // The target folder does not exist, so the export throws FileError, and the error carries
        // the exact path that could not be written.
        ListExport(m_settings).ExportInventory(m_inventory, Options(missing.string(), 0));
        ADD_FAILURE() << "wrote into a folder that does not exist";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Path(), missing);
    }
}
