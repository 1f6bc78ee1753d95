// The amount text of a shopping-list row: its quantity and unit, and adding two of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The "#" cell of a shopping-list row, "1-1/2 lb": the quantity before the
// last space, the unit after it. Rows keep amounts as the user typed them, so
// these work on the text and parse only at the moment of adding.
class ShoppingAmount {
public:
    struct Parts {
        std::string_view quantity;
        std::string_view unit;
    };

    // Without a space the whole text is the quantity and the unit is empty.
    static Parts Split(std::string_view amountText);

    // quantity, a space and unit; only the quantity when there is no unit.
    static std::string Join(std::string_view quantity, std::string_view unit);

    // The two quantities added as plain numbers or ranges, without converting
    // any unit; nothing when they cannot be added (one holds no number).
    // Two quantities without any number ("", "a few") add when they read the
    // same, so a staple listed twice without an amount stays one row.
    static std::optional<std::string> AddQuantities(std::string_view own, std::string_view added);

    // The incoming amount added to a row's when both name the same unit
    // (ignoring case): the sum and the incoming unit. Nothing otherwise.
    static std::optional<std::string> Merge(std::string_view rowAmount, std::string_view incoming);
};
