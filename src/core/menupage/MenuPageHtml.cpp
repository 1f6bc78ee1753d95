// Building a menu page: the header, the days as tables or calendar cells, and the appended list and recipes.
#include "core/menupage/MenuPageHtml.h"

#include "core/menupage/MenuCalendar.h"
#include "core/menupage/MenuDayTable.h"
#include "core/menupage/MenuItemsHtml.h"
#include "core/menupage/MenuNutrition.h"
#include "core/menupage/MenuPageStyles.h"
#include "core/model/CRecipe.h"
#include "core/nutrition/Database.h"
#include "core/nutrition/RecipeNutrients.h"
#include "core/platform/StringTable.h"
#include "core/render/CHLine.h"
#include "core/render/CHLink.h"
#include "core/render/CHTable.h"
#include "core/render/CHTarget.h"
#include "core/render/CHText.h"
#include "core/render/CHtmlWriter.h"
#include "core/render/CPageRenderer.h"
#include "core/render/HtmlStyle.h"
#include "core/render/HtmlText.h"
#include "core/render/IngredientDisplay.h"
#include "core/settings/CSettings.h"

#include <optional>

namespace {

// Index into the string table for the shopping list's title.
constexpr int kShoppingListTitle = 562;
// In an export header, the title and maker cells each take this percentage beside the calendar.
constexpr int kHeaderCellWidth = 33;
// Pixel width of the amount and unit columns, so the descriptions line up.
constexpr int kShoppingColumnWidth = 60;

} // namespace

bool MenuPageHtml::HasCalendar(int days) const {
    // A setting of 0 or 1 turns calendars off; with a setting of 7, a 10-day run becomes a
    // calendar and a 7-day run does not.
    return m_settings.m_daysForCalendar > 1 && days > m_settings.m_daysForCalendar;
}

bool MenuPageHtml::DrawsLabels() const {
    // Labels need a database that is loaded and available, the nutrient display switched on, and
    // at least one of meal or day labels.
    return m_database != nullptr && m_database->IsAvailable() && m_settings.m_showNutrientInfo != 0 &&
           (m_settings.m_showMealInfo != 0 || m_settings.m_showDayInfo != 0);
}

void MenuPageHtml::BuildMenuHtml(CHtmlWriter& document, CHObj* container, const Request& request) const {
    CHObj& into = container != nullptr ? *container : document;
    // links is true only without a container, and it chooses the label anchors, the recipe link
    // targets and the recipe page options below.
    const bool links = container == nullptr;
    const MenuPageStyles styles(m_settings, request.exportLayout);
    // The "top" anchor always goes into document, even when the header goes into the container.
    document.Emplace<CHTarget>("top");

    std::unique_ptr<MenuCalendar> calendar;
    if (HasCalendar(request.days)) {
        calendar = std::make_unique<MenuCalendar>(
            styles, request.exportLayout ? MenuCalendar::Layout::Export : MenuCalendar::Layout::Screen, request.start);
        // A header is drawn only with a calendar, so a short run of day tables starts directly
        // with those tables.
        AddHeader(into, container != nullptr, request, styles, *calendar);
    }
    // An export never shows meals in calendar cells: it lists the day tables, and its small
    // calendar only links to them.
    const bool calendarMode = calendar != nullptr && !request.exportLayout;

    // A link to a recipe leads to its copy on the page when the recipes are
    // appended or the page is exported, and to its own page in the display.
    const bool recipesOnPage = !links || (request.appendix & MenuAppendix::kRecipes) != 0;
    const MenuItemsHtml items(styles.item, recipesOnPage ? MenuItemsHtml::RecipeLinks::ToPage
                                                         : MenuItemsHtml::RecipeLinks::ToDisplay);
    std::optional<MenuNutrition> nutrition;
    // In screen calendar mode no day tables are drawn, so no nutrition is computed.
    if (!calendarMode && DrawsLabels()) {
        nutrition.emplace(*m_database);
    }
    MenuDayTable::Labels labels;
    labels.nutrition = nutrition ? &*nutrition : nullptr;
    labels.meals = m_settings.m_showMealInfo != 0;
    labels.day = m_settings.m_showDayInfo != 0;
    labels.links = links;
    const MenuDayTable dayTable(styles, items, labels);

    MenuAppendix appendix(m_units, request.appendix);
    for (int d = 0; d < request.days; ++d) {
        const MenuDates::Date date = MenuDates::AddDays(request.start, d);
        const MenuDay day = MenuDay::Collect(m_menus, date);
        if (calendar) {
            // StartDay comes before any cell of the day, so a new month already has its colours
            // swapped when its first cell is added.
            calendar->StartDay(date);
        }
        if (calendarMode) {
            calendar->AddDay(day, items);
        } else if (day.HasMenus()) {
            if (calendar) {
                // The position d + 1 matches the anchor that dayTable.Add writes next, so the
                // calendar number links to that table.
                calendar->AddLinkedDay(date, d + 1, request.dataPage);
            }
            // Day tables go into document, not into the container that holds the header.
            dayTable.Add(document, day, d + 1);
        } else if (calendar) {
            calendar->AddPlainDay(date);
        }
        // Every day feeds the appendix, however it is drawn.
        for (const MenuDay::Meal& meal : day.Meals()) {
            for (const CSBMeal::Item* item : MenuDay::ItemsInOrder(meal)) {
                appendix.AddItem(*item);
            }
        }
    }
    if (calendar) {
        // Finish still reaches an exported calendar after the header has taken ownership, because
        // the calendar keeps a pointer to its table.
        calendar->Finish(request.Last());
        if (calendarMode) {
            // Only the screen calendar is added here, since the export calendar already sits in
            // the header.
            into.Add(calendar->Release());
        }
    }
    if (const MenuShoppingList* list = appendix.ShoppingList()) {
        AddShoppingList(document, *list);
    }
    AddRecipes(document, appendix, links);
}

void MenuPageHtml::AddHeader(CHObj& into, bool exported, const Request& request, const MenuPageStyles& styles,
                             MenuCalendar& calendar) const {
    // The header has two columns on screen (title, maker) and three in an export (title, calendar,
    // maker).
    auto& header = into.Emplace<CHTable>(request.exportLayout ? 3 : 2);
    header.m_attrs.SetWidth(100, CHUnit::Percent);
    const std::string range = MenuDates::MonthDate(request.start) + " - " + MenuDates::MonthDate(request.Last());
    CHCell& title = *header.AddCell(std::make_unique<CHText>(range, styles.title));
    title.m_attrs.m_vAlign = CHPos::Top;
    if (request.exportLayout) {
        title.m_attrs.SetWidth(kHeaderCellWidth, CHUnit::Percent);
        CHCell& days = *header.AddCell(calendar.Release());
        days.m_attrs.m_hAlign = CHPos::Center;
        days.m_attrs.m_vAlign = CHPos::Top;
    }
    // The maker credit appears only when a container is given.
    if (!exported) {
        return;
    }
    CHCell& maker = *header.AddCell();
    maker.m_attrs.m_vAlign = CHPos::Top;
    maker.m_attrs.m_hAlign = CHPos::Right;
    if (request.exportLayout) {
        maker.m_attrs.SetWidth(kHeaderCellWidth, CHUnit::Percent);
    }
    auto& link = maker.Emplace<CHLink>(kMakerSite, "");
    link.m_targetFrame = "_blank";
    link.m_underline = true;
    link.Emplace<CHText>("Savorbridge<sup>tm</sup> Menu");
}

void MenuPageHtml::AddShoppingList(CHtmlWriter& document, const MenuShoppingList& list) const {
    const CTextStyle& style = m_settings.TextStyle(CSettings::ShoppingListItem);
    document.Emplace<CHLine>(true);
    auto& table = document.Emplace<CHTable>(3);
    // Rows alternate between the two colours of the shopping-list style.
    table.m_evenRowColor.SetColorRef(style.Color1);
    table.m_oddRowColor.SetColorRef(style.Color2);
    CHCell& title = *table.AddCell(std::make_unique<CHText>(StringTable::Get(kShoppingListTitle), true, false));
    title.m_colSpan = 3;
    for (const auto& entry : list.Entries()) {
        const IngredientParts shown = IngredientDisplay::Shown(*entry, &m_units);
        auto styled = [&](std::string text) {
            auto cell = std::make_unique<CHText>(std::move(text));
            HtmlStyle::Apply(*cell, style, false);
            return cell;
        };
        // The trailing non-breaking space keeps the right-aligned amounts from touching the unit
        // column.
        CHCell& amount = *table.AddCell(styled(HtmlText::Escape(shown.amount) + "&nbsp;"));
        amount.m_attrs.m_hAlign = CHPos::Right;
        amount.m_attrs.m_vAlign = CHPos::Top;
        amount.m_attrs.SetWidth(kShoppingColumnWidth, CHUnit::Pixels);
        CHCell& unit = *table.AddCell(styled(HtmlText::Escape(shown.unit)));
        unit.m_attrs.m_vAlign = CHPos::Top;
        unit.m_attrs.SetWidth(kShoppingColumnWidth, CHUnit::Pixels);
        table.AddCell(styled(HtmlText::Escape(shown.description)));
    }
}

// Each planned recipe follows in full, for the number of portions planned,
// with its label per serving whatever the display's choice.
void MenuPageHtml::AddRecipes(CHtmlWriter& document, const MenuAppendix& appendix, bool links) const {
    const CPageRenderer renderer(m_settings, &m_units);
    for (const MenuAppendix::PlannedRecipe& planned : appendix.Recipes()) {
        document.Emplace<CHLine>(true);
        // Display pages keep the default options, while exports take the export options.
        PageOptions options = links ? PageOptions() : PageOptions::Export(0);
        options.actionLinks = false;
        options.editable = false;
        options.nutrients = m_settings.m_showNutrientInfo != 0;
        options.perServing = true;
        options.scalesOffScreen = true;
        // The recipe is rendered for the count it was first planned with, as a ratio of that count
        // over 1.
        options.SetPortion(planned.count, 1);
        // The callback holds planned by reference; the appendix's vector is not changed while
        // RenderPage runs, so the reference stays valid.
        options.nutrientCell = [this, &planned, links](CHCell& cell) { AddLabel(planned, links, cell); };
        renderer.RenderPage(*planned.recipe, document, options);
    }
}

// Beside the recipe, as the display view shows it.
void MenuPageHtml::AddLabel(const MenuAppendix::PlannedRecipe& planned, bool links, CHCell& cell) const {
    if (m_database == nullptr || !m_database->IsAvailable() ||
        !Nutrient::RecipeNutrients::Available(*planned.recipe, *m_database)) {
        return;
    }
    // Unlike the meal labels, this one is built with the recipe's servings and the planned count.
    const auto label = Nutrient::RecipeNutrients::Totals(*planned.recipe, *m_database)
                           .BuildLabel(*m_database, true, planned.recipe->Servings(), links, planned.count);
    if (label) {
        cell.Emplace<CHText>(label->GetHtml());
    }
}
