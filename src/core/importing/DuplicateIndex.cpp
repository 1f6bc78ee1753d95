// Finds the recipe of a book that an imported recipe duplicates, by a hash of its title and content.
#include "core/importing/DuplicateIndex.h"

#include "core/model/CIngredient.h"
#include "core/model/CRecipeBook.h"

#include <functional>

namespace {

std::size_t HashOf(const std::string& content) {
    return std::hash<std::string>{}(content);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

DuplicateIndex::DuplicateIndex(const CRecipeBook& book) {
    for (const auto& recipe : book.Recipes()) {
        Add(*recipe);
    }
    for (const auto& chapter : book.Chapters()) {
        for (const auto& recipe : chapter->Recipes()) {
            Add(*recipe);
        }
    }
}

DuplicateIndex::Match DuplicateIndex::Find(const CRecipe& incoming) const {
    const auto found = m_byTitle.find(TitleKey(incoming));
    if (found == m_byTitle.end()) {
        return {};
    }
    const std::string content = Content(incoming);
    const std::size_t hash = HashOf(content);
    for (const Entry& entry : found->second) {
        // Equal hashes are checked against the text: a collision must not drop a recipe.
        if (entry.contentHash == hash && Content(*entry.recipe) == content) {
            return {entry.recipe, true};
        }
    }
    return {found->second.front().recipe, false};
}

void DuplicateIndex::Add(CRecipe& recipe) {
    m_byTitle[TitleKey(recipe)].push_back({&recipe, HashOf(Content(recipe))});
}

std::string DuplicateIndex::TitleKey(const CRecipe& recipe) {
    const std::string& title = recipe.Title();
    std::size_t first = 0;
    std::size_t end = title.size();
    while (first < end && IsBlank(title[first])) {
        ++first;
    }
    while (end > first && IsBlank(title[end - 1])) {
        --end;
    }
    std::string key = title.substr(first, end - first);
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return key;
}

// Fields are set apart by a byte no text holds, so that moving words from
// one field to the next makes a different content.
std::string DuplicateIndex::Content(const CRecipe& recipe) {
    std::string content;
    for (const auto& line : recipe.Ingredients()) {
        content += line.Amount();
        content += '\x1f';
        content += line.Unit();
        content += '\x1f';
        content += line.Description();
        content += '\x1e';
    }
    content += recipe.Text();
    return content;
}
