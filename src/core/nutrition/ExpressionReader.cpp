// Evaluating an equation's sums, products, signs, parentheses, codes and references, depth-limited.
#include "core/nutrition/ExpressionReader.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace Nutrient {

namespace {

// Nesting of parentheses and signs deeper than any equation a person writes;
// it keeps a hostile text from exhausting the stack.
constexpr int kMaxDepth = 200;

// Ends a reference whose name was followed by a space in the original text,
// so that "@Fat Cal" stays the reference Fat followed by a stray word.
constexpr char kNameEnd = '\x01';

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsNameChar(char c) {
    return IsLetter(c) || IsDigit(c) || c == '_';
}

// References are taken from the text before its spaces go; everything else
// is read with the spaces removed. origins, when given, receives the offset
// in text of every character of the result.
std::string WithoutSpaces(std::string_view text, std::vector<std::size_t>* origins = nullptr) {
    std::string out;
    out.reserve(text.size());
    auto put = [&](char c, std::size_t origin) {
        out += c;
        if (origins != nullptr) {
            origins->push_back(origin);
        }
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '@') {
            std::size_t end = i + 1;
            while (end < text.size() && IsNameChar(text[end])) {
                ++end;
            }
            for (std::size_t k = i; k < end; ++k) {
                put(text[k], k);
            }
            put(kNameEnd, end);
            i = end - 1;
        } else if (text[i] != ' ') {
            put(text[i], i);
        }
    }
    return out;
}

double OrIdentity(const Operand& operand, double identity) {
    return operand.missing ? identity : operand.value;
}

Operand Apply(char op, const Operand& left, const Operand& right) {
    switch (op) {
    case '*':
        return {OrIdentity(left, 1) * OrIdentity(right, 1), false};
    case '/': {
        const double divisor = OrIdentity(right, 1);
        return {divisor == 0 ? 0.0 : OrIdentity(left, 1) / divisor, false};
    }
    case '+':
        return {OrIdentity(left, 0) + OrIdentity(right, 0), false};
    default:
        return {OrIdentity(left, 0) - OrIdentity(right, 0), false};
    }
}

} // namespace

ExpressionReader::ExpressionReader(std::string text, OperandSource* source)
    : m_text(std::move(text)), m_source(source) {}

std::optional<Operand> ExpressionReader::Read(std::string_view text, OperandSource* source) {
    ExpressionReader reader(WithoutSpaces(text), source);
    const auto result = reader.Sum();
    if (!result || reader.m_pos != reader.m_text.size() || !std::isfinite(result->value)) {
        return std::nullopt;
    }
    return result;
}

std::optional<std::size_t> ExpressionReader::FailurePosition(std::string_view text, OperandSource* source) {
    std::vector<std::size_t> origins;
    ExpressionReader reader(WithoutSpaces(text, &origins), source);
    const auto result = reader.Sum();
    if (result && reader.m_pos == reader.m_text.size() && std::isfinite(result->value)) {
        return std::nullopt;
    }
    // A value that is not finite was read to the end; the text as a whole is at fault.
    const std::size_t at = result && reader.m_pos == reader.m_text.size() ? 0 : reader.m_pos;
    return at < origins.size() ? origins[at] : text.size();
}

std::optional<Operand> ExpressionReader::Sum() {
    auto left = Product();
    while (left && (Peek() == '+' || Peek() == '-')) {
        const char op = m_text[m_pos++];
        const auto right = Product();
        if (!right) {
            return std::nullopt;
        }
        left = Apply(op, *left, *right);
    }
    return left;
}

std::optional<Operand> ExpressionReader::Product() {
    auto left = Factor();
    while (left && (Peek() == '*' || Peek() == '/')) {
        const char op = m_text[m_pos++];
        const auto right = Factor();
        if (!right) {
            return std::nullopt;
        }
        left = Apply(op, *left, *right);
    }
    return left;
}

std::optional<Operand> ExpressionReader::Factor() {
    if (m_depth >= kMaxDepth) {
        return std::nullopt;
    }
    ++m_depth;
    std::optional<Operand> result;
    const char c = Peek();
    if (c == '-') {
        ++m_pos;
        result = Factor();
        if (result && !result->missing) {
            result->value = -result->value;
        }
    } else if (c == '(') {
        result = Group();
    } else if (c == '?') {
        ++m_pos;
        result = Operand{};
    } else if (IsDigit(c) || c == '.') {
        result = Number();
    } else if (c == '$') {
        result = Code();
    } else if (c == '@') {
        result = Reference();
    } else {
        // An empty operand (before an operator, a ")" or the end) counts like
        // "?"; anything else is left for the caller to reject.
        result = Operand{};
    }
    --m_depth;
    return result;
}

std::optional<Operand> ExpressionReader::Group() {
    ++m_pos;
    const auto inner = Sum();
    if (!inner || Peek() != ')') {
        return std::nullopt;
    }
    ++m_pos;
    return inner;
}

std::optional<Operand> ExpressionReader::Number() {
    const std::size_t start = m_pos;
    int dots = 0;
    bool digits = false;
    while (IsDigit(Peek()) || Peek() == '.') {
        dots += Peek() == '.' ? 1 : 0;
        digits = digits || IsDigit(Peek());
        ++m_pos;
    }
    double value = 0;
    const char* first = m_text.data() + start;
    const char* last = m_text.data() + m_pos;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (dots > 1 || !digits || error != std::errc() || end != last) {
        // A failure points at the whole number, not past it.
        m_pos = start;
        return std::nullopt;
    }
    return Operand{value, false};
}

std::optional<Operand> ExpressionReader::Code() {
    const std::size_t start = m_pos++;
    while (IsLetter(Peek())) {
        ++m_pos;
    }
    const auto operand =
        m_source == nullptr ? std::nullopt : m_source->Code(std::string_view(m_text).substr(start, m_pos - start));
    if (!operand) {
        m_pos = start;
    }
    return operand;
}

std::optional<Operand> ExpressionReader::Reference() {
    const std::size_t start = ++m_pos;
    while (IsNameChar(Peek())) {
        ++m_pos;
    }
    const std::string_view name = std::string_view(m_text).substr(start, m_pos - start);
    if (Peek() == kNameEnd) {
        ++m_pos;
    }
    const auto operand = m_source == nullptr ? std::nullopt : m_source->Reference(name);
    if (!operand) {
        m_pos = start - 1;
    }
    return operand;
}

} // namespace Nutrient
