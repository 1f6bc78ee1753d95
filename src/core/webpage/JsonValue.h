// A value of JSON text as web pages carry it, and a reader of such text that no input can crash.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// A JSON value: null, true or false, a number, a string, an array or an
// object whose members keep the order of the text. Read leniently, as the
// structured data of web pages is written by hand and by many programs:
// control characters inside strings are kept, text after the value is
// ignored. Never trusting the text: nesting deeper than kDeepest is refused
// rather than followed down the stack.
class JsonValue {
public:
    using Array = std::vector<JsonValue>;
    using Member = std::pair<std::string, JsonValue>;
    using Object = std::vector<Member>;

    static constexpr int kDeepest = 64;

    JsonValue() = default;
    explicit JsonValue(bool value) : m_value(value) {}
    explicit JsonValue(double value) : m_value(value) {}
    explicit JsonValue(std::string value) : m_value(std::move(value)) {}
    explicit JsonValue(Array value) : m_value(std::move(value)) {}
    explicit JsonValue(Object value) : m_value(std::move(value)) {}

    // Nothing when the text does not start with a JSON value.
    static std::optional<JsonValue> Parse(std::string_view text);

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_value); }
    const std::string* String() const { return std::get_if<std::string>(&m_value); }
    const double* Number() const { return std::get_if<double>(&m_value); }
    const Array* Items() const { return std::get_if<Array>(&m_value); }
    const Object* Members() const { return std::get_if<Object>(&m_value); }

    // The member of that name of an object; null for anything else.
    const JsonValue& operator[](std::string_view name) const;

private:
    std::variant<std::monostate, bool, double, std::string, Array, Object> m_value;
};
