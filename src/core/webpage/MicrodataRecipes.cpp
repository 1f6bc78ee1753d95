// Walking the tags of a page from each Recipe item and collecting its itemprop values.
#include "core/webpage/MicrodataRecipes.h"

#include "core/webpage/HtmlPlainText.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

namespace {

// Properties that a recipe may hold many of: gathered into a list.
bool IsList(std::string_view name) {
    // Names for which Add gathers every value into an array in page order; for any other name only
    // the first non-empty value is kept.
    return name == "recipeIngredient" || name == "ingredients" || name == "recipeInstructions" ||
           name == "recipeCategory" || name == "recipeCuisine" || name == "keywords" || name == "image";
}

// Converts through unsigned char so that bytes above 127 never reach std::tolower as negative
// values; the length is unchanged, so positions in the result also index the input.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// One start tag: its name and attributes, read from between "<" and ">".
class Tag {
public:
    // The name is the leading run of letters and digits, lower-cased: "DIV itemprop=name" gives
    // "div", while a closing tag "/div" gives an empty name and so never matches. m_inside views
    // the caller's text, which must outlive the Tag.
    explicit Tag(std::string_view inside) : m_inside(inside) {
        std::size_t end = 0;
        while (end < inside.size() && std::isalnum(static_cast<unsigned char>(inside[end])) != 0) {
            ++end;
        }
        m_name = Lower(inside.substr(0, end));
    }

    const std::string& Name() const { return m_name; }

    // The attribute's value, quoted or not; nothing when the tag lacks it.
    std::optional<std::string> Attribute(std::string_view name) const {
        // Searches a lower-cased copy and reads the value from m_inside at the same position,
        // which works because Lower keeps the length. The name must already be in lower case.
        const std::string lower = Lower(m_inside);
        for (std::size_t at = lower.find(name); at != std::string::npos; at = lower.find(name, at + 1)) {
            // A match must follow whitespace and must not run on into a letter, digit or '-'. So
            // "data-itemprop" and "itemprops" are rejected, and a name at position 0, which is the
            // tag name, never matches.
            const bool startsWord = at > 0 && std::isspace(static_cast<unsigned char>(lower[at - 1])) != 0;
            const std::size_t after = at + name.size();
            if (!startsWord || (after < lower.size() &&
                                (std::isalnum(static_cast<unsigned char>(lower[after])) != 0 || lower[after] == '-'))) {
                continue;
            }
            // A bare attribute such as "itemscope" still returns a value here, the empty string,
            // so has_value() tells whether it is present.
            return ValueAfter(after);
        }
        return std::nullopt;
    }

private:
    // Only spaces are skipped around '='. With no '=', the result is empty. A quoted value runs to
    // the same quote or to the end of the tag. An unquoted one stops at whitespace or '/', so
    // "content=4 /" gives "4". Character references are decoded in both.
    std::string ValueAfter(std::size_t pos) const {
        while (pos < m_inside.size() && m_inside[pos] == ' ') {
            ++pos;
        }
        if (pos >= m_inside.size() || m_inside[pos] != '=') {
            return {};
        }
        ++pos;
        while (pos < m_inside.size() && m_inside[pos] == ' ') {
            ++pos;
        }
        if (pos < m_inside.size() && (m_inside[pos] == '"' || m_inside[pos] == '\'')) {
            const std::size_t close = m_inside.find(m_inside[pos], pos + 1);
            const std::size_t end = close == std::string_view::npos ? m_inside.size() : close;
            return HtmlPlainText::DecodeReferences(m_inside.substr(pos + 1, end - pos - 1));
        }
        std::size_t end = pos;
        while (end < m_inside.size() && std::isspace(static_cast<unsigned char>(m_inside[end])) == 0 &&
               m_inside[end] != '/') {
            ++end;
        }
        return HtmlPlainText::DecodeReferences(m_inside.substr(pos, end - pos));
    }

    std::string_view m_inside;
    std::string m_name;
};

// Reads one recipe element of the page; a RecipeScan views the html and must not outlive it.
class RecipeScan {
public:
    explicit RecipeScan(std::string_view html) : m_html(html) {}

    // From the recipe's own start tag at pos to the end of its element.
    JsonValue Read(std::size_t pos, const Tag& recipeTag) {
        JsonValue::Object members;
        // Computed once from the recipe's own tag name: for a recipe on a div, the scan stops at
        // its matching "</div".
        const std::size_t end = ElementEnd(pos, recipeTag.Name());
        while (pos < end) {
            const std::size_t open = m_html.find('<', pos);
            if (open == std::string_view::npos || open >= end) {
                break;
            }
            const std::size_t close = m_html.find('>', open);
            if (close == std::string_view::npos) {
                break;
            }
            const Tag tag(m_html.substr(open + 1, close - open - 1));
            pos = close + 1;
            const auto property = tag.Attribute("itemprop");
            const bool nestedItem = tag.Attribute("itemscope").has_value();
            // Each tag with a non-empty itemprop adds one value. The value comes from the tag's
            // attributes or its element's text, and pos is left just after the tag either way.
            if (property && !property->empty()) {
                Add(members, *property, Value(tag, pos, nestedItem));
            }
            // A nested item is skipped to its closing tag so its own properties stay out of the
            // recipe. That closing tag is read next with an empty name and ignored. Step items are
            // entered instead.
            if (nestedItem && !IsStepItem(property)) {
                pos = ElementEnd(pos, tag.Name());
            }
        }
        return JsonValue(std::move(members));
    }

private:
    static bool IsStepItem(const std::optional<std::string>& property) {
        return property && *property == "recipeInstructions";
    }

    // Values are tried in this order: the content or datetime attribute, then src or href on img,
    // link and a, then the element's plain text. Example: <meta itemprop="prepTime"
    // content="PT20M"> gives "PT20M".
    std::string Value(const Tag& tag, std::size_t contentStart, bool nestedItem) const {
        for (const char* attribute : {"content", "datetime"}) {
            if (auto value = tag.Attribute(attribute)) {
                return *value;
            }
        }
        if (tag.Name() == "img" || tag.Name() == "link" || tag.Name() == "a") {
            for (const char* attribute : {"src", "href"}) {
                if (auto value = tag.Attribute(attribute)) {
                    return *value;
                }
            }
        }
        // A nested item such as an author on a span gives no value, which Add then drops; steps on
        // li, div or ol still give their text.
        if (nestedItem && tag.Name() != "li" && tag.Name() != "div" && tag.Name() != "ol") {
            return {};
        }
        const std::size_t end = ElementEnd(contentStart, tag.Name());
        return HtmlPlainText::From(m_html.substr(contentStart, end - contentStart));
    }

    // Example: two li elements with itemprop recipeIngredient make one array of both texts in page
    // order, while a second "name" is ignored.
    static void Add(JsonValue::Object& members, const std::string& name, std::string value) {
        if (value.empty()) {
            return;
        }
        const auto found = std::find_if(members.begin(), members.end(),
                                        [&name](const JsonValue::Member& member) { return member.first == name; });
        if (!IsList(name)) {
            if (found == members.end()) {
                members.emplace_back(name, JsonValue(std::move(value)));
            }
            return;
        }
        if (found == members.end()) {
            members.emplace_back(name, JsonValue(JsonValue::Array{JsonValue(std::move(value))}));
            return;
        }
        if (const auto* items = found->second.Items()) {
            // Items() only gives read access, so the array is copied, extended and stored back as
            // a new value.
            JsonValue::Array more = *items;
            more.emplace_back(std::move(value));
            found->second = JsonValue(std::move(more));
        }
    }

    // Where the element whose content starts at pos ends: before its closing
    // tag, counting elements of the same name opened inside it. Elements
    // without content end where they start.
    std::size_t ElementEnd(std::size_t pos, const std::string& name) const {
        // Elements that never have content end where they start, so their text is empty and
        // skipping them moves nothing.
        static constexpr std::string_view kEmpty[] = {"img", "meta", "link", "br", "hr", "input", "source"};
        if (std::find(std::begin(kEmpty), std::end(kEmpty), name) != std::end(kEmpty)) {
            return pos;
        }
        // Example: content "<div>a</div>b</div>" finds the inner opening first, so depth becomes
        // 2. The first closing brings it to 1, and the second closing is returned. Without a
        // matching closing tag, the element runs to the page end.
        int depth = 1;
        const std::string opening = "<" + name;
        const std::string closing = "</" + name;
        std::size_t at = pos;
        while (true) {
            const std::size_t nextOpen = FindNoCase(m_html, opening, at);
            const std::size_t nextClose = FindNoCase(m_html, closing, at);
            if (nextClose == std::string_view::npos) {
                return m_html.size();
            }
            // A missing opening tag is npos, which is never less than a found closing tag.
            if (nextOpen < nextClose) {
                ++depth;
                at = nextOpen + opening.size();
                continue;
            }
            if (--depth == 0) {
                return nextClose;
            }
            at = nextClose + closing.size();
        }
    }

    // A tag "<name" or "</name" in any case, not the start of a longer
    // name ("<li" is not "<link"); needle is in lower case.
    static std::size_t FindNoCase(std::string_view text, std::string_view needle, std::size_t from) {
        // Tests each '<' in turn. The character after the match must not be a letter or digit, so
        // "<li>" and "<li " match but "<link" does not.
        for (std::size_t at = text.find('<', from); at != std::string_view::npos; at = text.find('<', at + 1)) {
            const std::size_t after = at + needle.size();
            if (after <= text.size() &&
                std::equal(needle.begin(), needle.end(), text.begin() + static_cast<std::ptrdiff_t>(at),
                           [](char n, char c) { return n == std::tolower(static_cast<unsigned char>(c)); }) &&
                (after == text.size() || std::isalnum(static_cast<unsigned char>(text[after])) == 0)) {
                return at;
            }
        }
        return std::string_view::npos;
    }

    std::string_view m_html;
};

} // namespace

// The type text is matched case-sensitively anywhere in the page. A mention counts only when the
// tag around it has an itemtype attribute, and the loop stops once kMostRecipes recipes are read.
std::vector<JsonValue> MicrodataRecipes::Find(std::string_view html) {
    std::vector<JsonValue> recipes;
    std::size_t pos = 0;
    while (recipes.size() < kMostRecipes) {
        const std::size_t type = html.find("schema.org/Recipe", pos);
        if (type == std::string_view::npos) {
            return recipes;
        }
        // The tag around the mention runs from the nearest '<' before it to the first '>' after
        // it.
        const std::size_t open = html.rfind('<', type);
        const std::size_t close = html.find('>', type);
        if (open == std::string_view::npos || close == std::string_view::npos) {
            return recipes;
        }
        const Tag tag(html.substr(open + 1, close - open - 1));
        if (tag.Attribute("itemtype")) {
            recipes.push_back(RecipeScan(html).Read(close + 1, tag));
        }
        // The search resumes just after this tag, not after the recipe's element.
        pos = close + 1;
    }
    return recipes;
}
