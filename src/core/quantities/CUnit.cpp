// A unit of measure and its conversion target, and converting amounts between units of one family.
#include "core/quantities/CUnit.h"

#include "core/quantities/AmountNotation.h"

CUnit::CUnit(const CUnitType& type, int index, std::string name, std::string abbreviation, double factor, double offset)
    : m_type(&type), m_index(index), m_name(std::move(name)), m_abbreviation(std::move(abbreviation)), m_factor(factor),
      m_offset(offset) {}

// Returns a reference to a member, so the result stays valid as long as this unit does; an empty
// display name falls back to the abbreviation.
const std::string& CUnit::DisplayText() const {
    return m_displayName.empty() ? m_abbreviation : m_displayName;
}

void CUnit::SetTarget(const CUnit* target) {
    // A null target, the unit itself or a unit of another family clears both the pointer and the
    // stored abbreviation, so ConvertTo then reads empty.
    if (target == nullptr || target == this || !SameFamily(*target)) {
        m_target = nullptr;
        m_convertTo.clear();
        return;
    }
    m_target = target;
    m_convertTo = target->Abbreviation();
}

void CUnit::RestoreTarget(std::string convertTo, const CUnit* target) {
    // The stored text is kept even when the pointer is rejected, so the profile's target text
    // survives.
    m_convertTo = std::move(convertTo);
    m_target = target != nullptr && target != this && SameFamily(*target) ? target : nullptr;
}

double ConvertAmount(double value, const CUnit& from, const CUnit& to) {
    // The value is moved into the family's base unit (add from's offset, multiply by its factor),
    // then out of it. Example: from factor 2, to factor 0.5, no offsets: 3 becomes 3 * 2 / 0.5 =
    // 12.
    return (value + from.Offset()) * from.Factor() / to.Factor() - to.Offset();
}

std::string ConvertAmountText(std::string_view amount, const CUnit& from, const CUnit& to) {
    if (!HasQuantity(amount)) {
        return std::string(amount);
    }
    // Text without a quantity returned above keeps words like "to taste" as written. Only a range
    // has its second end converted.
    Amount parsed = ParseAmount(amount);
    parsed.first = ConvertAmount(parsed.first, from, to);
    if (parsed.count == 2) {
        parsed.second = ConvertAmount(parsed.second, from, to);
    }
    return FormatAmountRange(parsed, true);
}
