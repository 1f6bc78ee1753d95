// One ingredient line of its own: amount, unit, description and link to a food item.
#pragma once

#include "core/model/IngredientView.h"

#include <cstdint>
#include <string>
#include <string_view>

class ArchiveClass;
class QuantityRules;

// An ingredient line that owns its text: a line being built, edited, taken
// out of a recipe or summed on a shopping list. Recipes keep their lines in
// an IngredientList instead, which stores them flat.
class CIngredient {
public:
    // The class name of ingredient lines in book files.
    static const ArchiveClass s_class;

    static constexpr int kAmountDiffers = IngredientView::kAmountDiffers;
    static constexpr int kUnitDiffers = IngredientView::kUnitDiffers;
    static constexpr int kNameDiffers = IngredientView::kNameDiffers;

    CIngredient() = default;
    CIngredient(std::string amount, std::string unit, std::string description, std::int32_t link = 0);
    explicit CIngredient(const IngredientView& line);

    // The line as the views the rest of the program reads lines through.
    operator IngredientView() const { return IngredientView(m_amount, m_unit, m_description, m_link); }

    const std::string& Amount() const { return m_amount; }
    void SetAmount(std::string amount) { m_amount = std::move(amount); }
    const std::string& Unit() const { return m_unit; }
    void SetUnit(std::string unit) { m_unit = std::move(unit); }
    const std::string& Description() const { return m_description; }
    void SetDescription(std::string description) { m_description = std::move(description); }
    std::string_view NameKey() const { return IngredientView(*this).NameKey(); }
    std::int32_t Link() const { return m_link; }
    void SetLink(std::int32_t link) { m_link = link; }

    int Compare(const IngredientView& other) const { return IngredientView(*this).Compare(other); }
    IngredientView::Displayed Display(const QuantityRules& rules) const { return IngredientView(*this).Display(rules); }

    // Adds factor times the other line's quantity to this one; false when the
    // lines are of different ingredients or units of different families.
    bool Combine(const IngredientView& other, double factor, const QuantityRules& rules);

    // Scales the amount by factor; a factor of 1 means the portion factor of
    // the display instead.
    void Scale(double factor, double portionFactor, const QuantityRules& rules);

private:
    std::int32_t m_link = 0;
    std::string m_amount;
    std::string m_unit;
    std::string m_description;
};
