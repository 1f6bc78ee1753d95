// The foods on hand for What Can I Make?: the staples, typed or checked names, and the test of a recipe.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CRecipe;

// The upper-case names of the foods on hand. A recipe can be made when every
// required ingredient line holds one of them anywhere in its name.
class HaveList {
public:
    // What every kitchen is taken to have, always first in the list.
    static const std::vector<std::string>& Staples();
    static HaveList WithStaples();

    // One name as the user gave it; blank names add nothing.
    void Add(std::string_view name);
    // The edit box's text: names split at commas, leading blanks dropped.
    void AddTyped(std::string_view text);

    const std::vector<std::string>& Entries() const { return m_entries; }

    // The upper-cased name of a line that must be on hand; empty when the
    // line is blank or marked optional anywhere after its first character.
    static std::string RequiredName(std::string_view nameKey);
    // Whether some entry occurs inside the upper-case name.
    bool Satisfies(std::string_view upperName) const;
    bool CanMake(const CRecipe& recipe) const;

private:
    std::vector<std::string> m_entries;
};
