// The units page's table: each weight and volume unit with the unit it converts to and its display name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CUnit;
class UnitTables;

// The rows the units page edits: the weight units, then the volume units,
// each with the unit amounts are converted to on display and the name it is
// shown by. The rows are copies; the units change only when the choices are
// applied, which is when the Options dialog closes with OK.
class UnitChoices {
public:
    struct Row {
        const CUnit* unit = nullptr;
        // None: amounts stay in the unit they were written in.
        const CUnit* target = nullptr;
        std::string displayName;
    };

    explicit UnitChoices(const UnitTables& tables);

    const std::vector<Row>& Rows() const { return m_rows; }

    // The names a row's unit may be converted to: the empty text for none,
    // then every other unit of its family in the family's order.
    std::vector<std::string> TargetNames(std::size_t row) const;
    // The target by one of those names; an unknown name chooses none.
    void SetTarget(std::size_t row, std::string_view name);
    void SetDisplayName(std::size_t row, std::string displayName);
    // The name of the row's target, empty for none.
    static std::string TargetName(const Row& row);

    // Gives the units the choices that differ from theirs. A unit whose
    // stored target could not be resolved keeps its text unless the row was
    // changed, so an untouched page changes nothing.
    void ApplyTo(UnitTables& tables) const;

private:
    void AddFamily(const UnitTables& tables, int family);

    std::vector<Row> m_rows;
};
