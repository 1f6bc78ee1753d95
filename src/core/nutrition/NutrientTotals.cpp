// Adding up nutrient totals, their stored form, the handheld text and the label.
#include "core/nutrition/NutrientTotals.h"

#include "core/model/NutrientCache.h"
#include "core/nutrition/Database.h"
#include "core/nutrition/NutrientEquation.h"
#include "core/nutrition/NutritionLabel.h"

#include <algorithm>
#include <cstdio>

namespace Nutrient {

namespace {

// Keys from this value up are equation ids; keys below it are nutrient ids.
constexpr std::int16_t kFirstEquation = NutrientCache::kFirstEquation;

// A linear search of the equation list by id; null when no equation has that id.
const EquationDef* EquationById(const Database& database, int id) {
    const auto& equations = database.Equations();
    const auto found =
        std::find_if(equations.begin(), equations.end(), [id](const EquationDef& e) { return e.id == id; });
    return found == equations.end() ? nullptr : &*found;
}

// A linear search by name; the first match in list order, or null.
const EquationDef* EquationByName(const Database& database, const std::string& name) {
    const auto& equations = database.Equations();
    const auto found =
        std::find_if(equations.begin(), equations.end(), [&name](const EquationDef& e) { return e.name == name; });
    return found == equations.end() ? nullptr : &*found;
}

} // namespace

void NutrientTotals::Clear() {
    m_values.clear();
    m_errorBits = 0;
}

// nullopt for a key that never received a value, which is distinct from a total of zero.
std::optional<double> NutrientTotals::Value(int key) const {
    const auto found = m_values.find(static_cast<std::int16_t>(key));
    if (found == m_values.end()) {
        return std::nullopt;
    }
    return found->second;
}

// An itemId of 0 means no link: nothing is added and the bits are returned unchanged. Otherwise
// each loaded nutrient and each loaded equation passes its value to Add, even when error bits are
// set (the value is then 0 or partial). Bits accumulate across ingredients. Equations are
// evaluated as "@name" text so that their references are resolved.
std::int32_t NutrientTotals::AddIngredient(const NutrientEquation& equations, std::string_view quantity,
                                           std::string_view unit, int itemId) {
    if (itemId == 0) {
        return m_errorBits;
    }
    const Database& database = equations.GetDatabase();
    const IngredientPortion portion = equations.Prepare(quantity, unit, itemId);
    double value = 0;
    for (const auto& [id, nutrient] : database.NutrientTable()) {
        if (nutrient.load) {
            m_errorBits |= equations.EvaluateNutrient(portion, nutrient, value);
            Add(static_cast<std::int16_t>(id), value);
        }
    }
    for (const EquationDef& equation : database.Equations()) {
        if (equation.load) {
            m_errorBits |= equations.Evaluate(portion, "@" + equation.name, value);
            Add(static_cast<std::int16_t>(equation.id), value);
        }
    }
    return m_errorBits;
}

// A divisor of 0 counts as 1. With divisor 4, a total of 200 passes 50 to Add. The other totals'
// error bits are merged in.
void NutrientTotals::AddScaled(const NutrientTotals& other, int divisor) {
    const double by = divisor == 0 ? 1.0 : divisor;
    for (const auto& [key, value] : other.m_values) {
        Add(key, value / by);
    }
    m_errorBits |= other.m_errorBits;
}

// Equation keys are stored with their equation's name, so LoadCache can map them to the current
// id. An id that no equation has is stored with an empty name.
NutrientCache NutrientTotals::ToCache(const Database& database) const {
    NutrientCache cache;
    cache.SetErrorBits(m_errorBits);
    for (const auto& [key, value] : m_values) {
        NutrientCache::Entry entry{key, value, {}};
        if (key >= kFirstEquation) {
            const EquationDef* equation = EquationById(database, key);
            entry.equationName = equation == nullptr ? std::string() : equation->name;
        }
        cache.Set(std::move(entry));
    }
    return cache;
}

// Maps each equation entry by name to the current id, keeping the stored key when no equation has
// that name. Values already held under keys absent from the cache stay as they were.
void NutrientTotals::LoadCache(const NutrientCache& cache, const Database& database) {
    m_errorBits = cache.ErrorBits();
    for (const NutrientCache::Entry& entry : cache.Entries()) {
        std::int16_t key = entry.key;
        if (key >= kFirstEquation) {
            if (const EquationDef* equation = EquationByName(database, entry.equationName)) {
                key = static_cast<std::int16_t>(equation->id);
            }
        }
        m_values[key] = entry.value;
    }
}

void NutrientTotals::Store(ArchiveWriter& archive, const Database& database) const {
    ToCache(database).Store(archive);
}

void NutrientTotals::Load(ArchiveReader& archive, const Database& database) {
    NutrientCache cache;
    cache.Load(archive);
    LoadCache(cache, database);
}

// Each label row is written as a three-digit zero-padded key, then the amount zero-padded to ten
// characters with three decimals. Key 5 with 12.5 gives "005000012.500".
std::string NutrientTotals::NutrientText(const Database& database) const {
    std::string text;
    for (const NutritionLabel::Row& row : NutritionLabel::Rows(database, *this)) {
        char line[64];
        std::snprintf(line, sizeof line, "%03d%010.3lf\n", row.key, row.amount);
        text += line;
    }
    return text;
}

// Returns null when there are no totals; otherwise the label is built from these totals.
std::unique_ptr<LabelHtml> NutrientTotals::BuildLabel(const Database& database, bool perServing, int servings,
                                                      bool links, double scale) const {
    if (Empty()) {
        return nullptr;
    }
    return NutritionLabel(database, *this).Build(perServing, servings, links, scale);
}

} // namespace Nutrient
