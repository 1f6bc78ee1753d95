// Merging the ingredients of a menu's days into one sorted list.
#include "core/menupage/MenuShoppingList.h"

#include "core/model/CRecipe.h"
#include "core/model/TextCompare.h"
#include "core/quantities/IngredientText.h"

#include <algorithm>
#include <string_view>

void MenuShoppingList::Add(const IngredientView& line, double factor) {
    const std::string_view key = line.NameKey();
    if (key.empty()) {
        return;
    }
    // Entries of one name sit together: the first that sorts not before the
    // key starts them, and the first that sorts after it is where a new one goes.
    auto at = std::lower_bound(m_entries.begin(), m_entries.end(), key, [](const auto& entry, std::string_view k) {
        return CompareNoCase(entry->NameKey(), k) < 0;
    });
    for (; at != m_entries.end() && CompareNoCase((*at)->NameKey(), key) == 0; ++at) {
        // Combining compares names exactly; "Milk" from one recipe and "milk"
        // from another are one thing to buy, so the line is offered under the
        // entry's own spelling.
        const IngredientView spelled(line.Amount(), line.Unit(), (*at)->Description());
        if ((*at)->Combine(spelled, factor, m_rules)) {
            return;
        }
    }
    auto copy = std::make_unique<CIngredient>(line);
    // Scale reads a factor of 1 as the display's portion; the page has none.
    copy->Scale(factor, 1.0, m_rules);
    m_entries.insert(at, std::move(copy));
}

void MenuShoppingList::AddRecipe(const CRecipe& recipe, double factor) {
    for (const IngredientView line : recipe.Ingredients()) {
        Add(line, factor);
    }
}

void MenuShoppingList::AddSimpleItem(const std::string& text, int count) {
    std::vector<IngredientParts> lines;
    ParseIngredientText(text, m_units, lines);
    if (lines.empty()) {
        return;
    }
    const IngredientParts& parts = lines.front();
    const std::string amount = std::to_string(count);
    Add(IngredientView(amount, parts.unit, parts.description), 1.0);
}
