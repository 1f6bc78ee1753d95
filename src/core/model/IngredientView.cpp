// Comparing an ingredient line with another and showing it in the user's units.
#include "core/model/IngredientView.h"

#include "core/model/AmountRange.h"
#include "core/model/QuantityRules.h"
#include "core/model/TextCompare.h"

std::string_view IngredientView::NameKey() const {
    const std::size_t separator = m_description.find(" -- ");
    return separator == std::string_view::npos ? m_description : m_description.substr(0, separator + 1);
}

int IngredientView::Compare(const IngredientView& other) const {
    int differences = 0;
    if (!EqualsNoCase(m_amount, other.m_amount)) {
        differences |= kAmountDiffers;
    }
    if (!EqualsNoCase(m_unit, other.m_unit) && !EqualsNoCase(TrimSpace(m_unit), TrimSpace(other.m_unit))) {
        differences |= kUnitDiffers;
    }
    if (!EqualsNoCase(NameKey(), other.NameKey())) {
        differences |= kNameDiffers;
    }
    return differences;
}

// Converted amounts are shown with the unit they were converted to: naming
// the original unit beside them would misstate the quantity.
IngredientView::Displayed IngredientView::Display(const QuantityRules& rules) const {
    const auto unitText = rules.UnitDisplayText(m_unit);
    if (!unitText.has_value()) {
        return {std::string(m_amount), std::string(m_unit)};
    }
    const auto target = rules.ConversionTarget(m_unit);
    if (!target.has_value() || m_amount.empty()) {
        return {std::string(m_amount), *unitText};
    }
    ParsedAmount amount = rules.ParseAmount(m_amount);
    amount.first = rules.ConvertUnit(amount.first, m_unit, *target);
    amount.second = rules.ConvertUnit(amount.second, m_unit, *target);
    return {AmountRange::Format(amount, rules), rules.UnitDisplayText(*target).value_or(*target)};
}
