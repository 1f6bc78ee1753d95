// A food item's nutrient values, its measures, and the portion last chosen.
#include "core/nutrition/FoodItem.h"

#include <algorithm>

namespace Nutrient {

namespace {

// A binary search, so m_values must stay ordered by nutrient id; the auto parameter lets const and
// non-const members share it.
auto FindValue(auto& values, int nutrientId) {
    return std::lower_bound(values.begin(), values.end(), nutrientId,
                            [](const auto& entry, int id) { return entry.first < id; });
}

} // namespace

std::optional<double> FoodItem::Value(int nutrientId) const {
    const auto found = FindValue(m_values, nutrientId);
    if (found == m_values.end() || found->first != nutrientId) {
        return std::nullopt;
    }
    return found->second;
}

void FoodItem::SetValue(int nutrientId, double value) {
    const auto found = FindValue(m_values, nutrientId);
    if (found != m_values.end() && found->first == nutrientId) {
        found->second = value;
        return;
    }
    // Inserting at the lower_bound position keeps the order, and the update above keeps each id
    // once.
    m_values.emplace(found, nutrientId, value);
}

void FoodItem::RemoveValue(int nutrientId) {
    const auto found = FindValue(m_values, nutrientId);
    if (found != m_values.end() && found->first == nutrientId) {
        m_values.erase(found);
    }
}

void FoodItem::AddMeasure(Measure measure) {
    m_measures.push_back(std::move(measure));
}

void FoodItem::SetMeasures(std::vector<Measure> measures) {
    // The first measure becomes current again; with an empty list CurrentMeasure then gives
    // nullptr.
    m_measures = std::move(measures);
    m_currentMeasure = 0;
}

const Measure* FoodItem::CurrentMeasure() const {
    // kNoMeasure is never below the size, so after ClearCurrentMeasure this gives nullptr.
    return m_currentMeasure < m_measures.size() ? &m_measures[m_currentMeasure] : nullptr;
}

// An index out of range is ignored and the current measure stays.
void FoodItem::SetCurrentMeasure(std::size_t index) {
    if (index < m_measures.size()) {
        m_currentMeasure = index;
    }
}

} // namespace Nutrient
