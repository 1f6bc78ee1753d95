// The bounds of the Options dialog's numbers and the message that refuses a value outside them.
#include "core/settings/OptionRange.h"

#include <charconv>
#include <cmath>

namespace {

constexpr std::array kTabStopLimits = {5.0, 6.0, 7.0};

// Whole numbers without a fraction, others with as few digits as they need:
// "between 0.75 and 6", not "between 0.750000 and 6.000000".
std::string FormatBound(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

} // namespace

std::string OptionRange::Message() const {
    return "Enter a number between " + FormatBound(low) + " and " + FormatBound(high) + ".";
}

OptionRange OptionRange::TabStop(int index, const std::array<double, 3>& tabs) {
    const auto at = static_cast<std::size_t>(index);
    return {index == 0 ? 0.0 : tabs[at - 1], kTabStopLimits[at]};
}

std::optional<double> OptionRange::ParseNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<TabStopProblem> CheckTabStops(const std::array<double, 3>& tabs) {
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        const OptionRange range = OptionRange::TabStop(i, tabs);
        if (!range.Contains(tabs[static_cast<std::size_t>(i)])) {
            return TabStopProblem{i, range};
        }
    }
    return std::nullopt;
}
