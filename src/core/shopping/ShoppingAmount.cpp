// Splitting a shopping-list amount into quantity and unit, and adding two amounts without converting units.
#include "core/shopping/ShoppingAmount.h"

#include "core/model/TextCompare.h"
#include "core/quantities/AmountNotation.h"

#include <cctype>

namespace {

bool IsWholeNumber(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (const char ch : text) {
        if (std::isdigit(static_cast<unsigned char>(ch)) == 0) {
            return false;
        }
    }
    return true;
}

bool IsFraction(std::string_view text) {
    return (text.find('/') != std::string_view::npos && HasQuantity(text)) ||
           (!text.empty() && FractionCharLength(text, 0) == text.size());
}

// People type "1 1/2" on a list; the amount notation reads a space as the
// parting of a range (1 to 1/2), which would add up to nonsense. On the list a
// whole number followed by a fraction is the mixed number the user meant.
std::string MixedNumber(std::string_view quantity) {
    const std::size_t space = quantity.find(' ');
    if (space != std::string_view::npos && IsWholeNumber(quantity.substr(0, space)) &&
        IsFraction(quantity.substr(space + 1))) {
        std::string joined(quantity);
        joined[space] = '-';
        return joined;
    }
    return std::string(quantity);
}

} // namespace

ShoppingAmount::Parts ShoppingAmount::Split(std::string_view amountText) {
    const std::size_t space = amountText.rfind(' ');
    if (space == std::string_view::npos) {
        return {amountText, {}};
    }
    const std::string_view unit = amountText.substr(space + 1);
    // "1 1/2" has no unit: what follows its last space is still a number.
    if (HasQuantity(unit)) {
        return {amountText, {}};
    }
    return {TrimSpace(amountText.substr(0, space)), unit};
}

std::string ShoppingAmount::Join(std::string_view quantity, std::string_view unit) {
    std::string text(quantity);
    if (!unit.empty()) {
        text += ' ';
        text += unit;
    }
    return text;
}

// A single amount counts as the range from itself to itself, as when two
// ingredient lines are combined: 1--2 and 3 give 1--5, 3 and 1--2 give 5.
std::optional<std::string> ShoppingAmount::AddQuantities(std::string_view own, std::string_view added) {
    const bool ownHasNumber = HasQuantity(own);
    const bool addedHasNumber = HasQuantity(added);
    if (!ownHasNumber && !addedHasNumber) {
        return EqualsNoCase(TrimSpace(own), TrimSpace(added)) ? std::optional<std::string>(own) : std::nullopt;
    }
    if (!ownHasNumber || !addedHasNumber) {
        return std::nullopt;
    }
    Amount sum = ParseAmount(MixedNumber(own));
    Amount extra = ParseAmount(MixedNumber(added));
    if (extra.count == 1) {
        extra.second = extra.first;
    }
    if (sum.count < extra.count) {
        sum.first += extra.second;
    } else if (extra.count < sum.count) {
        sum.second += extra.first;
    } else {
        sum.first += extra.first;
        sum.second += extra.second;
    }
    return FormatAmountRange(sum, true);
}

std::optional<std::string> ShoppingAmount::Merge(std::string_view rowAmount, std::string_view incoming) {
    const Parts own = Split(rowAmount);
    const Parts added = Split(incoming);
    if (!EqualsNoCase(own.unit, added.unit)) {
        return std::nullopt;
    }
    const auto sum = AddQuantities(own.quantity, added.quantity);
    if (!sum) {
        return std::nullopt;
    }
    return Join(*sum, added.unit);
}
