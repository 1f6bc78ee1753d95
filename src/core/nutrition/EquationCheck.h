// Checks an equation the user typed before it is kept, and puts evaluation error bits into words.
#pragma once

#include "core/nutrition/EquationDef.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Nutrient {

class Database;

// Checks an equation as the user types it on the Equations page, against the
// database's nutrients and the equations beside it on the page, so that a
// mistake is found there rather than as a "*" on every recipe's label.
class EquationCheck {
public:
    struct Problem {
        // The error bits an evaluation would report (Part of the label's key).
        int bits = 0;
        // Where the text stops being an expression; none when it reads.
        std::optional<std::size_t> position;
        // The sentences that say what is wrong, naming codes and references.
        std::string words;
    };

    EquationCheck(const Database& database, const std::vector<EquationDef>& equations);

    // None when the expression reads and every code and reference resolves.
    std::optional<Problem> Check(std::string_view expression) const;

    // The label's sentence of every bit set, in bit order, one per line.
    static std::string Words(int bits);

    // A name as equations refer to it: spaces become "_".
    static std::string EquationName(std::string_view typed);

private:
    const Database& m_database;
    const std::vector<EquationDef>& m_equations;
};

} // namespace Nutrient
