// The display view's link language: reading a link into its target, and the status-bar tip for an address.
#include "core/display/PageLink.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

namespace {

using Kind = PageLinkTarget::Kind;
using EditKind = PageLinkTarget::EditKind;
using EditRequest = PageLinkTarget::EditRequest;
using ObjectReference = PageLinkTarget::ObjectReference;
using ObjectTag = PageLinkTarget::ObjectTag;

enum class Operands { None, Object, Note, Edit };

struct Family {
    std::string_view tag;
    Kind kind;
    Operands operands;
};

// The page reports a link with its base in front ("file:///…/#VIEW#…"), so a
// tag may stand anywhere in the address. The families are tried in this
// order: an address holding two tags belongs to the family listed first.
constexpr std::array<Family, 16> kFamilies = {{
    {"#VIEW#", Kind::ViewObject, Operands::Object},
    {"#MOD", Kind::Properties, Operands::Object},
    {"#FAV", Kind::AddFavourite, Operands::Object},
    {"#ASL", Kind::AddToShoppingList, Operands::Object},
    {"#LNK", Kind::LinkToNutrients, Operands::Object},
    {"#MKT", Kind::CheckInventory, Operands::Object},
    {"#AMN", Kind::AddToMenu, Operands::Object},
    {"#FILE_OPEN", Kind::OpenBook, Operands::None},
    {"#CREATE", Kind::NewBook, Operands::None},
    {"#SEARCH", Kind::SearchWeb, Operands::None},
    {"#NUTRIENTS", Kind::NutrientDatabase, Operands::None},
    {"#ERR", Kind::ErrorNote, Operands::Note},
    {"#SWAP_", Kind::SwapServing, Operands::None},
    {"#modify_", Kind::EditInPlace, Operands::Edit},
    {"#WebDownloadR", Kind::RecipeDownload, Operands::None},
    {"#WebDR", Kind::RecipeDownload, Operands::None},
}};

constexpr std::array<const char*, 5> kErrorNotes = {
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

// No window is more than 2^24 - 1 pixels a side, so a larger number is no
// measurement of the page's; refusing it keeps the editor's sizing far from
// overflowing an int.
constexpr long long kMaxPixels = (1 << 24) - 1;

bool Contains(std::string_view text, std::string_view key) {
    return text.find(key) != std::string_view::npos;
}

// The ids of object references are at most eight hexadecimal digits.
std::optional<std::uint32_t> ReadHex(std::string_view text) {
    const std::string_view digits = text.substr(0, 8);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end == digits.data()) {
        return std::nullopt;
    }
    return value;
}

// Takes a decimal number off the front of the text the way the C library
// reads one: after blanks, with an optional sign. None when no digit follows.
// A number too long for any integer reads as the largest one, which no page
// measures and no recipe reaches.
std::optional<long long> TakeNumber(std::string_view& text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) {
        text.remove_prefix(1);
    }
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text.front())) == 0) {
        return std::nullopt;
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        value = std::numeric_limits<long long>::max();
    }
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return negative ? -value : value;
}

std::optional<ObjectReference> ReadObject(std::string_view operands) {
    if (operands.size() < 3) {
        return std::nullopt;
    }
    const std::string_view tag = operands.substr(0, 3);
    const std::string_view rest = operands.substr(3);
    const auto book = ReadHex(rest);
    if (!book) {
        return std::nullopt;
    }
    if (tag == "Bok") {
        return ObjectReference{ObjectTag::Book, *book, 0};
    }
    const std::size_t underscore = rest.find('_');
    const auto id = underscore == std::string_view::npos ? std::nullopt : ReadHex(rest.substr(underscore + 1));
    if (!id) {
        return std::nullopt;
    }
    // The pages write "Rec" for a recipe, but any tag other than a book's or
    // a chapter's is looked up as a recipe.
    return ObjectReference{tag == "Chp" ? ObjectTag::Chapter : ObjectTag::Recipe, *book, *id};
}

std::string ReadNote(std::string_view operands) {
    if (operands.empty() || operands.front() < '1' || operands.front() > '5') {
        return {};
    }
    return kErrorNotes[static_cast<std::size_t>(operands.front() - '1')];
}

// The skeleton's script sends "(left,top,width,height)"; whatever follows the
// fourth number does not matter.
std::optional<std::array<int, 4>> ReadRectangle(std::string_view text) {
    std::array<int, 4> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) {
            if (!text.starts_with(',')) {
                return std::nullopt;
            }
            text.remove_prefix(1);
        }
        const auto number = TakeNumber(text);
        if (!number || *number < -kMaxPixels || *number > kMaxPixels) {
            return std::nullopt;
        }
        numbers[i] = static_cast<int>(*number);
    }
    return numbers;
}

// A missing line number reads as the first line, as the C library's atoi
// would read it; a negative one names no line.
std::optional<std::size_t> ReadLine(std::string_view text) {
    const long long line = TakeNumber(text).value_or(0);
    if (line < 0) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(line);
}

void SizeEditor(EditRequest& edit) {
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

// The element's name and its rectangle are looked for from the start of the
// address, its base included.
std::optional<EditRequest> ReadEdit(std::string_view url) {
    const std::size_t open = url.find('(');
    if (open == std::string_view::npos) {
        return std::nullopt;
    }
    const auto rectangle = ReadRectangle(url.substr(open + 1));
    if (!rectangle) {
        return std::nullopt;
    }
    const auto [left, top, width, height] = *rectangle;
    EditRequest edit;
    edit.left = left;
    edit.top = top;
    edit.width = width + 54;
    edit.height = height;
    if (const std::size_t line = url.find("SBIng"); line != std::string_view::npos) {
        edit.kind = EditKind::Ingredient;
        edit.ingredient = ReadLine(url.substr(line + 5));
    } else if (Contains(url, "SBInfo")) {
        edit.kind = EditKind::Introduction;
    }
    SizeEditor(edit);
    return edit;
}

PageLinkTarget ReadTarget(const Family& family, std::string_view url, std::size_t operandsAt) {
    PageLinkTarget target;
    target.kind = family.kind;
    switch (family.operands) {
    case Operands::None:
        break;
    case Operands::Object:
        target.object = ReadObject(url.substr(operandsAt));
        break;
    case Operands::Note:
        target.note = ReadNote(url.substr(operandsAt));
        break;
    case Operands::Edit:
        target.edit = ReadEdit(url);
        break;
    }
    return target;
}

} // namespace

PageLinkTarget PageLink::Parse(const std::string& url) {
    for (const Family& family : kFamilies) {
        if (const std::size_t at = url.find(family.tag); at != std::string::npos) {
            return ReadTarget(family, url, at + family.tag.size());
        }
    }
    return {};
}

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
    for (const auto& [key, tip] : tips) {
        if (Contains(proposed, key)) {
            return tip != nullptr ? tip : DownloadTip(targetBook, targetChapter);
        }
    }
    return proposed;
}
