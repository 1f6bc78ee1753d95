// A read-only look at one ingredient line: amount, unit, description and food link.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class QuantityRules;

// One ingredient line as text views: a line kept in a recipe's ingredient
// list or in a CIngredient of its own. Valid while the line it looks at is
// unchanged.
class IngredientView {
public:
    struct Displayed {
        std::string amount;
        std::string unit;
    };

    // Bits of Compare.
    static constexpr int kAmountDiffers = 1;
    static constexpr int kUnitDiffers = 2;
    static constexpr int kNameDiffers = 4;

    IngredientView(std::string_view amount, std::string_view unit, std::string_view description, std::int32_t link = 0)
        : m_amount(amount), m_unit(unit), m_description(description), m_link(link) {}

    std::string_view Amount() const { return m_amount; }
    std::string_view Unit() const { return m_unit; }
    std::string_view Description() const { return m_description; }
    std::int32_t Link() const { return m_link; }
    // The description up to " -- " (keeping the space before it), by which
    // lines of the same ingredient are matched.
    std::string_view NameKey() const;

    // 0 when both are the same line, else the kAmountDiffers, kUnitDiffers
    // and kNameDiffers bits.
    int Compare(const IngredientView& other) const;

    // Amount and unit as pages and exports show them: in the user's display
    // unit, converted when the user asked for another unit.
    Displayed Display(const QuantityRules& rules) const;

private:
    std::string_view m_amount;
    std::string_view m_unit;
    std::string_view m_description;
    std::int32_t m_link;
};
