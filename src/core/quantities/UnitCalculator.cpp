// Choosing the calculator's family and units, and converting its value between them.
#include "core/quantities/UnitCalculator.h"

#include "core/quantities/AmountNotation.h"
#include "core/quantities/CUnit.h"
#include "core/quantities/UnitTables.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

// FormatNumber starts from four decimals; a magnitude below one gets its leading zeros plus four
// more, capped at twelve.
constexpr int kLeastDecimals = 4;
constexpr int kMostDecimals = 12;
constexpr int kSignificantDigits = 4;

// Only text with a point is trimmed: "2.5000" becomes "2.5", "3.0000" becomes "3" once the bare
// point goes, and "-0.0000" from a tiny negative becomes "0"; "100" keeps its zeros.
std::string TrimZeros(std::string text) {
    if (text.find('.') == std::string::npos) {
        return text;
    }
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

} // namespace

UnitCalculator::UnitCalculator(const UnitTables& tables) : m_tables(tables), m_family(UnitTables::Volume) {}

std::vector<std::string> UnitCalculator::FamilyNames() const {
    std::vector<std::string> names;
    for (int family = 0; family < UnitTables::kFamilyCount; ++family) {
        names.push_back(m_tables.Type(family).Name());
    }
    return names;
}

std::vector<std::string> UnitCalculator::UnitNames() const {
    std::vector<std::string> names;
    for (const auto& unit : m_tables.Type(m_family).Units()) {
        names.push_back(unit->Name());
    }
    return names;
}

void UnitCalculator::SetFamily(int family) {
    if (family < 0 || family >= UnitTables::kFamilyCount) {
        return;
    }
    m_family = family;
    m_from = 0;
    // The second unit becomes the target when the family has two or more units; min keeps a
    // one-unit family on position 0.
    m_to = std::min<std::size_t>(1, UnitCount() - 1);
}

void UnitCalculator::SetFrom(std::size_t position) {
    if (position < UnitCount()) {
        m_from = position;
    }
}

void UnitCalculator::SetTo(std::size_t position) {
    if (position < UnitCount()) {
        m_to = position;
    }
}

const CUnit& UnitCalculator::FromUnit() const {
    return UnitAt(m_from);
}

const CUnit& UnitCalculator::ToUnit() const {
    return UnitAt(m_to);
}

const CUnit& UnitCalculator::UnitAt(std::size_t position) const {
    return *m_tables.Type(m_family).Units().at(position);
}

std::size_t UnitCalculator::UnitCount() const {
    return m_tables.Type(m_family).Units().size();
}

std::string UnitCalculator::Result() const {
    if (!HasQuantity(m_value)) {
        return {};
    }
    // A count of 2 is a range; its two converted ends are joined by "--".
    const Amount amount = ParseAmount(m_value);
    std::string result = FormatNumber(ConvertAmount(amount.first, FromUnit(), ToUnit()));
    if (amount.count == 2) {
        result += "--" + FormatNumber(ConvertAmount(amount.second, FromUnit(), ToUnit()));
    }
    return result;
}

std::string UnitCalculator::FormatNumber(double value) {
    if (!std::isfinite(value)) {
        return {};
    }
    int decimals = kLeastDecimals;
    const double magnitude = std::fabs(value);
    if (magnitude > 0.0 && magnitude < 1.0) {
        // For 0.00123, log10 is about -2.91 and its floor is -3, so there are 2 leading zeros and
        // 6 decimals; "0.001230" then trims to "0.00123". For 1e-20 the sum of 23 is clamped to
        // 12.
        const int leadingZeros = -static_cast<int>(std::floor(std::log10(magnitude))) - 1;
        decimals = std::clamp(leadingZeros + kSignificantDigits, kLeastDecimals, kMostDecimals);
    }
    // to_chars, unlike printf, never writes the decimal comma of the user's locale.
    std::array<char, 64> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    // A value too large to write in 64 fixed characters makes to_chars fail, and it is then shown
    // as nothing, like a non-finite value.
    if (error != std::errc()) {
        return {};
    }
    return TrimZeros(std::string(buffer.data(), end));
}
