// Reading JSON text by recursive descent, with the depth bounded and every position checked.
#include "core/webpage/JsonValue.h"

#include "core/platform/TextCodec.h"

#include <charconv>

namespace {

// A cursor parser: each method reads from m_pos and leaves it just past what it consumed. A
// failure at any level returns nothing up the chain, so the whole Parse fails.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : m_text(text) {}

    // depth counts the enclosing arrays and objects. Past kDeepest the value is refused, which
    // bounds the recursion on deeply nested input.
    std::optional<JsonValue> Value(int depth) {
        SkipBlanks();
        if (m_pos >= m_text.size() || depth > JsonValue::kDeepest) {
            return std::nullopt;
        }
        switch (m_text[m_pos]) {
        case '{':
            return ObjectValue(depth);
        case '[':
            return ArrayValue(depth);
        case '"':
            if (auto text = StringValue()) {
                return JsonValue(std::move(*text));
            }
            return std::nullopt;
        default:
            return Literal();
        }
    }

private:
    // Only the four JSON whitespace characters count as blanks.
    void SkipBlanks() {
        while (m_pos < m_text.size() &&
               (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' || m_text[m_pos] == '\n' || m_text[m_pos] == '\r')) {
            ++m_pos;
        }
    }

    // Skips blanks first, so callers can match punctuation that has blanks before it.
    bool Take(char c) {
        SkipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    // Starts on the '{'. Members keep their file order, duplicates included, and operator[]
    // returns the first one.
    std::optional<JsonValue> ObjectValue(int depth) {
        ++m_pos;
        JsonValue::Object members;
        if (Take('}')) {
            return JsonValue(std::move(members));
        }
        do {
            SkipBlanks();
            // A member name must be a quoted string, which also refuses a trailing comma before
            // '}'.
            auto name = m_pos < m_text.size() && m_text[m_pos] == '"' ? StringValue() : std::nullopt;
            if (!name || !Take(':')) {
                return std::nullopt;
            }
            auto value = Value(depth + 1);
            if (!value) {
                return std::nullopt;
            }
            members.emplace_back(std::move(*name), std::move(*value));
        } while (Take(','));
        if (!Take('}')) {
            return std::nullopt;
        }
        return JsonValue(std::move(members));
    }

    std::optional<JsonValue> ArrayValue(int depth) {
        ++m_pos;
        JsonValue::Array items;
        if (Take(']')) {
            return JsonValue(std::move(items));
        }
        // A trailing comma before ']' fails: Value sees ']', falls through to Literal and then
        // NumberValue, which reads no characters.
        do {
            auto value = Value(depth + 1);
            if (!value) {
                return std::nullopt;
            }
            items.push_back(std::move(*value));
        } while (Take(','));
        if (!Take(']')) {
            return std::nullopt;
        }
        return JsonValue(std::move(items));
    }

    // Starts on the opening quote. Every character but a backslash is copied as it is, raw control
    // characters included. Text that ends before the closing quote gives nothing.
    std::optional<std::string> StringValue() {
        ++m_pos;
        std::string text;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos++];
            if (c == '"') {
                return text;
            }
            if (c != '\\') {
                text.push_back(c);
                continue;
            }
            // The escape letter must exist before Escape reads it.
            if (m_pos >= m_text.size() || !Escape(text)) {
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    bool Escape(std::string& text) {
        const char c = m_text[m_pos++];
        switch (c) {
        case 'n':
            text.push_back('\n');
            return true;
        case 't':
            text.push_back('\t');
            return true;
        case 'r':
            text.push_back('\r');
            return true;
        case 'b':
        // Backspace and form feed become spaces.
        case 'f':
            text.push_back(' ');
            return true;
        case 'u':
            return UnicodeEscape(text);
        default:
            text.push_back(c);
            return true;
        }
    }

    // \uXXXX, with a surrogate pair joined into one character; a lone half
    // becomes the replacement character.
    bool UnicodeEscape(std::string& text) {
        const auto high = HexUnit();
        if (!high) {
            return false;
        }
        char32_t c = *high;
        if (c >= 0xD800 && c <= 0xDBFF && m_text.substr(m_pos, 2) == "\\u") {
            const std::size_t before = m_pos;
            m_pos += 2;
            const auto low = HexUnit();
            if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (*low - 0xDC00);
            } else {
                // The next escape is not a low half, so the cursor goes back and that escape is
                // read again as a character of its own.
                m_pos = before;
            }
        }
        TextCodec::AppendUtf8(text, c);
        return true;
    }

    std::optional<char32_t> HexUnit() {
        // At least four characters must remain, and from_chars must read all four as hex digits,
        // so "12G4" fails.
        if (m_text.size() - m_pos < 4) {
            return std::nullopt;
        }
        unsigned value = 0;
        const char* first = m_text.data() + m_pos;
        const auto [end, error] = std::from_chars(first, first + 4, value, 16);
        if (error != std::errc() || end != first + 4) {
            return std::nullopt;
        }
        m_pos += 4;
        return static_cast<char32_t>(value);
    }

    std::optional<JsonValue> Literal() {
        for (const auto& [word, value] : {std::pair{"true", JsonValue(true)}, std::pair{"false", JsonValue(false)},
                                          std::pair{"null", JsonValue()}}) {
            // The words are matched as a prefix at the cursor; anything else is tried as a number.
            if (m_text.substr(m_pos).starts_with(word)) {
                m_pos += std::string_view(word).size();
                return value;
            }
        }
        return NumberValue();
    }

    std::optional<JsonValue> NumberValue() {
        const std::size_t start = m_pos;
        // Characters that can belong to a number are gathered first, and from_chars must then
        // accept every one. "1.5e3" parses, "+1" fails because from_chars takes no leading plus,
        // and "1-2" fails because from_chars stops at the minus.
        while (m_pos < m_text.size() &&
               std::string_view("+-0123456789.eE").find(m_text[m_pos]) != std::string_view::npos) {
            ++m_pos;
        }
        double number = 0;
        const auto [end, error] = std::from_chars(m_text.data() + start, m_text.data() + m_pos, number);
        if (m_pos == start || error != std::errc() || end != m_text.data() + m_pos) {
            return std::nullopt;
        }
        return JsonValue(number);
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

} // namespace

// Only the first value is read, and text after it is not examined.
std::optional<JsonValue> JsonValue::Parse(std::string_view text) {
    return JsonReader(text).Value(0);
}

const JsonValue& JsonValue::operator[](std::string_view name) const {
    // A non-object or a missing name returns this shared null. It is static, so the returned
    // reference stays valid.
    static const JsonValue kNull;
    const Object* members = Members();
    if (members == nullptr) {
        return kNull;
    }
    for (const auto& [key, value] : *members) {
        if (key == name) {
            return value;
        }
    }
    return kNull;
}
