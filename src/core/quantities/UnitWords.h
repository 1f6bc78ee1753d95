// The units that the words of ingredient text name, remembered word by word while one text is read.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

class UnitTables;

// The unit that a word of ingredient text names, looked up once per word for
// the time one file or one paste is read. A file of 11,000 recipes asks for
// the same dozen words over 140,000 times, and a lookup in the unit tables
// compares the word with every unit's names. The unit names must not change
// while an object of this class is in use.
class UnitWords {
public:
    explicit UnitWords(const UnitTables& units) : m_units(units) {}

    // The abbreviation of the unit the word names; empty when it names none.
    std::string Abbreviation(std::string_view word);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view word) const { return std::hash<std::string_view>{}(word); }
    };

    // A hostile file of only distinct words must not grow the memory without end.
    static constexpr std::size_t kMostRemembered = 4096;

    const UnitTables& m_units;
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> m_known;
};
