// The have-list of What Can I Make? and the test whether a recipe's ingredients are all on hand.
#include "core/finding/HaveList.h"

#include "core/model/CRecipe.h"
#include "core/search/Dictionary.h"

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

} // namespace

const std::vector<std::string>& HaveList::Staples() {
    static const std::vector<std::string> staples{"SALT",         "MILK",   "WATER",    "PEPPER",      "BREAD",
                                                  "EGG",          "SUGAR",  "FLOUR",    "BAKING SODA", "BAKING POWDER",
                                                  "BLACK PEPPER", "BUTTER", "MARGARINE"};
    return staples;
}

HaveList HaveList::WithStaples() {
    HaveList list;
    list.m_entries = Staples();
    return list;
}

void HaveList::Add(std::string_view name) {
    const std::size_t start = name.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) {
        return;
    }
    // Trailing blanks go too: "chicken , rice" must find a name that ends in chicken.
    const std::size_t end = name.find_last_not_of(kBlanks) + 1;
    m_entries.push_back(Tovik::Dictionary::Upper(name.substr(start, end - start)));
}

void HaveList::AddTyped(std::string_view text) {
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        Add(text.substr(start, comma - start));
        start = comma + 1;
    }
}

std::string HaveList::RequiredName(std::string_view nameKey) {
    if (nameKey.find_first_not_of(kBlanks) == std::string_view::npos) {
        return {};
    }
    std::string name = Tovik::Dictionary::Upper(nameKey);
    // A name that starts with the word is a food (optional salt), not a mark.
    if (name.find("OPTIONAL", 1) != std::string::npos) {
        return {};
    }
    return name;
}

bool HaveList::Satisfies(std::string_view upperName) const {
    for (const auto& entry : m_entries) {
        if (upperName.find(entry) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

bool HaveList::CanMake(const CRecipe& recipe) const {
    for (const auto& line : recipe.Ingredients()) {
        const std::string name = RequiredName(line.NameKey());
        if (!name.empty() && !Satisfies(name)) {
            return false;
        }
    }
    return true;
}
