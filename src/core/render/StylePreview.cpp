// Drawing the Appearance options' sample pages with the styles being edited.
#include "core/render/StylePreview.h"

#include "core/model/CIngredient.h"
#include "core/model/CRecipe.h"
#include "core/model/CRecipeBook.h"
#include "core/model/CRecipeChapter.h"
#include "core/render/CHCell.h"
#include "core/render/CHTable.h"
#include "core/render/CHText.h"
#include "core/render/CPageRenderer.h"
#include "core/render/HtmlStyle.h"
#include "core/settings/CSettings.h"

#include <array>

namespace {

// Paired by index with kMealRecipes and with the three column colours of AddMenuSample, so neither
// array may grow past three entries.
constexpr std::array kMeals = {"Breakfast", "Lunch", "Dinner"};
constexpr std::array kMealRecipes = {"Blueberry Pancakes", "Tomato Soup", "Roast Chicken"};

struct ShoppingSampleRow {
    const char* item;
    const char* aisle;
};
// Each row fills the two columns of the shopping sample: item, then aisle.
constexpr std::array kShoppingRows = {
    ShoppingSampleRow{"2 C flour", "Baking"},
    ShoppingSampleRow{"1 lb butter", "Dairy"},
    ShoppingSampleRow{"3 bananas", "Produce"},
};

// The text becomes a child of parent and takes the style's look through HtmlStyle::Apply. Titles
// pass paragraph as true and cell text passes false.
void AddStyledText(CHObj& parent, const char* text, const CTextStyle& style, bool paragraph) {
    HtmlStyle::Apply(parent.Emplace<CHText>(text), style, paragraph);
}

// The title goes into the page ahead of the table. The table is created inside the page, which
// owns it, and it spans the full width.
CHTable& AddTitledTable(CHtmlWriter& page, const char* title, const CTextStyle& titleStyle, int columns) {
    AddStyledText(page, title, titleStyle, true);
    auto& table = page.Emplace<CHTable>(columns);
    table.m_attrs.SetWidth(100, CHUnit::Percent);
    table.m_cellPadding = 2;
    return table;
}

// The returned recipe lives only as long as the full expression that renders it in
// AddRecipeSample.
std::unique_ptr<CRecipe> SampleRecipe() {
    auto recipe = std::make_unique<CRecipe>();
    recipe->SetTitle("Banana Bread");
    recipe->SetText(
        "Mix the dry ingredients. Stir in the bananas and butter, pour into a loaf pan and bake for an hour.");
    recipe->AppendIngredient(IngredientView("2", "C", "flour"));
    recipe->AppendIngredient(IngredientView("1/2", "C", "butter, melted"));
    recipe->AppendIngredient(IngredientView("3", "", "ripe bananas"));
    recipe->SetServings(8);
    return recipe;
}

} // namespace

std::unique_ptr<CHtmlWriter> StylePreview::Build(const CSettings& settings, int style) {
    auto page = std::make_unique<CHtmlWriter>();
    page->m_background.SetColorRef(settings.m_backgroundColor);
    // Relies on the order of the CSettings style numbers. Every style from ShoppingListTitle up
    // draws the shopping list, those from MenuTitle up to just below it draw the menu, and all
    // lower ones draw the book, chapter and recipe.
    if (style >= CSettings::ShoppingListTitle) {
        AddShoppingSample(settings, *page);
    } else if (style >= CSettings::MenuTitle) {
        AddMenuSample(settings, *page);
    } else {
        AddRecipeSample(settings, *page);
    }
    return page;
}

// The renderer draws the sample as the display view would, without the
// links and editing hooks that mean nothing on a sample.
void StylePreview::AddRecipeSample(const CSettings& settings, CHtmlWriter& page) {
    // A copy, so that switching the navigation links off for the sample leaves the settings being
    // edited unchanged.
    CSettings plain = settings;
    plain.m_showNavigationLinks = 0;
    // The options stay interactive with a 1:1 portion, so ShownFactor is 1.0 and the renderer
    // draws the page unscaled, as the display view does.
    PageOptions options;
    options.actionLinks = false;
    options.editable = false;
    const CPageRenderer renderer(plain);

    CRecipeBook book;
    book.SetTitle("Family Favorites");
    book.SetText("Recipes handed down and tried again.");
    // All three pages go into the one writer in turn, so the sample shows a book, a chapter and a
    // recipe one after another.
    renderer.RenderPage(book, page, options);
    CRecipeChapter chapter;
    chapter.SetTitle("Breads");
    chapter.SetText("Quick breads and yeast breads.");
    renderer.RenderPage(chapter, page, options);
    renderer.RenderPage(*SampleRecipe(), page, options);
}

void StylePreview::AddMenuSample(const CSettings& settings, CHtmlWriter& page) {
    CHTable& table = AddTitledTable(page, "Weekday Menu", settings.TextStyle(CSettings::MenuTitle), 3);
    const CTextStyle& day = settings.TextStyle(CSettings::MenuDayTitle);
    CHCell& dayCell = *table.AddCell();
    dayCell.m_colSpan = 3;
    dayCell.m_attrs.m_color.SetColorRef(day.Color1);
    AddStyledText(dayCell, "Monday, March 7", day, false);

    const CTextStyle& meals = settings.TextStyle(CSettings::MealColumns);
    // There is one colour per meal column, and the recipe cells below reuse it, so each recipe
    // sits in its meal's colour.
    const std::array columnColors = {meals.Color1, meals.Color2, meals.Color3};
    for (std::size_t i = 0; i < kMeals.size(); ++i) {
        CHCell& meal = *table.AddCell();
        meal.m_attrs.m_color.SetColorRef(columnColors[i]);
        AddStyledText(meal, kMeals[i], meals, false);
    }
    for (std::size_t i = 0; i < kMealRecipes.size(); ++i) {
        CHCell& recipe = *table.AddCell();
        recipe.m_attrs.m_color.SetColorRef(columnColors[i]);
        AddStyledText(recipe, kMealRecipes[i], settings.TextStyle(CSettings::MenuRecipe), false);
    }
}

void StylePreview::AddShoppingSample(const CSettings& settings, CHtmlWriter& page) {
    CHTable& table = AddTitledTable(page, "Shopping List", settings.TextStyle(CSettings::ShoppingListTitle), 2);
    const CTextStyle& header = settings.TextStyle(CSettings::ShoppingListHeader);
    // The header row uses only the header style's first colour.
    for (const char* caption : {"Item", "Aisle"}) {
        CHCell& cell = *table.AddCell();
        cell.m_attrs.m_color.SetColorRef(header.Color1);
        AddStyledText(cell, caption, header, false);
    }
    const CTextStyle& item = settings.TextStyle(CSettings::ShoppingListItem);
    // Rows alternate between the item style's two colours: the first item and every second item
    // after it take Color1.
    for (std::size_t row = 0; row < kShoppingRows.size(); ++row) {
        // The header is row 0, so the first item is an odd row.
        const ColorRef color = row % 2 == 0 ? item.Color1 : item.Color2;
        // Both cells of a row share the row's colour and the item style.
        for (const char* text : {kShoppingRows[row].item, kShoppingRows[row].aisle}) {
            CHCell& cell = *table.AddCell();
            cell.m_attrs.m_color.SetColorRef(color);
            AddStyledText(cell, text, item, false);
        }
    }
}
