// The "Linked to: " sentence of an ingredient: the food's description cut to fit, and the unit's match.
#include "core/nutrition/LinkState.h"

#include "core/model/CIngredient.h"
#include "core/nutrition/Database.h"

namespace Nutrient {

namespace {

constexpr const char* kNotLinked = "The current ingredient is not linked to a nutrient item.";
constexpr const char* kUnitFound = "  Unit found.";
constexpr const char* kUnitNotFound = "  Unit NOT found.";

} // namespace

LinkState LinkState::Of(const Database& database, const CIngredient* ingredient) {
    LinkState state;
    state.item = ingredient == nullptr || ingredient->Link() == 0 ? nullptr : database.FindItem(ingredient->Link());
    if (state.item == nullptr) {
        state.text = kNotLinked;
        return state;
    }
    state.text = "Linked to: '" + state.item->Name() + "'.";
    if (state.text.size() > kLongestText) {
        // Never in the middle of a character a description in UTF-8 holds.
        std::size_t cut = kLongestText;
        while (cut > 0 && (static_cast<unsigned char>(state.text[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        state.text = state.text.substr(0, cut) + "...'";
    }
    double grams = 0;
    state.portionEntry = database.MatchPortion(*state.item, ingredient->Unit(), grams);
    state.text += state.portionEntry < 0 ? kUnitNotFound : kUnitFound;
    return state;
}

} // namespace Nutrient
