// savorbridge-cli menu-page: the menu page of a run of days, as HTML or text, for printing and scripts.
#include "cli/CliBook.h"
#include "cli/CliCommand.h"
#include "core/menupage/MenuPageHtml.h"
#include "core/menupage/MenuPageText.h"
#include "core/menus/MenuFile.h"
#include "core/model/CRecipeBook.h"
#include "core/platform/AppFolders.h"
#include "core/quantities/UnitTables.h"
#include "core/render/CHtmlWriter.h"
#include "core/settings/CSettings.h"

#include <charconv>
#include <ostream>
#include <stdexcept>

namespace {

// Runs the menu-page command. The arguments are parsed into books, an optional .sbm menu file and
// options; without a menu file, the one in the default data folder is used. Each book and the menu
// file are loaded, and every menu is resolved against the books before the page is built by
// MenuPageText or MenuPageHtml. A damaged menu file still yields the page, followed by a warning
// and kExitFailure.
constexpr const char* kUsage = "Usage: savorbridge-cli menu-page [BOOK.rcp...] [MENUS.sbm] --start YYYY-MM-DD --days N "
                               "[--shopping] [--recipes] [--calendar] [--text]\n";
// The upper bound for --days.
constexpr int kMostDays = 1000;
// A calendar needs more days than this; the page lists shorter runs.
constexpr int kCalendarAfter = 2;

struct MenuPageArguments {
    std::vector<std::string> books;
    std::filesystem::path menuFile;
    std::optional<MenuDates::Date> start;
    int days = 0;
    int appendix = MenuAppendix::kNothing;
    bool calendar = false;
    bool text = false;
};

// The whole text must be a number from 1 to kMostDays. "7" gives 7; "7x" fails the end check; "0",
// "-3" and "1001" fail the range.
std::optional<int> DayCount(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > kMostDays) {
        return std::nullopt;
    }
    return value;
}

// When an option takes a value, i is moved onto it so the caller's loop continues after it. False
// means a message has already gone to err.
bool ParseOption(const std::vector<std::string>& args, std::size_t& i, MenuPageArguments& parsed, std::ostream& err) {
    const std::string& option = args[i];
    const bool hasValue = i + 1 < args.size();
    if (option == "--start" && hasValue) {
        parsed.start = MenuDates::Parse(args[++i]);
        if (!parsed.start) {
            err << "savorbridge-cli menu-page: \"" << args[i] << "\" is not a date of the form YYYY-MM-DD\n";
        }
        return parsed.start.has_value();
    }
    if (option == "--days" && hasValue) {
        const auto days = DayCount(args[++i]);
        if (!days) {
            err << "savorbridge-cli menu-page: the number of days must be from 1 to " << kMostDays << "\n";
        }
        parsed.days = days.value_or(0);
        return days.has_value();
    }
    if (option == "--shopping" || option == "--recipes" || option == "--calendar" || option == "--text") {
        // Flags are OR-ed in, so "--shopping --recipes" sets both bits, and repeating an option
        // changes nothing.
        parsed.appendix |= option == "--shopping" ? MenuAppendix::kShoppingList : 0;
        parsed.appendix |= option == "--recipes" ? MenuAppendix::kRecipes : 0;
        parsed.calendar = parsed.calendar || option == "--calendar";
        parsed.text = parsed.text || option == "--text";
        return true;
    }
    err << "savorbridge-cli menu-page: unknown option \"" << option << "\"\n";
    return false;
}

bool ParseArguments(const std::vector<std::string>& args, MenuPageArguments& parsed, std::ostream& err) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i].starts_with("--")) {
            if (!ParseOption(args, i, parsed, err)) {
                return false;
            }
        } else if (std::filesystem::path(args[i]).extension() == ".sbm") {
            parsed.menuFile = args[i];
        } else {
            parsed.books.push_back(args[i]);
        }
    }
    // DayCount never yields 0, so days == 0 means --days was not given.
    if (!parsed.start || parsed.days == 0) {
        err << kUsage;
        return false;
    }
    if (parsed.menuFile.empty()) {
        parsed.menuFile = AppFolders::DefaultDataFolder() / MenuFile::kFileName;
    }
    return true;
}

std::string BuildPage(const MenuPageArguments& parsed, const std::vector<std::unique_ptr<CSBMenu>>& menus) {
    CSettings settings;
    // No nutrient data are read here, so no label would fill the day column.
    settings.m_showDayInfo = 0;
    settings.m_showMealInfo = 0;
    // Without --calendar this is 0.
    settings.m_daysForCalendar = parsed.calendar ? kCalendarAfter : 0;
    const UnitTables units;
    const MenuPageRequest request{*parsed.start, parsed.days, parsed.appendix, false, ""};
    if (parsed.text) {
        return MenuPageText(settings, units, menus).PlainText(request);
    }
    CHtmlWriter page;
    page.m_title = "Menu";
    MenuPageHtml(settings, units, menus, nullptr).BuildMenuHtml(page, nullptr, request);
    return page.GetDocument();
}

int MenuPage(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    MenuPageArguments parsed;
    if (!ParseArguments(args, parsed, err)) {
        return kExitUsage;
    }
    std::vector<std::unique_ptr<CRecipeBook>> books;
    try {
        for (const std::string& path : parsed.books) {
            // Only the book is kept from each load result. A std::runtime_error from any load ends
            // the command.
            books.push_back(CliBook::Load(path).book);
        }
    } catch (const std::runtime_error& error) {
        err << "savorbridge-cli menu-page: " << error.what() << '\n';
        return kExitFailure;
    }
    MenuFile::Contents contents;
    try {
        contents = MenuFile::Load(parsed.menuFile);
    } catch (const FileError& error) {
        err << "savorbridge-cli menu-page: " << parsed.menuFile.string() << ": " << error.what() << '\n';
        return kExitFailure;
    }
    for (const auto& menu : contents.menus) {
        // Every menu is given all the loaded books before the page is built from them.
        menu->Resolve(books);
    }
    // The page is written before the damage check, so a damaged file still produces output.
    out << BuildPage(parsed, contents.menus);
    if (contents.damaged) {
        err << "savorbridge-cli menu-page: " << parsed.menuFile.string()
            << ": the file is damaged; the page shows the menus read before the damage\n";
        return kExitFailure;
    }
    return kExitOk;
}

const CliRegistrar registrar({"menu-page",
                              "[BOOK.rcp...] [MENUS.sbm] --start YYYY-MM-DD --days N [--shopping] [--recipes] "
                              "[--calendar] [--text]",
                              "Write the menu page of a run of days as HTML, or as text with --text.", &MenuPage});

} // namespace
