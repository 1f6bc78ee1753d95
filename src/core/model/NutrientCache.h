// The nutrient values a recipe keeps between runs, in their stored form.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ArchiveReader;
class ArchiveWriter;

// The nutrient values a recipe keeps between runs, in the stored form of the
// nutrition totals: error bits, then per entry the key (nutrient id below
// 100, equation id from 100), the value and, for equations, their name.
class NutrientCache {
public:
    struct Entry {
        std::int16_t key = 0;
        double value = 0.0;
        std::string equationName;
    };

    NutrientCache() = default;
    NutrientCache(const NutrientCache& other) { *this = other; }
    NutrientCache& operator=(const NutrientCache& other);
    NutrientCache(NutrientCache&&) noexcept = default;
    NutrientCache& operator=(NutrientCache&&) noexcept = default;
    ~NutrientCache() = default;

    bool Empty() const { return m_values == nullptr || m_values->entries.empty(); }
    const std::vector<Entry>& Entries() const;
    std::int32_t ErrorBits() const { return m_values != nullptr ? m_values->errorBits : 0; }
    void SetErrorBits(std::int32_t bits);
    // Replaces the entry of the same key.
    void Set(Entry entry);
    void Clear();

    void Store(ArchiveWriter& archive) const;
    void Load(ArchiveReader& archive);

    static constexpr std::int16_t kFirstEquation = 100;

private:
    struct Values {
        std::int32_t errorBits = 0;
        std::vector<Entry> entries;
    };

    Values& Held();

    // Most recipes of a large book keep no values: no room for them then.
    std::unique_ptr<Values> m_values;
};
