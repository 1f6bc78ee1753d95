// A family of units of measure: adding its units and matching a unit text against them.
#include "core/quantities/CUnitType.h"

#include "core/platform/StringTable.h"

#include <algorithm>

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Only ASCII A to Z are folded; other bytes, including UTF-8, must match exactly. Differing
    // sizes fail before any byte is compared.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

CUnitType::CUnitType(int index, std::string name) : m_index(index), m_name(std::move(name)) {}

// The abbreviation's string id always follows the name's.
CUnit& CUnitType::AddUnit(int index, int nameId, double factor, double offset) {
    // Each unit holds a pointer back to this type, and unique_ptr keeps each unit's address fixed
    // as the vector grows. That keeps the returned reference and other units' targets valid.
    m_units.push_back(
        std::make_unique<CUnit>(*this, index, StringTable::Get(nameId), StringTable::Get(nameId + 1), factor, offset));
    return *m_units.back();
}

const CUnit* CUnitType::Match(std::string_view text) const {
    // With empty text no unit can match, even one whose abbreviation is empty.
    if (text.empty()) {
        return nullptr;
    }
    for (const auto& unit : m_units) {
        // The abbreviation is compared exactly and the name ignoring case. When two units share a
        // text, the one added first wins.
        if (unit->Abbreviation() == text || EqualsIgnoringCase(unit->Name(), text) ||
            (!unit->DisplayName().empty() && unit->DisplayName() == text)) {
            return unit.get();
        }
    }
    return nullptr;
}

const CUnit* CUnitType::ByIndex(int index) const {
    // A linear search; the first unit added with a duplicated index wins.
    for (const auto& unit : m_units) {
        if (unit->Index() == index) {
            return unit.get();
        }
    }
    return nullptr;
}
