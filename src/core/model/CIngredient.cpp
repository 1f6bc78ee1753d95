// An ingredient line of its own: combining and scaling its amount.
#include "core/model/CIngredient.h"

#include "core/model/AmountRange.h"
#include "core/model/ArchiveClass.h"
#include "core/model/CObject.h"
#include "core/model/QuantityRules.h"

// No factory: lines are read straight into their recipe's list, never as
// objects of their own.
const ArchiveClass CIngredient::s_class("CIngredient", nullptr, nullptr);

CIngredient::CIngredient(std::string amount, std::string unit, std::string description, std::int32_t link)
    : m_link(link), m_amount(std::move(amount)), m_unit(std::move(unit)), m_description(std::move(description)) {}

CIngredient::CIngredient(const IngredientView& line)
    : m_link(line.Link()), m_amount(line.Amount()), m_unit(line.Unit()), m_description(line.Description()) {}

bool CIngredient::Combine(const IngredientView& other, double factor, const QuantityRules& rules) {
    if (NameKey() != other.NameKey()) {
        return false;
    }
    const auto ownFamily = rules.UnitFamily(m_unit);
    const auto otherFamily = rules.UnitFamily(other.Unit());
    if (ownFamily.has_value() != otherFamily.has_value() || ownFamily != otherFamily) {
        return false;
    }
    ParsedAmount own = rules.ParseAmount(m_amount);
    ParsedAmount added = rules.ParseAmount(other.Amount());
    added.first *= factor;
    added.second *= factor;
    if (ownFamily.has_value()) {
        added.first = rules.ConvertUnit(added.first, other.Unit(), m_unit);
        added.second = rules.ConvertUnit(added.second, other.Unit(), m_unit);
    }
    // A line without an amount takes the other's; a single amount counts as
    // the range from itself to itself.
    if (added.count == 1) {
        added.second = added.first;
    }
    if (own.count == 0) {
        own = added;
    } else if (own.count < added.count) {
        own.first += added.second;
    } else if (added.count < own.count) {
        own.second += added.first;
    } else {
        own.first += added.first;
        own.second += added.second;
    }
    m_amount = AmountRange::Format(own, rules);
    return true;
}

void CIngredient::Scale(double factor, double portionFactor, const QuantityRules& rules) {
    if (factor == 1.0) {
        factor = portionFactor;
    }
    if (factor == 1.0 || m_amount.empty()) {
        return;
    }
    ParsedAmount amount = rules.ParseAmount(m_amount);
    amount.first *= factor;
    amount.second *= factor;
    m_amount = AmountRange::Format(amount, rules);
}
