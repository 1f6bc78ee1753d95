// Collecting the distinct required ingredient names of recipes and testing a have-list against them.
#include "core/finding/RequiredIngredients.h"

#include "core/finding/HaveList.h"
#include "core/model/CRecipe.h"

#include <algorithm>
#include <unordered_map>

RequiredIngredients::RequiredIngredients(const std::vector<CRecipe*>& recipes) : m_recipes(recipes) {
    // Keyed by the name as written: most lines repeat a name met before, and
    // finding it costs less than upper-casing it again. The views point into
    // the recipes, which do not change while this is built.
    std::unordered_map<std::string_view, std::int64_t> seen;
    std::unordered_map<std::string, std::uint32_t> ids;
    m_firstNeed.reserve(recipes.size() + 1);
    for (const CRecipe* recipe : recipes) {
        m_firstNeed.push_back(m_needs.size());
        for (const auto& line : recipe->Ingredients()) {
            const std::string_view written = line.NameKey();
            auto [known, added] = seen.try_emplace(written, kNotNeeded);
            if (added) {
                known->second = IdOf(HaveList::RequiredName(written), ids);
            }
            if (known->second != kNotNeeded) {
                m_needs.push_back(static_cast<std::uint32_t>(known->second));
            }
        }
    }
    m_firstNeed.push_back(m_needs.size());
}

std::int64_t RequiredIngredients::IdOf(std::string name, std::unordered_map<std::string, std::uint32_t>& ids) {
    if (name.empty()) {
        return kNotNeeded;
    }
    const auto [found, added] = ids.try_emplace(name, static_cast<std::uint32_t>(m_names.size()));
    if (added) {
        m_names.push_back(std::move(name));
    }
    return found->second;
}

std::vector<CRecipe*> RequiredIngredients::Makeable(const HaveList& have) const {
    std::vector<char> onHand(m_names.size());
    std::transform(m_names.begin(), m_names.end(), onHand.begin(),
                   [&have](const std::string& name) { return have.Satisfies(name) ? 1 : 0; });
    std::vector<CRecipe*> makeable;
    for (std::size_t i = 0; i < m_recipes.size(); ++i) {
        const auto first = m_needs.begin() + static_cast<std::ptrdiff_t>(m_firstNeed[i]);
        const auto last = m_needs.begin() + static_cast<std::ptrdiff_t>(m_firstNeed[i + 1]);
        if (std::all_of(first, last, [&onHand](std::uint32_t name) { return onHand[name] != 0; })) {
            makeable.push_back(m_recipes[i]);
        }
    }
    return makeable;
}
