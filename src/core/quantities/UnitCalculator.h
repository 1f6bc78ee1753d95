// The comment window's unit calculator: a family, two of its units, and a value converted from one to the other.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class CUnit;
class UnitTables;

// The unit calculator below the navigation pane: the user picks a family,
// a unit to convert from and one to convert to, and types a value; the
// result follows every change. Units are named by their position in the
// family's list, the order the unit lists show them in.
class UnitCalculator {
public:
    // Starts on the volume family, the one a kitchen converts most.
    explicit UnitCalculator(const UnitTables& tables);

    // The five family names, in family order.
    std::vector<std::string> FamilyNames() const;
    // The names of the chosen family's units, in the family's order.
    std::vector<std::string> UnitNames() const;

    int Family() const { return m_family; }
    // A new family starts by converting its first unit into its second.
    void SetFamily(int family);

    std::size_t From() const { return m_from; }
    std::size_t To() const { return m_to; }
    // A position outside the family's list is ignored.
    void SetFrom(std::size_t position);
    void SetTo(std::size_t position);
    const CUnit& FromUnit() const;
    const CUnit& ToUnit() const;

    void SetValue(std::string value) { m_value = std::move(value); }
    const std::string& Value() const { return m_value; }

    // The value in the target unit; empty when the value holds no number.
    // A range converts both of its ends.
    std::string Result() const;

    // A converted number as the calculator shows it: decimals rather than
    // kitchen fractions, enough of them that small results keep four
    // significant digits, and no trailing zeros.
    static std::string FormatNumber(double value);

private:
    const CUnit& UnitAt(std::size_t position) const;
    std::size_t UnitCount() const;

    const UnitTables& m_tables;
    int m_family;
    std::size_t m_from = 0;
    std::size_t m_to = 1;
    std::string m_value;
};
