// Collecting the distinct required ingredient names of recipes and testing a have-list against them.
#include "core/finding/RequiredIngredients.h"

#include "core/finding/HaveList.h"
#include "core/model/CRecipe.h"

#include <algorithm>
#include <unordered_map>

RequiredIngredients::RequiredIngredients(const std::vector<CRecipe*>& recipes) : m_recipes(recipes) {
    std::unordered_map<std::string, std::uint32_t> ids;
    m_firstNeed.reserve(recipes.size() + 1);
    for (const CRecipe* recipe : recipes) {
        m_firstNeed.push_back(m_needs.size());
        for (const auto& line : recipe->Ingredients()) {
            std::string name = HaveList::RequiredName(line->NameKey());
            if (name.empty()) {
                continue;
            }
            const auto [found, added] = ids.try_emplace(name, static_cast<std::uint32_t>(m_names.size()));
            if (added) {
                m_names.push_back(std::move(name));
            }
            m_needs.push_back(found->second);
        }
    }
    m_firstNeed.push_back(m_needs.size());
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
