// The in-memory profile of the tests: values kept by section and key with their kind.
#include "support/MemoryProfile.h"

// A value stored by WriteString under the same key yields the default here, even text such as "7",
// which is never parsed.
int MemoryProfile::GetInt(std::string_view section, std::string_view key, int defaultValue) const {
    const auto found = m_values.find({std::string(section), std::string(key)});
    if (found == m_values.end() || !std::holds_alternative<int>(found->second)) {
        return defaultValue;
    }
    return std::get<int>(found->second);
}

std::string MemoryProfile::GetString(std::string_view section, std::string_view key,
                                     std::string_view defaultValue) const {
    const auto found = m_values.find({std::string(section), std::string(key)});
    // Likewise an integer stored under the key yields the default rather than its digits.
    if (found == m_values.end() || !std::holds_alternative<std::string>(found->second)) {
        return std::string(defaultValue);
    }
    return std::get<std::string>(found->second);
}

// Replaces any earlier value of the key, changing its kind if needed.
void MemoryProfile::WriteInt(std::string_view section, std::string_view key, int value) {
    m_values[{std::string(section), std::string(key)}] = value;
}

void MemoryProfile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    m_values[{std::string(section), std::string(key)}] = std::string(value);
}

// True whatever kind of value the key holds.
bool MemoryProfile::Has(std::string_view section, std::string_view key) const {
    return m_values.contains({std::string(section), std::string(key)});
}
