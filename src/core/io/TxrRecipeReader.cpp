// Reads the single recipe of a ".txr" file, saved from a recipe web site as lines of fields.
#include "core/io/TxrRecipeReader.h"

#include "core/io/TextLineCursor.h"
#include "core/model/CIngredient.h"
#include "core/model/CRecipe.h"
#include "core/quantities/AmountNotation.h"
#include "core/quantities/CUnit.h"
#include "core/quantities/UnitTables.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr std::string_view kPilcrow = "\xC2\xB6";
constexpr std::string_view kSectionLine = "-";
constexpr std::size_t kHeaderLines = 4;

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // Each search resumes after the text just inserted, so the replacement itself is never matched
    // again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// The site ends each paragraph with a pilcrow, after its full stop.
std::string InstructionLine(std::string_view line) {
    std::string text(line);
    // The longer full-stop form goes first so its space is not left behind, and the full stop goes
    // with the pilcrow: "Stir." then a pilcrow becomes "Stir" and a line break, while a pilcrow
    // after anything else becomes a space.
    ReplaceAll(text, std::string(". ") + std::string(kPilcrow), "\r\n");
    ReplaceAll(text, std::string(".") + std::string(kPilcrow), "\r\n");
    ReplaceAll(text, kPilcrow, " ");
    return text;
}

std::string_view WithoutCarriageReturn(std::string_view line) {
    // The cursor splits only at line feeds, so a file with CRLF ends leaves a carriage return on
    // each line.
    return line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
}

// The servings line, from which the amounts per serving are scaled.
struct Header {
    std::string title;
    std::string keywords;
    std::string servings;
    double scale = 0.0;
};

Header ReadHeader(TextLineCursor& cursor) {
    std::array<std::string, kHeaderLines> lines;
    // A file of fewer than four lines leaves the remaining header fields empty.
    for (std::size_t i = 0; i < kHeaderLines && !cursor.AtEnd(); ++i) {
        lines[i] = std::string(WithoutCarriageReturn(cursor.Next()));
    }
    Header header;
    header.title = lines[0];
    header.keywords = lines[1];
    std::replace(header.keywords.begin(), header.keywords.end(), ',', ';');
    // Kept as text for the end of the instructions: the servings line, then the yield line without
    // its first word, so "4" and "Makes 12 muffins" give "4 12 muffins".
    header.servings = lines[2] + " ";
    header.scale = ParseAmount(lines[2]).first;
    const std::size_t space = lines[3].find(' ');
    header.servings += space == std::string::npos ? lines[3] : lines[3].substr(space + 1);
    return header;
}

// Amounts are per serving. A servings line without a number would turn
// every amount into nothing, so the amounts are then kept as written.
std::string AmountForServings(std::string_view line, double servings) {
    return servings > 0.0 ? ScaleAmount(line, servings) : std::string(line);
}

} // namespace

std::unique_ptr<CRecipe> TxrRecipeReader::Read(std::string_view text) const {
    TextLineCursor cursor(text);
    const Header header = ReadHeader(cursor);
    auto recipe = std::make_unique<CRecipe>();
    recipe->SetTitle(header.title);
    recipe->SetKeywords(header.keywords);
    // Only a scale from one up to the limit sets the servings, truncated: 2.5 gives 2.
    if (header.scale >= 1.0 && header.scale <= CRecipe::kMostServings) {
        recipe->SetServings(static_cast<int>(header.scale));
    }
    bool inIngredients = false;
    bool inInstructions = false;
    std::string instructions;
    while (!cursor.AtEnd()) {
        const std::string_view line = WithoutCarriageReturn(cursor.Next());
        // Each "-" flips the sections: the first opens the ingredients, the second the
        // instructions, a third the ingredients again; lines before the first are skipped.
        if (line == kSectionLine) {
            inInstructions = inIngredients;
            inIngredients = !inIngredients;
            continue;
        }
        if (inIngredients) {
            // The amount is this line and the unit and description are the next two, so a "-" in
            // those places is not taken as a section mark.
            if (cursor.AtEnd()) {
                break;
            }
            const std::string_view unit = WithoutCarriageReturn(cursor.Next());
            if (cursor.AtEnd()) {
                break;
            }
            const std::string_view description = WithoutCarriageReturn(cursor.Next());
            recipe->AppendIngredient(
                IngredientView(AmountForServings(line, header.scale), UnitName(unit), std::string(description)));
        } else if (inInstructions) {
            // Lines join with no separator; line breaks come only from the pilcrows.
            instructions += InstructionLine(line);
        }
    }
    recipe->SetText(instructions + "\r\n" + header.servings);
    return recipe;
}

std::string TxrRecipeReader::UnitName(std::string_view line) const {
    // A unit the tables know takes their name; an unknown one is kept as written.
    const CUnit* unit = m_units.FindUnit(line);
    return unit != nullptr ? unit->Name() : std::string(line);
}
