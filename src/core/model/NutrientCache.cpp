// Setting the cached nutrient values of a recipe, and storing and loading them.
#include "core/model/NutrientCache.h"

#include "core/model/ArchiveReader.h"
#include "core/model/ArchiveWriter.h"

#include <algorithm>

// A deep copy: the other cache's values go into a new Values of this one's own, and an other
// holding nothing leaves this one holding nothing too.
NutrientCache& NutrientCache::operator=(const NutrientCache& other) {
    m_values = other.m_values != nullptr ? std::make_unique<Values>(*other.m_values) : nullptr;
    return *this;
}

// Values are allocated only when something is first written; Entries, ErrorBits and Empty answer
// from nothing held without allocating.
NutrientCache::Values& NutrientCache::Held() {
    if (m_values == nullptr) {
        m_values = std::make_unique<Values>();
    }
    return *m_values;
}

const std::vector<NutrientCache::Entry>& NutrientCache::Entries() const {
    static const std::vector<Entry> kNone;
    return m_values != nullptr ? m_values->entries : kNone;
}

void NutrientCache::SetErrorBits(std::int32_t bits) {
    // Setting 0 on a cache that holds nothing allocates nothing, which keeps the common empty
    // recipe free.
    if (bits != 0 || m_values != nullptr) {
        Held().errorBits = bits;
    }
}

void NutrientCache::Set(Entry entry) {
    std::vector<Entry>& entries = Held().entries;
    // A linear search by key: a second entry with key 30 overwrites the first in place, so entries
    // keep the order their keys first came in.
    const auto same = std::find_if(entries.begin(), entries.end(),
                                   [&entry](const Entry& existing) { return existing.key == entry.key; });
    if (same != entries.end()) {
        *same = std::move(entry);
        return;
    }
    entries.push_back(std::move(entry));
}

void NutrientCache::Clear() {
    m_values.reset();
}

void NutrientCache::Store(ArchiveWriter& archive) const {
    archive.WriteInt(ErrorBits());
    archive.WriteInt(static_cast<std::int32_t>(Entries().size()));
    for (const Entry& entry : Entries()) {
        archive.WriteShort(entry.key);
        archive.WriteDouble(entry.value);
        // Only keys from kFirstEquation on carry a name; Store and Load test alike, or the stream
        // would fall out of step.
        if (entry.key >= kFirstEquation) {
            archive.WriteString(entry.equationName);
        }
    }
}

void NutrientCache::Load(ArchiveReader& archive) {
    SetErrorBits(archive.ReadInt());
    const std::int32_t count = archive.ReadInt();
    for (std::int32_t i = 0; i < count; ++i) {
        Entry entry;
        entry.key = archive.ReadShort();
        entry.value = archive.ReadDouble();
        if (entry.key >= kFirstEquation) {
            entry.equationName = archive.ReadString();
        }
        Set(std::move(entry));
    }
}
