// Answering the model's amount and unit questions from the unit tables.
#include "core/model/TableQuantityRules.h"

#include "core/quantities/AmountNotation.h"
#include "core/quantities/CUnit.h"
#include "core/quantities/UnitTables.h"

ParsedAmount TableQuantityRules::ParseAmount(std::string_view amount) const {
    // The free parser is named with :: because the member of the same name hides it inside the
    // class; first, second and count carry over in that order.
    const Amount parsed = ::ParseAmount(amount);
    return {parsed.first, parsed.second, parsed.count};
}

std::string TableQuantityRules::FormatAmount(double value) const {
    // Qualified for the same reason as in ParseAmount; the true argument is passed unchanged to
    // the free formatter.
    return ::FormatAmount(value, true);
}

std::optional<int> TableQuantityRules::UnitFamily(std::string_view unit) const {
    const CUnit* found = m_tables.FindUnit(unit);
    // The family is the index of the unit's type; an unknown unit gives nothing rather than a
    // default family.
    return found != nullptr ? std::optional(found->Type().Index()) : std::nullopt;
}

double TableQuantityRules::ConvertUnit(double value, std::string_view fromUnit, std::string_view toUnit) const {
    const CUnit* from = m_tables.FindUnit(fromUnit);
    const CUnit* to = m_tables.FindUnit(toUnit);
    // Unknown units, or units of different families, return the value unconverted instead of
    // failing.
    if (from == nullptr || to == nullptr || !from->SameFamily(*to)) {
        return value;
    }
    return ConvertAmount(value, *from, *to);
}

std::optional<std::string> TableQuantityRules::UnitDisplayText(std::string_view unit) const {
    const CUnit* found = m_tables.FindUnit(unit);
    return found != nullptr ? std::optional(found->DisplayText()) : std::nullopt;
}

std::optional<std::string> TableQuantityRules::ConversionTarget(std::string_view unit) const {
    const CUnit* found = m_tables.FindUnit(unit);
    // A unit without a target offers no conversion; otherwise the target's abbreviation is
    // returned, not its display text.
    if (found == nullptr || found->Target() == nullptr) {
        return std::nullopt;
    }
    return found->Target()->Abbreviation();
}
