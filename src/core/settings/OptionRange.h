// A number the Options dialog accepts only between two bounds, and the message that refuses the rest.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// A number the Options dialog accepts only between two bounds (both
// included), with the message that refuses a value outside them. A refused
// value never reaches the settings.
struct OptionRange {
    double low = 0;
    double high = 0;

    bool Contains(double value) const { return value >= low && value <= high; }
    // "Enter a number between 0 and 5."
    std::string Message() const;

    // The range of tab stop index (0-2): from the stop before it (0 for the
    // first) to 5, 6 or 7 inches, so the three stay in order.
    static OptionRange TabStop(int index, const std::array<double, 3>& tabs);
    // The steps each history keeps: at least one, and few enough that the
    // histories of many open books stay small.
    static constexpr OptionRange UndoSteps() { return {1, 1000}; }

    // The number a field holds, read the same on every machine; none when the
    // text is not one number.
    static std::optional<double> ParseNumber(std::string_view text);
};

// The first tab stop outside its range, with that range; none when all fit.
struct TabStopProblem {
    int index = 0;
    OptionRange range;
};
std::optional<TabStopProblem> CheckTabStops(const std::array<double, 3>& tabs);
