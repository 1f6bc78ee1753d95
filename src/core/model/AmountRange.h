// Writing a parsed amount, one value or a range, back in amount notation.
#pragma once

#include "core/model/QuantityRules.h"

#include <string>

// Amounts written back after arithmetic: "1-1/2", or "2--3" for a range.
class AmountRange {
public:
    static std::string Format(const ParsedAmount& amount, const QuantityRules& rules) {
        std::string text = rules.FormatAmount(amount.first);
        if (amount.count == 2) {
            text += "--" + rules.FormatAmount(amount.second);
        }
        return text;
    }
};
