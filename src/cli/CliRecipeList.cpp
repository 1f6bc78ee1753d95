// savorbridge-cli: reading the books named on the command line and printing found recipes.
#include "cli/CliRecipeList.h"

#include "cli/CliBook.h"
#include "core/model/CRecipeBook.h"

#include <algorithm>
#include <ostream>

namespace {

bool NamesBook(const std::string& arg) {
    std::string lower = arg;
    // Case-insensitive, so BOOK.RCP also names a book.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.ends_with(".rcp");
}

} // namespace

CliRecipeList::CliRecipeList(const std::vector<std::string>& args) {
    for (const auto& arg : args) {
        if (arg == "--json") {
            m_json = true;
        } else if (NamesBook(arg)) {
            // Each book is loaded as its argument is read, so an unreadable one throws before
            // later arguments are sorted. Only the book part of the result is kept.
            m_books.push_back(CliBook::Load(arg).book);
        } else {
            m_rest.push_back(arg);
        }
    }
}

void CliRecipeList::Print(const std::vector<CRecipe*>& recipes, nlohmann::ordered_json request, const char* noneFound,
                          std::ostream& out, std::ostream& err) const {
    if (!m_json) {
        for (const CRecipe* recipe : recipes) {
            // Text form: the reference, a tab, then the title.
            out << recipe->ObjectId() << '\t' << recipe->Title() << '\n';
        }
        if (recipes.empty()) {
            // The not-found message goes to err, so out stays empty when nothing is found.
            err << noneFound << '\n';
        }
        return;
    }
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const CRecipe* recipe : recipes) {
        list.push_back(
            {{"title", recipe->Title()}, {"reference", recipe->ObjectId()}, {"book", recipe->Book()->Path().string()}});
    }
    // "count" and "recipes" are added after the caller's request fields, so they come last in the
    // output.
    request["count"] = recipes.size();
    request["recipes"] = std::move(list);
    out << request.dump(2) << '\n';
}
