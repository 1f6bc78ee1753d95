// Reads arbitrary bytes as a menu file and draws what it holds: the calendar,
// the listed days with their shopping list, and the text form must come out
// of any menus a damaged or hostile file can hold.
#include "core/menupage/MenuPageHtml.h"
#include "core/menupage/MenuPageText.h"
#include "core/menus/MenuFile.h"
#include "core/quantities/UnitTables.h"
#include "core/render/CHtmlWriter.h"
#include "core/settings/CSettings.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    MenuFile::Contents contents;
    try {
        contents = MenuFile::Load(in, "fuzz.sbm");
    } catch (const NotAMenuFileError&) {
        return 0;
    }
    static const CSettings settings;
    static const UnitTables units;
    const MenuDates::Date start{std::chrono::year(2005), std::chrono::February, std::chrono::day(20)};
    const int everything = MenuAppendix::kShoppingList | MenuAppendix::kRecipes;
    const MenuPageHtml html(settings, units, contents.menus, nullptr);
    for (const int days : {3, 40}) {
        CHtmlWriter page;
        html.BuildMenuHtml(page, nullptr, {start, days, everything, false, ""});
        CHtmlWriter dataPage;
        CHtmlWriter header;
        html.BuildMenuHtml(dataPage, &header, {start, days, everything, true, "SBData.html"});
        (void)page.GetHtml();
        (void)dataPage.GetHtml();
        (void)header.GetHtml();
    }
    const MenuPageText text(settings, units, contents.menus);
    (void)text.PlainText({start, 40, everything, false, ""});
    (void)text.RichText({start, 40, everything, false, ""});
    return 0;
}
