// Finding schema.org Recipe data in a page's JSON-LD blocks or microdata and mapping its values to a recipe.
#include "core/webpage/StructuredRecipeReader.h"

#include "core/model/CIngredient.h"
#include "core/model/CRecipe.h"
#include "core/quantities/IngredientText.h"
#include "core/webpage/HtmlPlainText.h"
#include "core/webpage/IsoDuration.h"
#include "core/webpage/JsonValue.h"
#include "core/webpage/MicrodataRecipes.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace {

// Compared with lower-cased tag text, so any case of the type in the page matches.
constexpr std::string_view kJsonLdType = "application/ld+json";
// Instructions nest sections in sections at most a few deep in practice.
constexpr int kDeepestInstructions = 8;

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string NumberText(double number) {
    if (!std::isfinite(number)) {
        return {};
    }
    if (number == std::floor(number) && std::fabs(number) < 1e15) {
        return std::to_string(static_cast<long long>(number));
    }
    return std::to_string(number);
}

// The plain text of a value, whatever its type: a list gives its items
// joined, an object its name or text.
std::string Text(const JsonValue& value, int depth = 0) {
    // Strings become plain text and numbers go through NumberText. Lists are joined with ", " and
    // objects give the first non-empty of name, text and @value: ["Dinner", 2] gives "Dinner, 2".
    // Beyond depth 2, lists and objects give "", as do true, false and null in the end.
    if (const auto* text = value.String()) {
        return HtmlPlainText::From(*text);
    }
    if (const auto* number = value.Number()) {
        return NumberText(*number);
    }
    if (depth > 2) {
        return {};
    }
    if (const auto* items = value.Items()) {
        std::string joined;
        for (const auto& item : *items) {
            const std::string text = Text(item, depth + 1);
            if (!text.empty()) {
                joined += joined.empty() ? "" : ", ";
                joined += text;
            }
        }
        return joined;
    }
    for (const char* name : {"name", "text", "@value"}) {
        if (std::string text = Text(value[name], depth + 1); !text.empty()) {
            return text;
        }
    }
    return {};
}

// Appends to lines without clearing it and drops empty lines: "a\n\nb" adds "a" and "b". A '\r'
// before a '\n' stays in the line.
void SplitLines(const std::string& text, std::vector<std::string>& lines) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end;
        if (end > start) {
            lines.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
}

// The lines of a value that may be one text of several lines or a list.
std::vector<std::string> Lines(const JsonValue& value) {
    // Each list item contributes its own lines; an item that is itself a list arrives as one line
    // joined by ", ".
    std::vector<std::string> lines;
    if (const auto* items = value.Items()) {
        for (const auto& item : *items) {
            SplitLines(Text(item), lines);
        }
        return lines;
    }
    SplitLines(Text(value), lines);
    return lines;
}

bool HasType(const JsonValue& value, std::string_view type) {
    const auto matches = [type](const JsonValue& name) {
        const auto* text = name.String();
        if (text == nullptr) {
            return false;
        }
        const std::string_view typeName(*text);
        const auto slash = typeName.find_last_of("/:");
        return (slash == std::string_view::npos ? typeName : typeName.substr(slash + 1)) == type;
    };
    const JsonValue& types = value["@type"];
    if (const auto* items = types.Items()) {
        return std::any_of(items->begin(), items->end(), matches);
    }
    return matches(types);
}

// Steps as paragraphs; a section's name is a paragraph of its own before its steps.
void AddInstructions(const JsonValue& value, std::vector<std::string>& paragraphs, int depth) {
    // Each list, section and step level adds one to depth. Example:
    // [{"name":"Dough","itemListElement":[{"text":"Mix."}]}] gives "Dough" then "Mix.". The list
    // is depth 0, the section 1, its steps list 2 and the step 3.
    if (depth > kDeepestInstructions) {
        return;
    }
    if (const auto* items = value.Items()) {
        for (const auto& item : *items) {
            AddInstructions(item, paragraphs, depth + 1);
        }
        return;
    }
    if (value.Members() == nullptr) {
        SplitLines(Text(value), paragraphs);
        return;
    }
    const JsonValue& steps = value["itemListElement"];
    if (!steps.IsNull()) {
        SplitLines(Text(value["name"]), paragraphs);
        AddInstructions(steps, paragraphs, depth + 1);
        return;
    }
    // A step's text is preferred, and its name is used only when the text is empty.
    const std::string text = Text(value["text"]);
    SplitLines(text.empty() ? Text(value["name"]) : text, paragraphs);
}

// The separator goes only between parts once the result is non-empty, so leading empty parts add
// none.
std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string joined;
    for (const auto& part : parts) {
        if (!joined.empty()) {
            joined += separator;
        }
        joined += part;
    }
    return joined;
}

// "4", 4, "4 servings", ["4", "4 servings"]: the first whole number found.
int Servings(const JsonValue& value) {
    std::vector<std::string> texts;
    if (const auto* items = value.Items()) {
        for (const auto& item : *items) {
            texts.push_back(Text(item));
        }
    } else {
        texts.push_back(Text(value));
    }
    for (const auto& text : texts) {
        // from_chars reads the run of digits from the first digit: "serves 2-3" gives 2 and "-4"
        // gives 4. Values that overflow int, are 0 or exceed kMostServings are passed over for the
        // next text. No text with a fitting number gives 0.
        const auto digit = std::find_if(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
        int number = 0;
        const char* first = text.data() + (digit - text.begin());
        const auto [end, error] = std::from_chars(first, text.data() + text.size(), number);
        if (digit != text.end() && error == std::errc() && number > 0 && number <= CRecipe::kMostServings) {
            return number;
        }
    }
    return 0;
}

// The total time, or preparation and cooking time added; a time written in
// words rather than as a duration is kept as written.
std::string PreparationTime(const JsonValue& data) {
    // totalTime wins when it reads as a duration. Otherwise prepTime and cookTime are added, a
    // missing one counting as 0: 15 and 30 minutes give the text for 45. If neither reads,
    // totalTime's own text is returned, which may be empty.
    if (const auto total = IsoDuration::Minutes(Text(data["totalTime"]))) {
        return IsoDuration::Text(*total);
    }
    const auto prep = IsoDuration::Minutes(Text(data["prepTime"]));
    const auto cook = IsoDuration::Minutes(Text(data["cookTime"]));
    if (prep || cook) {
        return IsoDuration::Text(prep.value_or(0) + cook.value_or(0));
    }
    return Text(data["totalTime"]);
}

// Categories, cuisines and keywords, each once, in that order.
std::string Keywords(const JsonValue& data) {
    std::vector<std::string> words;
    for (const char* name : {"recipeCategory", "recipeCuisine", "keywords"}) {
        std::vector<std::string> lines = Lines(data[name]);
        for (const auto& line : lines) {
            std::size_t start = 0;
            // The bound uses <= so that a line's last word, after its final comma, is read too; an
            // empty word from a trailing comma is skipped.
            while (start <= line.size()) {
                std::size_t end = line.find(',', start);
                end = end == std::string::npos ? line.size() : end;
                std::string word = HtmlPlainText::From(line.substr(start, end - start));
                const std::string lower = Lower(word);
                // Duplicates are found case-insensitively and the first spelling is kept. Category
                // "Dessert" plus keywords "dessert, cake" gives "Dessert; cake".
                if (!word.empty() && std::none_of(words.begin(), words.end(), [&lower](const std::string& known) {
                        return Lower(known) == lower;
                    })) {
                    words.push_back(std::move(word));
                }
                start = end + 1;
            }
        }
    }
    return Joined(words, "; ");
}

// Only character references are decoded here, not tags. A list gives its first item and an object
// its url, else its contentUrl. Lists and objects past depth 2 give "".
std::string ImageAddress(const JsonValue& value, int depth = 0) {
    if (const auto* text = value.String()) {
        return HtmlPlainText::DecodeReferences(*text);
    }
    if (depth > 2) {
        return {};
    }
    if (const auto* items = value.Items()) {
        return items->empty() ? std::string() : ImageAddress(items->front(), depth + 1);
    }
    const std::string url = ImageAddress(value["url"], depth + 1);
    return url.empty() ? ImageAddress(value["contentUrl"], depth + 1) : url;
}

// Everything inside a tag's angle brackets may be in any case and order.
std::size_t FindJsonLdScript(std::string_view lowerHtml, std::size_t from) {
    // lowerHtml must be lower-cased. Script tags whose attributes lack the JSON-LD type are
    // skipped. The result is the position just after the matching tag's '>', or npos when a script
    // tag has no '>'.
    for (std::size_t at = lowerHtml.find("<script", from); at != std::string_view::npos;
         at = lowerHtml.find("<script", at + 1)) {
        const std::size_t close = lowerHtml.find('>', at);
        if (close == std::string_view::npos) {
            return std::string_view::npos;
        }
        if (lowerHtml.substr(at, close - at).find(kJsonLdType) != std::string_view::npos) {
            return close + 1;
        }
    }
    return std::string_view::npos;
}

// A block some pages wrap in an HTML comment or CDATA section.
std::string_view Unwrapped(std::string_view block) {
    // Each wrapper is tried in turn on what is left, so a CDATA section inside a comment is also
    // removed. The content ends at the last closing marker; without one, the rest of the block is
    // kept.
    for (const auto& [open, close] : {std::pair<std::string_view, std::string_view>{"<!--", "-->"},
                                      std::pair<std::string_view, std::string_view>{"<![CDATA[", "]]>"}}) {
        const std::size_t first = block.find_first_not_of(" \t\r\n");
        if (first != std::string_view::npos && block.substr(first).starts_with(open)) {
            block.remove_prefix(first + open.size());
            if (const std::size_t end = block.rfind(close); end != std::string_view::npos) {
                block = block.substr(0, end);
            }
        }
    }
    return block;
}

} // namespace

std::vector<StructuredRecipeReader::PageRecipe>
StructuredRecipeReader::Read(std::string_view html, std::string_view pageAddress, const UnitTables& units) {
    // Microdata is read only when no JSON-LD block holds a recipe. found points into blocks and
    // microdata, so neither may change until every MakeRecipe call is done.
    std::vector<JsonValue> blocks = JsonLdBlocks(html);
    std::vector<const JsonValue*> found;
    for (const auto& block : blocks) {
        CollectRecipes(block, found);
    }
    std::vector<JsonValue> microdata;
    if (found.empty()) {
        microdata = MicrodataRecipes::Find(html);
        for (const auto& recipe : microdata) {
            found.push_back(&recipe);
        }
    }
    std::vector<PageRecipe> recipes;
    for (const JsonValue* data : found) {
        recipes.push_back(MakeRecipe(*data, pageAddress, units));
    }
    return recipes;
}

std::vector<JsonValue> StructuredRecipeReader::JsonLdBlocks(std::string_view html) {
    // The lower-cased copy has the same length, so positions found in it cut the original html,
    // and the JSON keeps its case.
    const std::string lower = Lower(html);
    std::vector<JsonValue> blocks;
    for (std::size_t start = FindJsonLdScript(lower, 0); start != std::string_view::npos;
         start = FindJsonLdScript(lower, start)) {
        const std::size_t end = lower.find("</script", start);
        // A script with no closing tag takes the rest of the page and ends the loop; blocks that
        // do not parse are skipped.
        const std::string_view block = html.substr(start, end == std::string::npos ? html.size() - start : end - start);
        if (auto value = JsonValue::Parse(Unwrapped(block))) {
            blocks.push_back(std::move(*value));
        }
        if (end == std::string::npos) {
            break;
        }
    }
    return blocks;
}

// A recipe found is not searched for more recipes inside it.
void StructuredRecipeReader::CollectRecipes(const JsonValue& value, std::vector<const JsonValue*>& recipes) {
    // Lists and object members are walked in order, which reaches recipes inside "@graph",
    // "mainEntity" or any other member; the pointers point into value.
    if (const auto* items = value.Items()) {
        for (const auto& item : *items) {
            CollectRecipes(item, recipes);
        }
        return;
    }
    const auto* members = value.Members();
    if (members == nullptr) {
        return;
    }
    if (IsRecipe(value)) {
        recipes.push_back(&value);
        return;
    }
    for (const auto& member : *members) {
        CollectRecipes(member.second, recipes);
    }
}

bool StructuredRecipeReader::IsRecipe(const JsonValue& value) {
    return HasType(value, "Recipe");
}

StructuredRecipeReader::PageRecipe
StructuredRecipeReader::MakeRecipe(const JsonValue& data, std::string_view pageAddress, const UnitTables& units) {
    PageRecipe page{std::make_unique<CRecipe>(), ImageAddress(data["image"])};
    CRecipe& recipe = *page.recipe;
    recipe.SetTitle(Text(data["name"]));
    // "ingredients" is used only when "recipeIngredient" is absent.
    const JsonValue& ingredients = data["recipeIngredient"].IsNull() ? data["ingredients"] : data["recipeIngredient"];
    std::vector<IngredientParts> parts;
    // All ingredient lines are joined with '\n' and split into amount, unit and description by the
    // program's own ingredient rules, each part becoming one ingredient.
    ParseIngredientText(Joined(Lines(ingredients), "\n"), units, parts);
    for (auto& line : parts) {
        recipe.AppendIngredient(IngredientView(line.amount, line.unit, line.description));
    }
    std::vector<std::string> paragraphs;
    AddInstructions(data["recipeInstructions"], paragraphs, 0);
    recipe.SetText(Joined(paragraphs, "\r\n"));
    recipe.SetServings(Servings(data["recipeYield"]));
    recipe.SetPrepTime(PreparationTime(data));
    recipe.SetKeywords(Keywords(data));
    std::vector<std::string> comments;
    // The comments are the description's lines, followed by the page address when one is given.
    SplitLines(Text(data["description"]), comments);
    if (!pageAddress.empty()) {
        comments.emplace_back(pageAddress);
    }
    recipe.SetComments(Joined(comments, "\r\n"));
    return page;
}
