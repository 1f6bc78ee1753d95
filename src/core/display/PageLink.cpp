/*
 * Reads the links that the display pages and the skeleton's script produce, using only the strings
 * and book list each static function is given. FindReference finds a tag in an address, and
 * FindObject resolves the three-letter kind and hex ids after it against the open books. ParseEdit
 * reads the rectangle that editItem reports, and SizeEditor fits the editor to the kind of text.
 * ErrorText and StatusTip turn addresses into error notes and status-bar text.
 */
#include "core/display/PageLink.h"

#include "core/model/CRecipeBook.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace {

// Reads at most 8 hex digits from position from, so the value fits 32 bits, and stops at the first
// other character. It gives nothing when no digit is there, including when from is at or past the
// end. From "0000000a_00000003" at 0 it reads 0x0a and stops at the underscore.
std::optional<std::uint32_t> ReadHex(const std::string& text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && end - from < 8 && std::isxdigit(static_cast<unsigned char>(text[end])) != 0) {
        ++end;
    }
    if (end == from) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(std::stoul(text.substr(from, end - from), nullptr, 16));
}

bool Contains(const std::string& text, const char* key) {
    return text.find(key) != std::string::npos;
}

} // namespace

// Only the first occurrence of the tag counts, and the three characters after it are the kind:
// "#VIEW#Rec0000000a_00000003" gives kind "Rec" and rest "0000000a_00000003". A tag with too few
// characters after it still counts as found, with no object.
PageLink::Reference PageLink::FindReference(const std::string& url, const std::string& tag,
                                            const WorkspaceBooks::List& books) {
    const std::size_t at = url.find(tag);
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t kindAt = at + tag.size();
    if (kindAt + 3 > url.size()) {
        return {true, nullptr};
    }
    return {true, FindObject(url.substr(kindAt, 3), url.substr(kindAt + 3), books)};
}

// The book id leads rest and must match an open book's Id(). "Bok" stops there. Any other kind
// needs a hex id after the first underscore, which is looked up as a chapter for "Chp" and as a
// recipe otherwise.
CRecipeObj* PageLink::FindObject(const std::string& kind, const std::string& rest, const WorkspaceBooks::List& books) {
    const auto bookId = ReadHex(rest, 0);
    if (!bookId) {
        return nullptr;
    }
    const auto book = std::find_if(books.begin(), books.end(), [&](const auto& b) { return b->Id() == *bookId; });
    if (book == books.end()) {
        return nullptr;
    }
    if (kind == "Bok") {
        return book->get();
    }
    const std::size_t underscore = rest.find('_');
    const auto id = underscore == std::string::npos ? std::nullopt : ReadHex(rest, underscore + 1);
    if (!id) {
        return nullptr;
    }
    if (kind == "Chp") {
        return (*book)->FindChapter(*id);
    }
    return (*book)->FindRecipe(*id);
}

// The rectangle is the first four comma-separated integers after the first '(', as editItem writes
// "modify_<code>(left,top,width,height)"; fewer than four give nothing. For
// "modify_SBIng3(10,20,100,18)" the result is ingredient 3 with width 100 + 54 = 154, and
// SizeEditor then raises the height to 24 and the width to 200.
std::optional<PageLink::EditRequest> PageLink::ParseEdit(const std::string& url) {
    const std::size_t open = url.find('(');
    if (open == std::string::npos) {
        return std::nullopt;
    }
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    if (std::sscanf(url.c_str() + open + 1, "%d,%d,%d,%d", &x, &y, &w, &h) != 4) {
        return std::nullopt;
    }
    EditRequest edit;
    edit.left = x;
    edit.top = y;
    edit.width = w + 54;
    edit.height = h;
    if (const std::size_t ing = url.find("SBIng"); ing != std::string::npos) {
        edit.kind = EditKind::Ingredient;
        // atoi reads the digits right after the five letters of "SBIng"; with no digits there it
        // gives 0.
        edit.ingredient = std::atoi(url.c_str() + ing + 5);
    } else if (Contains(url, "SBInfo")) {
        edit.kind = EditKind::Introduction;
    }
    SizeEditor(edit);
    return edit;
}

// The 200-pixel minimum width comes last, so it also bounds the introduction's narrowing: an
// introduction at width 154 shrinks to 129, then ends at 200 wide and at least 80 high.
void PageLink::SizeEditor(EditRequest& edit) {
    if (edit.kind == EditKind::Introduction) {
        edit.width -= 25;
        edit.height = std::max(edit.height, 80);
    } else {
        edit.height = std::max(edit.height, 24);
    }
    if (edit.kind == EditKind::Title) {
        edit.width += 30;
    }
    edit.width = std::max(edit.width, 200);
}

std::string PageLink::ErrorText(const std::string& url) {
    static const std::array<const char*, 5> texts = {
        "A nutrient was not loaded. An equation likely refers to a nutrient that is not loaded from the database. "
        "Use the Options dialog to load the missing nutrient.",
        "A food item was not found. This is likely caused by an ingredient that is not linked to the database. Open "
        "the properties of the recipe and link all of the ingredients. Linked ingredients are shown in blue.",
        "An equation was not found. This is likely caused by an equation that refers to another equation which "
        "cannot be found because it is either missing or there is a typo. Use the Options dialog to inspect the "
        "equations.",
        "An equation could not be evaluated. Use the Options dialog to inspect the equations for correct syntax.",
        "A unit could not be matched. The unit of an ingredient could not be matched to the available units of the "
        "linked food item in the database. The default portion size of 100 grams will be used. Please enter units "
        "that match the units of the food item in the database.",
    };
    // The character right after "#ERR" picks the note: "1" to "5" index the texts from 0, so
    // "#ERR3" gives the missing-equation note. Nothing after the tag, or any other character,
    // gives empty text.
    const std::size_t at = url.find("#ERR");
    if (at == std::string::npos || at + 4 >= url.size()) {
        return {};
    }
    const char which = url[at + 4];
    if (which < '1' || which > '5') {
        return {};
    }
    return texts[static_cast<std::size_t>(which - '1')];
}

// With no target book the tip ends "in a new recipe book", without a final period. Otherwise it
// ends "in 'Book | Chapter'.", with the chapter part only when a chapter is named.
std::string PageLink::DownloadTip(const std::string& targetBook, const std::string& targetChapter) {
    std::string tip = "Save this recipe on your computer";
    if (targetBook.empty()) {
        return tip + " in a new recipe book";
    }
    tip += " in '" + targetBook;
    if (!targetChapter.empty()) {
        tip += " | " + targetChapter;
    }
    return tip + "'.";
}

std::string PageLink::StatusTip(const std::string& proposed, const std::string& targetBook,
                                const std::string& targetChapter) {
    // A null tip marks the recipe downloads, whose tip names their target.
    static const std::array<std::pair<const char*, const char*>, 27> tips = {{
        {"#top", "Move to the top of the view."},
        {"#MOD", "Modify the properties of this item."},
        {"#FAV", "Add this recipe to the list of Favorites."},
        {"#ASL", "Add this recipe to the Shopping List."},
        {"#LNK", "Link the ingredients of this recipe to the USDA Nutrient Database..."},
        {"#MKT", "Find out if this recipe can be made with the items available in the inventory."},
        {"#ERR", "The calculations may be incomplete. Click for details."},
        {"#AMN", "Add this recipe to a Menu."},
        {"#SWAP_SERVING", "Click to display the nutrients on a per-serving basis."},
        {"#SWAP_RECIPE", "Click to display the nutrients for the entire recipe."},
        {"#Rec", "View this recipe."},
        {"#Chp", "View this chapter."},
        {"#Bok", "View this recipe book."},
        {"#Cat", "View this category of recipe books."},
        {"its:", "Show this help topic."},
        {"#FILE_OPEN", "Open a recipe book from your computer."},
        {"#CREATE", "Create a new recipe book and add recipes to it."},
        {"#SEARCH", "Search Savorbridge on the Web for recipes."},
        {"#NUTRIENTS", "Browse the USDA Nutrient Database."},
        {"#VIEW#", "Return to the Home page."},
        {"#NONE", ""},
        {"GO_BACK_", ""},
        {"GO_HOME", ""},
        {"javascript", ""},
        {"#WebDownloadR", nullptr},
        {"#WebDR", nullptr},
        {".rcp", "Save this book and all of its recipes to your computer"},
    }};
    // The first key found anywhere in the address wins, so the order matters:
    // "#VIEW#Rec0000000a_00000003" contains "#Rec" and gets "View this recipe." before "#VIEW#" is
    // tried. Empty tips blank the status bar, null tips ask DownloadTip, and an address matching
    // no key is shown as it stands.
    for (const auto& [key, tip] : tips) {
        if (Contains(proposed, key)) {
            return tip != nullptr ? tip : DownloadTip(targetBook, targetChapter);
        }
    }
    return proposed;
}
