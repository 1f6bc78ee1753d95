// Tests of the Appearance options' sample pages: each group of styles shows its sample in the styles being edited.
#include "core/render/StylePreview.h"

#include "core/settings/CSettings.h"

#include <gtest/gtest.h>

namespace {

std::string Preview(const CSettings& settings, int style) {
    // Build returns something that owns the page, and the whole document is taken from it.
    return StylePreview::Build(settings, style)->GetDocument();
}

} // namespace

// Each case gives a style, text from its own group's sample that must appear, and text from
// another group's sample that must not.
TEST(StylePreview, EachStyleShowsTheSampleItsGroupAppearsIn) {
    const CSettings settings;
    const struct {
        int style;
        const char* shows;
        const char* notShown;
    } cases[] = {
        {CSettings::BookTitle, "Family Favorites", "Weekday Menu"},
        {CSettings::RecipeInstructions, "Banana Bread", "Shopping List"},
        {CSettings::MenuDayTitle, "Monday, March 7", "Banana Bread"},
        {CSettings::MenuRecipe, "Roast Chicken", "Shopping List"},
        {CSettings::ShoppingListItem, "1 lb butter", "Banana Bread"},
    };
    for (const auto& c : cases) {
        const std::string page = Preview(settings, c.style);
        EXPECT_NE(page.find(c.shows), std::string::npos) << c.style;
        EXPECT_EQ(page.find(c.notShown), std::string::npos) << c.style;
    }
}

// Colours are written as lower-case hex, as #123456 and #abcdef show.
TEST(StylePreview, DrawsTheEditedFaceColoursAndBackground) {
    CSettings settings;
    settings.m_backgroundColor = Rgb(0x12, 0x34, 0x56);
    settings.TextStyle(CSettings::RecipeTitle).Name = "Courier New";
    settings.TextStyle(CSettings::RecipeIngredients).Color1 = Rgb(0xAB, 0xCD, 0xEF);
    settings.TextStyle(CSettings::MealColumns).Color3 = Rgb(0x01, 0x02, 0x03);
    settings.TextStyle(CSettings::ShoppingListHeader).Color1 = Rgb(0x0A, 0x0B, 0x0C);

    const std::string recipe = Preview(settings, CSettings::RecipeTitle);
    EXPECT_NE(recipe.find("#123456"), std::string::npos) << recipe;
    EXPECT_NE(recipe.find("face=\"Courier New\""), std::string::npos);
    EXPECT_NE(recipe.find("#abcdef"), std::string::npos) << "the ingredients' odd rows";
    EXPECT_EQ(recipe.find("VIEW#"), std::string::npos) << "a sample has no links";
    EXPECT_EQ(recipe.find("ondblclick"), std::string::npos) << "nor editing hooks";
    // MealColumns' third colour appears in its own preview. The shopping-list header's colour
    // appears in the preview for the shopping-list title, so both styles share one sample.
    EXPECT_NE(Preview(settings, CSettings::MealColumns).find("#010203"), std::string::npos);
    EXPECT_NE(Preview(settings, CSettings::ShoppingListTitle).find("#0a0b0c"), std::string::npos);
}
