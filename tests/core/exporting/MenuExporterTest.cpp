// Tests of the menu export: one web page, frames, rich text and plain text, each holding the planned days.
#include "core/exporting/MenuExporter.h"
#include "core/exporting/ExportOptions.h"
#include "core/menupage/MenuPageHtml.h"
#include "core/model/CIngredient.h"
#include "core/model/CRecipe.h"
#include "core/model/CRecipeBook.h"
#include "core/platform/AtomicFile.h"
#include "core/platform/FileError.h"
#include "core/quantities/UnitTables.h"
#include "core/settings/CSettings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Month and day are cast to unsigned for the std::chrono constructors.
MenuDates::Date Day(int year, int month, int day) {
    return MenuDates::Date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                           std::chrono::day(static_cast<unsigned>(day))};
}

// Soup every Monday at dinner, with its two ingredients, and a salad lunch on
// the 3rd of March 2005 only.
class MenuExporterTest : public testing::Test {
protected:
    // Each test gets a fresh book, fresh menus and an empty temporary folder. The soup is added to
    // the book first, so the Dinner menu can name the recipe returned by AddRecipe.
    MenuExporterTest() : m_book(std::make_unique<CRecipeBook>(3)) {
        auto soup = std::make_unique<CRecipe>();
        soup->SetTitle("Barley Soup");
        soup->SetServings(4);
        soup->SetText("Simmer slowly.");
        soup->AppendIngredient(CIngredient("1", "C", "pearl barley", 0));
        soup->AppendIngredient(CIngredient("2", "qt", "stock", 0));
        CRecipe& added = m_book->AddRecipe(std::move(soup));

        auto mondays = std::make_unique<CSBMenu>();
        mondays->SetRule(CMenuRule(0, 2, 0, 0));
        mondays->SetMeal("Dinner");
        mondays->AddRecipe("Dinner", added);
        m_menus.push_back(std::move(mondays));
        auto third = std::make_unique<CSBMenu>();
        third->SetRule(CMenuRule(3, 0, 3, 2005));
        third->SetMeal("Lunch");
        third->AddItemText("Lunch", "Garden Salad", "");
        m_menus.push_back(std::move(third));
    }

    // The first week of March 2005: Tuesday the 1st to Monday the 7th.
    static MenuPageRequest Week(int appendix = MenuAppendix::kNothing) {
        // Defaults to no appendix, so a test asks for shopping list or recipes only by passing
        // those flags.
        MenuPageRequest request;
        request.start = Day(2005, 3, 1);
        request.days = 7;
        request.appendix = appendix;
        return request;
    }

    // Every export writes into the fixture's temporary folder. The fixed title is the one the web
    // test looks for in the page.
    ExportOptions OptionsFor(const std::string& name) const {
        ExportOptions options;
        options.path = (m_folder / name).string();
        options.title = "Savorbridge Menu";
        return options;
    }

    void Export(const ExportOptions& options, const MenuPageRequest& request) const {
        // A new exporter is built for each call, so exports share only the fixture's settings,
        // units and menus.
        MenuExporter(m_settings, m_units, m_menus, nullptr).Export(options, request);
    }

    std::string Read(const std::string& name) const { return AtomicFile::Read(m_folder / name); }

    TempDir m_folder;
    CSettings m_settings;
    UnitTables m_units;
    std::unique_ptr<CRecipeBook> m_book;
    std::vector<std::unique_ptr<CSBMenu>> m_menus;
};

TEST_F(MenuExporterTest, EveryFormatHoldsThePlannedDaysAndTheirItems) {
    struct Case {
        const char* name;
        const char* opening;
    };
    // The extension picks the output: .doc writes the same rich text opening as .rtf, and .txt
    // writes plain text starting with Menu.
    const Case cases[] = {{"menu.html", "<html"}, {"menu.rtf", "{\\rtf"}, {"menu.doc", "{\\rtf"}, {"menu.txt", "Menu"}};
    for (const Case& c : cases) {
        Export(OptionsFor(c.name), Week());
        const std::string written = Read(c.name);
        EXPECT_NE(written.find(c.opening), std::string::npos) << c.name;
        for (const char* expected :
             {"Thursday, March 03, 2005", "Garden Salad", "Monday, March 07, 2005", "Barley Soup"}) {
            EXPECT_NE(written.find(expected), std::string::npos) << c.name << ": " << expected;
        }
        // Days without menus leave nothing behind.
        EXPECT_EQ(written.find("March 02, 2005"), std::string::npos) << c.name;
    }
}

// A run long enough for a calendar has a header, and the exported one credits the maker.
TEST_F(MenuExporterTest, AWebPageCarriesTheTitleAndACalendarsHeaderTheMakersCredit) {
    Export(OptionsFor("menu.html"), Week());
    EXPECT_NE(Read("menu.html").find("<title>Savorbridge Menu</title>"), std::string::npos);
    MenuPageRequest month = Week();
    // A 31-day run is long enough for a calendar, so the page gains a header spanning March 1 to
    // March 31.
    month.days = 31;
    Export(OptionsFor("month.html"), month);
    const std::string page = Read("month.html");
    EXPECT_NE(page.find("March 01, 2005 - March 31, 2005"), std::string::npos);
    EXPECT_NE(page.find(MenuPageHtml::kMakerSite), std::string::npos);
}

TEST_F(MenuExporterTest, AppendedShoppingListAndRecipesAreExported) {
    for (const char* name : {"menu.html", "menu.txt"}) {
        // The appendix flags are bits ORed together, so one export appends both. The ingredient
        // and instruction text must come from the soup recipe.
        Export(OptionsFor(name), Week(MenuAppendix::kShoppingList | MenuAppendix::kRecipes));
        const std::string written = Read(name);
        EXPECT_NE(written.find("Shopping List"), std::string::npos) << name;
        EXPECT_NE(written.find("pearl barley"), std::string::npos) << name;
        EXPECT_NE(written.find("Simmer slowly."), std::string::npos) << name;
    }
}

// With frames the calendar of the days goes left and links each planned day
// to its table on the right.
TEST_F(MenuExporterTest, FramesPutTheLinkedCalendarLeftAndTheDaysRight) {
    ExportOptions options = OptionsFor("menu.html");
    options.useFrames = true;
    MenuPageRequest request = Week();
    // Fourteen days reach Monday March 14, the second Monday.
    request.days = 14;
    Export(options, request);

    const std::string main = Read("menu.html");
    EXPECT_NE(main.find("<frameset"), std::string::npos);
    // The main frame-set page holds no body of its own. The calendar and the days go to the two
    // pages named in ExportOptions.
    EXPECT_EQ(main.find("<body"), std::string::npos);
    const std::string toc = Read(ExportOptions::kTocFileName);
    EXPECT_NE(toc.find("Savorbridge Menu"), std::string::npos);
    EXPECT_NE(toc.find("SBData.html#Day3"), std::string::npos);
    // The calendar only links to day anchors in the data page; menu items such as the salad appear
    // only in the data page.
    EXPECT_EQ(toc.find("Garden Salad"), std::string::npos);
    const std::string data = Read(ExportOptions::kDataFileName);
    EXPECT_NE(data.find("Day3"), std::string::npos);
    EXPECT_NE(data.find("Garden Salad"), std::string::npos);
    EXPECT_NE(data.find("Monday, March 14, 2005"), std::string::npos);
}

TEST_F(MenuExporterTest, AFolderThatCannotBeWrittenLeavesNoFileAndNamesTheFile) {
    // A root user can write into read-only folders, so the export would not fail.
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    // Read and execute only: the folder can be listed and entered, but nothing can be created in
    // it.
    std::filesystem::permissions(m_folder.Path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const ExportOptions options = OptionsFor("menu.txt");
    try {
        Export(options, Week());
        ADD_FAILURE() << "the export claimed success";
    } catch (const FileError& error) {
        // The error names the file being written; only its file name is compared.
        EXPECT_EQ(error.Path().filename(), "menu.txt");
    }
    // Write permission is restored before checking that no menu.txt was left behind.
    std::filesystem::permissions(m_folder.Path(), std::filesystem::perms::owner_all);
    EXPECT_FALSE(std::filesystem::exists(options.path));
}

} // namespace
