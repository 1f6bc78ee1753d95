// The required ingredient names of a set of recipes, each distinct name kept once, for What Can I Make?.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class CRecipe;
class HaveList;

// The names each recipe needs on hand, as HaveList::RequiredName gives them.
// A hundred thousand recipes share a few thousand names, so a have-list is
// tested once per distinct name instead of once per ingredient line.
class RequiredIngredients {
public:
    explicit RequiredIngredients(const std::vector<CRecipe*>& recipes);

    // The recipes, in the order given, that the have-list can make.
    std::vector<CRecipe*> Makeable(const HaveList& have) const;

private:
    static constexpr std::int64_t kNotNeeded = -1;

    // The id of an upper-case required name, new or met before; kNotNeeded for none.
    std::int64_t IdOf(std::string name, std::unordered_map<std::string, std::uint32_t>& ids);

    std::vector<CRecipe*> m_recipes;
    std::vector<std::string> m_names;
    // Recipe i needs the names m_needs[m_firstNeed[i]] up to m_firstNeed[i + 1].
    std::vector<std::uint32_t> m_needs;
    std::vector<std::size_t> m_firstNeed;
};
