// Writing amounts in ASCII fractions and wrapping paragraphs for the exchange formats.
#include "core/io/ExchangeText.h"

#include "core/quantities/AmountNotation.h"
#include "core/quantities/UnitTables.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace {

// Denominators are tried in this order, so 0.5 is written "1/2" rather than "4/8".
constexpr std::array<int, 4> kDenominators = {2, 3, 4, 8};
constexpr double kTolerance = 0.01;

// 1.5 as "1 1/2", 0.333 as "1/3"; a value no kitchen fraction is near keeps
// two decimals.
std::string AsciiNumber(double value) {
    // The tolerance is added before flooring so that 1.996 counts as 2 with a rest near zero,
    // written "2", rather than 1 with a rest near one.
    const double whole = std::floor(value + kTolerance);
    const double rest = value - whole;
    if (std::abs(rest) < kTolerance) {
        return std::to_string(static_cast<long long>(whole));
    }
    // For 1.333: whole 1, rest 0.333; halves give 1/2, too far off; thirds give 1/3, within 0.01,
    // so "1 1/3".
    for (const int denominator : kDenominators) {
        const double numerator = std::round(rest * denominator);
        if (numerator > 0 && numerator < denominator && std::abs(rest - numerator / denominator) < kTolerance) {
            const std::string fraction =
                std::to_string(static_cast<int>(numerator)) + "/" + std::to_string(denominator);
            return whole > 0 ? std::to_string(static_cast<long long>(whole)) + " " + fraction : fraction;
        }
    }
    // For 2.7, no denominator comes within 0.01, so "2.70" is written and its trailing zero
    // dropped, giving "2.7"; a bare point would also be dropped.
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.2f", value);
    std::string written(text.data());
    written.erase(written.find_last_not_of('0') + 1);
    if (written.back() == '.') {
        written.pop_back();
    }
    return written;
}

} // namespace

std::string ExchangeText::AsciiAmount(std::string_view amount) {
    // Text without a quantity is returned as given; a range is joined by one hyphen, and a parse
    // that finds no number gives an empty string.
    if (!HasQuantity(amount)) {
        return std::string(amount);
    }
    const Amount parsed = ParseAmount(amount);
    if (parsed.count == 2) {
        return AsciiNumber(parsed.first) + "-" + AsciiNumber(parsed.second);
    }
    return parsed.count == 0 ? std::string() : AsciiNumber(parsed.first);
}

std::vector<std::string> ExchangeText::Paragraphs(std::string_view text) {
    std::vector<std::string> paragraphs;
    std::size_t start = 0;
    // The loop runs while start equals the size so that the text after the last line break is
    // still looked at; empty text gives no paragraphs.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const auto first = line.find_first_not_of(" \t");
        // Only leading blanks and tabs are cut; a line holding nothing else is dropped.
        if (first != std::string_view::npos) {
            paragraphs.emplace_back(line.substr(first));
        }
        start = end + 1;
    }
    return paragraphs;
}

std::string ExchangeText::Wrap(std::string_view paragraph, std::string_view indent, std::size_t width) {
    std::string out;
    std::string line(indent);
    std::size_t pos = 0;
    // Words split at single blanks, so a run of blanks gives empty words, which are skipped.
    while (pos < paragraph.size()) {
        const std::size_t next = paragraph.find(' ', pos);
        const std::string_view word =
            paragraph.substr(pos, next == std::string_view::npos ? std::string_view::npos : next - pos);
        pos = next == std::string_view::npos ? paragraph.size() : next + 1;
        if (word.empty()) {
            continue;
        }
        // A line is ended only when it already holds a word, so a word wider than the width stands
        // alone, unbroken. Example: indent "  ", width 10: "  salt" is 6 wide, and adding "
        // pepper" would make 13, so "pepper" starts a new line.
        if (line.size() > indent.size() && line.size() + 1 + word.size() > width) {
            out += line + "\n";
            line = std::string(indent);
        }
        if (line.size() > indent.size()) {
            line += ' ';
        }
        line += word;
    }
    // An empty or all-blank paragraph gives an empty string, with no line of bare indent.
    if (line.size() > indent.size()) {
        out += line + "\n";
    }
    return out;
}

std::string ExchangeText::OneLine(std::string_view text) {
    std::string line(text);
    // Each "\r" and each "\n" becomes a blank, so "\r\n" becomes two blanks.
    for (char& c : line) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return line;
}

std::string ExchangeText::PadLeft(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string ExchangeText::PadRight(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// The unit's own name is tried first, and a cooking word only when no name matches; null when
// neither matches.
const CUnit* ExchangeText::FindUnit(const UnitTables& units, std::string_view text) {
    const CUnit* unit = units.FindUnit(text);
    return unit != nullptr ? unit : units.FindWord(text);
}
