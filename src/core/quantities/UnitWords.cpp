// Looking up the unit a word names once, and answering from memory afterwards.
#include "core/quantities/UnitWords.h"

#include "core/quantities/UnitTables.h"

std::string UnitWords::Abbreviation(std::string_view word) {
    if (const auto known = m_known.find(word); known != m_known.end()) {
        return known->second;
    }
    const CUnit* unit = m_units.FindUnit(word);
    std::string abbreviation = unit != nullptr ? unit->Abbreviation() : std::string();
    if (m_known.size() < kMostRemembered) {
        m_known.emplace(std::string(word), abbreviation);
    }
    return abbreviation;
}
