// What the Meal-Master and MasterCook writers share: plain ASCII amounts and wrapped paragraphs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CUnit;
class UnitTables;

// The pieces the exchange formats share. Their readers predate Unicode
// fractions, so amounts are written "1 1/2"; their texts are paragraphs of
// wrapped lines.
class ExchangeText {
public:
    // "1-1/2", "1½", "0.5" and ranges "2--3" as "1 1/2", "1/2", "2-3".
    static std::string AsciiAmount(std::string_view amount);
    // The paragraphs of a stored text (lines break at "\r\n" or "\n"), blank
    // ones dropped.
    static std::vector<std::string> Paragraphs(std::string_view text);
    // A paragraph wrapped at width columns, each line after indent.
    static std::string Wrap(std::string_view paragraph, std::string_view indent, std::size_t width);
    // The text on one line, whatever line breaks the user pasted into it.
    static std::string OneLine(std::string_view text);
    // The text in a column of width characters, blanks added on the left or
    // right; longer text is left whole.
    static std::string PadLeft(const std::string& text, std::size_t width);
    static std::string PadRight(const std::string& text, std::size_t width);
    // The unit a stored unit text names, by its own name or a cooking word.
    static const CUnit* FindUnit(const UnitTables& units, std::string_view text);
};
