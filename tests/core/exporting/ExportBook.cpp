// The export tests' small book, and the link check over an exported folder.
#include "ExportBook.h"

#include "core/model/CRecipe.h"
#include "core/model/CRecipeChapter.h"
#include "core/platform/AtomicFile.h"

#include <regex>

namespace {

CRecipe& AddIngredients(CRecipe& recipe, const std::vector<std::vector<std::string>>& lines) {
    for (const auto& line : lines) {
        recipe.AppendIngredient(std::make_unique<CIngredient>(line[0], line[1], line[2]));
    }
    return recipe;
}

std::unique_ptr<CRecipe> NewRecipe(const std::string& title, const std::string& text) {
    auto recipe = std::make_unique<CRecipe>();
    recipe->SetTitle(title);
    recipe->SetText(text);
    return recipe;
}

// What follows "file#" in an address, and the file; the file is the page
// itself when the address starts with "#".
std::pair<std::string, std::string> SplitAddress(const std::string& address, const std::string& page) {
    const auto hash = address.find('#');
    std::string file = address.substr(0, hash);
    std::string anchor = hash == std::string::npos ? "" : address.substr(hash + 1);
    return {file.empty() ? page : file, anchor};
}

} // namespace

ExportBook::ExportBook(std::uint32_t id, const std::string& title) : book(std::make_unique<CRecipeBook>(id)) {
    book->SetTitle(title);
    book->SetText("Quick meals for busy evenings.");
    salad = &book->AddRecipe(NewRecipe("Green Salad", "Toss and serve."));
    AddIngredients(*salad, {{"1", "", "head of lettuce"}, {"2", "T", "olive oil"}});

    auto chapter = std::make_unique<CRecipeChapter>();
    chapter->SetTitle("Pasta");
    chapter->SetText("Noodles of every shape.");
    pasta = &book->AddChapter(std::move(chapter));
    tomatoPasta = &pasta->AddRecipe(NewRecipe("Tomato Pasta", "Boil the pasta.\r\nAdd the sauce and stir."));
    AddIngredients(*tomatoPasta, {{"8", "oz", "spaghetti"}, {"1-1/2", "C", "tomato sauce"}, {"", "", "salt"}});
    tomatoPasta->SetServings(2);
    tomatoPasta->SetPrepTime("20 min");
    garlicBread = &pasta->AddRecipe(NewRecipe("Garlic Bread", "Bake until golden."));
    AddIngredients(*garlicBread, {{"1", "", "baguette"}});
}

std::set<std::string> FilesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

std::vector<std::string> BrokenLinks(const std::filesystem::path& folder) {
    static const std::regex address(R"re((?:href|src)="([^"]*)")re", std::regex::icase);
    std::vector<std::string> broken;
    for (const std::string& page : FilesIn(folder)) {
        if (std::filesystem::path(page).extension() != ".html") {
            continue;
        }
        const std::string html = AtomicFile::Read(folder / page);
        for (std::sregex_iterator it(html.begin(), html.end(), address), end; it != end; ++it) {
            const std::string link = (*it)[1];
            const auto [file, anchor] = SplitAddress(link, page);
            const bool inFolder = file.find('/') == std::string::npos && file.find(':') == std::string::npos;
            const bool exists = inFolder && std::filesystem::is_regular_file(folder / file);
            const bool anchored =
                anchor.empty() ||
                (exists && AtomicFile::Read(folder / file).find("<a name=\"" + anchor + "\">") != std::string::npos);
            if (!exists || !anchored) {
                broken.push_back(page + ": " + link);
            }
        }
    }
    return broken;
}
