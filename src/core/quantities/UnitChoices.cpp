// The units page's table: reading the units' choices into rows and giving changed rows back to the units.
#include "core/quantities/UnitChoices.h"

#include "core/quantities/UnitTables.h"

// Row numbers run through the weight units, then the volume units; ApplyTo finds each unit again
// by family and index, not by row number.
UnitChoices::UnitChoices(const UnitTables& tables) {
    AddFamily(tables, UnitTables::Weight);
    AddFamily(tables, UnitTables::Volume);
}

void UnitChoices::AddFamily(const UnitTables& tables, int family) {
    for (const auto& unit : tables.Type(family).Units()) {
        m_rows.push_back({unit.get(), unit->Target(), unit->DisplayName()});
    }
}

std::vector<std::string> UnitChoices::TargetNames(std::size_t row) const {
    const CUnit& unit = *m_rows.at(row).unit;
    // Position 0 is the empty "none" name, so each other unit's name sits one past its place among
    // the family's remaining units.
    std::vector<std::string> names{std::string()};
    for (const auto& other : unit.Type().Units()) {
        if (other.get() != &unit) {
            names.push_back(other->Name());
        }
    }
    return names;
}

void UnitChoices::SetTarget(std::size_t row, std::string_view name) {
    Row& choice = m_rows.at(row);
    // The target is cleared first, so an empty or unknown name leaves none; the row's own unit is
    // skipped, so a unit can't target itself.
    choice.target = nullptr;
    for (const auto& other : choice.unit->Type().Units()) {
        if (other.get() != choice.unit && other->Name() == name) {
            choice.target = other.get();
        }
    }
}

void UnitChoices::SetDisplayName(std::size_t row, std::string displayName) {
    m_rows.at(row).displayName = std::move(displayName);
}

std::string UnitChoices::TargetName(const Row& row) {
    return row.target != nullptr ? row.target->Name() : std::string();
}

void UnitChoices::ApplyTo(UnitTables& tables) const {
    for (const Row& row : m_rows) {
        // The row's pointer may belong to other tables than these; the family and index pick out
        // the matching unit in the tables given here.
        CUnit& unit = tables.Unit(static_cast<UnitTables::Family>(row.unit->Type().Index()), row.unit->Index());
        if (row.target != unit.Target()) {
            unit.SetTarget(row.target);
        }
        if (row.displayName != unit.DisplayName()) {
            unit.SetDisplayName(row.displayName);
        }
    }
}
