// The book and menus the menu page tests draw.
#include "MenuFixture.h"

#include "core/model/CIngredient.h"
#include "core/model/CRecipe.h"

namespace {

// The book owns the new recipe. The fixture keeps the returned reference as `chili`, `pancakes`
// and `salad`.
CRecipe& AddRecipe(CRecipeBook& book, const std::string& title, int servings) {
    auto recipe = std::make_unique<CRecipe>();
    recipe->SetTitle(title);
    recipe->SetServings(servings);
    recipe->SetText("Cook it.");
    return book.AddRecipe(std::move(recipe));
}

// `link` is passed through to `CIngredient`. Only the cheddar line is given `kCheddar`.
void AddLine(CRecipe& recipe, const std::string& amount, const std::string& unit, const std::string& description,
             int link = 0) {
    recipe.AppendIngredient(CIngredient(amount, unit, description, link));
}

// Builds a simple menu item with its text, count and food link, taking the other fields from
// `Item`'s defaults.
CSBMeal::Item Simple(const std::string& text, int count, int foodLink = 0) {
    CSBMeal::Item item;
    item.kind = CSBMeal::Item::SimpleItem;
    item.text = text;
    item.count = count;
    item.foodLink = foodLink;
    return item;
}

} // namespace

MenuDates::Date MenuFixture::Day(int year, int month, int day) {
    // `std::chrono::month` and `std::chrono::day` take unsigned values, hence the casts.
    return MenuDates::Date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                           std::chrono::day(static_cast<unsigned>(day))};
}

MenuFixture::MenuFixture() : book(std::make_unique<CRecipeBook>(7)) {
    book->SetTitle("Weeknights");
    chili = &AddRecipe(*book, "Chili (spicy)", 4);
    AddLine(*chili, "1", "lb", "ground beef");
    AddLine(*chili, "2", "C", "kidney beans");
    AddLine(*chili, "4", "oz", "cheddar -- grated", kCheddar);
    pancakes = &AddRecipe(*book, "Pancakes", 2);
    AddLine(*pancakes, "1", "C", "flour");
    AddLine(*pancakes, "1", "c", "Milk");
    AddLine(*pancakes, "", "", "");
    salad = &AddRecipe(*book, "Green Salad", 2);
    AddLine(*salad, "1", "", "lettuce");
    AddLine(*salad, "1/2", "C", "milk");

    // No rule is set on this menu. The MenuDay tests find it on every day they ask about,
    // including 9 March 2006.
    auto daily = std::make_unique<CSBMenu>();
    daily->SetId(1);
    daily->SetMeal("Breakfast");
    daily->SetMeal("Lunch");
    daily->AddRecipe("Breakfast", *pancakes);
    daily->AddItem("Lunch", Simple("Cheddar (oz)", 2, kCheddar));
    menus.push_back(std::move(daily));

    auto mondays = std::make_unique<CSBMenu>();
    mondays->SetId(2);
    // The MenuDay tests find this menu on the Mondays of each month.
    mondays->SetRule(CMenuRule(0, 2, 0, 0));
    mondays->SetMeal("Dinner");
    mondays->AddRecipe("Dinner", *chili);
    mondays->AddItem("Dinner", Simple("Apple (medium)", 3));
    // The chili is the first item of Dinner. Its count is set to 2 after adding, and that count
    // shows as "Chili (2)".
    mondays->FindMeal("Dinner")->Items().front().count = 2;
    menus.push_back(std::move(mondays));

    auto ninth = std::make_unique<CSBMenu>();
    ninth->SetId(3);
    // The MenuDay tests find this menu on 9 March 2005 and on no day in 2006.
    ninth->SetRule(CMenuRule(9, 0, 3, 2005));
    ninth->SetMeal("Lunch");
    ninth->AddRecipe("Lunch", *salad);
    // Markup-like text is stored as is. The menu tests expect it back unchanged in item texts and
    // tree labels.
    ninth->AddItem("Lunch", Simple("<script>alert-x</script> & cake", 1));
    // A recipe named with the book "Closed Book" and no linked recipe. The tree shows it as an
    // unlinked recipe that carries this menu.
    ninth->AddItemText("Lunch", "Lost Soup", "Closed Book");
    menus.push_back(std::move(ninth));
}
