// The label's heading, its nutrients block by block with indented parts, and its error lines.
#include "core/nutrition/NutritionLabel.h"

#include "core/nutrition/Database.h"
#include "core/nutrition/NutrientTotals.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace Nutrient {

namespace {

// Rule weights: thick above the heading and the error lines, medium above the first row of each
// block after block '1', thin above every other row.
constexpr const char* kThickRule = "style=\"border-top: 6 solid #000000;\" nowrap";
constexpr const char* kMediumRule = "style=\"border-top: 3 solid #000000;\" nowrap";
constexpr const char* kThinRule = "style=\"border-top: 1 solid #000000;\" nowrap";

// Entry i belongs to error bit (1 << i); ErrorText numbers the anchors from 1, so bit 0 links to
// "#ERR1". Bits above the fifth have no entry and never reach the label.
constexpr std::array<const char*, 5> kErrorMessages = {
    "A nutrient was not loaded.",          "A food item was not found.",   "An equation was not found.",
    "An equation could not be evaluated.", "A unit could not be matched.",
};

// Saturated, monounsaturated and polyunsaturated fat, fibre and sugars stand
// indented under the total above them.
bool IsSubRow(int key) {
    return key == 4 || key == 5 || key == 6 || key == 10 || key == 11;
}

// "%.0lf" rounds to a whole number before the unit is appended after a space, so 12.6 with "g"
// gives "13 g". Trailing spaces are trimmed so an empty unit leaves just "13".
std::string ValueText(double amount, const std::string& unit) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0lf ", amount);
    std::string text = buffer + unit;
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

// The blank text only carries the style (bold as asked, size "2") and goes to Text as its second
// argument, as Build does when the error text takes the heading's style.
std::unique_ptr<LabelHtml> Styled(std::string text, bool bold) {
    auto style = LabelHtml::Text("");
    style->bold = bold;
    style->size = "2";
    return LabelHtml::Text(std::move(text), *style);
}

// Adds a name cell and a right-aligned value cell, both with the same rule, so the border runs
// across the whole row of the two-column table.
void AddPair(LabelHtml& table, const NutritionLabel::Row& row, const std::string& value, bool boldName,
             const char* rule) {
    table.AddCell(Styled(row.name, boldName)).extra = rule;
    LabelHtml& valueCell = table.AddCell(Styled(value, false));
    valueCell.horizontalAlign = LabelHtml::Align::Right;
    valueCell.extra = rule;
}

} // namespace

NutritionLabel::NutritionLabel(const Database& database, const NutrientTotals& totals)
    : m_database(database), m_totals(totals) {}

// The keys are scanned once per block, so rows come out ordered by label block first and key
// second. A key without a value, or without info in the database, gives no row, and keys 51 to 99
// and above 119 never appear.
std::vector<NutritionLabel::Row> NutritionLabel::Rows(const Database& database, const NutrientTotals& totals) {
    std::vector<Row> rows;
    const auto addKey = [&](int key, char block) {
        const auto amount = totals.Value(key);
        if (!amount) {
            return;
        }
        const auto info = database.Info(key);
        if (info && info->labelBlock == block) {
            rows.push_back({key, info->name, info->unit, *amount});
        }
    };
    for (const char block : {'1', '2', '3', '4'}) {
        for (int key = 1; key <= 50; ++key) {
            addKey(key, block);
        }
        for (int key = 100; key <= 119; ++key) {
            addKey(key, block);
        }
    }
    return rows;
}

// The multiplier starts as scale. Per serving it is replaced by 1 / servings: 4 servings gives
// 0.25 and scale is not applied. Without servings (0 or fewer), per serving falls back to "Recipe"
// with scale as the multiplier.
NutritionLabel::Heading NutritionLabel::MakeHeading(bool perServing, int servings, bool links, double scale) {
    Heading heading{"Amount Per ", scale};
    if (perServing && servings > 0) {
        // With links the word is an anchor to the other view: the per-serving heading links
        // "#SWAP_RECIPE" and the per-recipe heading "#SWAP_SERVING".
        heading.text += links ? "<a href=\"#SWAP_RECIPE\">Serving</a>" : "Serving";
        heading.multiplier = 1.0 / servings;
    } else if (!perServing && links && servings > 0) {
        heading.text += "<a href=\"#SWAP_SERVING\">Recipe</a>";
    } else {
        heading.text += "Recipe";
    }
    // The shown count is the scaled one, rounded: 4 servings at scale 1.5 shows 6.
    if (servings > 0) {
        heading.text += "<br>Number of Servings: " + std::to_string(std::lround(servings * scale));
    }
    return heading;
}

// The nesting is a paragraph root, then a one-column frame table with white fill and border. Its
// single full-width cell holds the title and then a two-column body of heading, nutrient rows and
// error lines, in that order of adding.
std::unique_ptr<LabelHtml> NutritionLabel::Build(bool perServing, int servings, bool links, double scale) const {
    const Heading heading = MakeHeading(perServing, servings, links, scale);

    auto root = LabelHtml::Text("");
    root->paragraph = true;
    root->childrenInside = true;
    root->face = "Arial Narrow";

    auto frame = LabelHtml::Table(1);
    frame->cellPadding = 3;
    frame->colour = std::array<int, 3>{255, 255, 255};
    frame->extra = "style=\"border: 1 solid #000000\"";
    LabelHtml& cell = *frame->Add(LabelHtml::Cell());
    cell.wrap = false;
    cell.width = 100;
    cell.widthUnit = LabelHtml::SizeUnit::Percent;

    // The asterisk on the title points at the error lines at the foot of the label and appears
    // when any error bit is set.
    auto title = LabelHtml::Text(m_totals.ErrorBits() != 0 ? "Nutrition Facts*" : "Nutrition Facts");
    title->bold = true;
    title->face = "Arial";
    title->size = "4";
    cell.Add(std::move(title));

    auto body = LabelHtml::Table(2);
    body->verticalAlign = LabelHtml::Align::Top;
    body->width = 100;
    body->widthUnit = LabelHtml::SizeUnit::Percent;

    auto headingText = LabelHtml::Text(heading.text);
    headingText->size = "1";
    // The error text is made before headingText is moved into its cell, because it takes
    // *headingText as its style; after the move that pointer would be empty.
    auto errorText = LabelHtml::Text(ErrorText(links), *headingText);
    LabelHtml& headingCell = body->AddCell(std::move(headingText));
    headingCell.columnSpan = 2;
    headingCell.height = 15;
    headingCell.heightUnit = LabelHtml::SizeUnit::Pixels;
    headingCell.extra = kThickRule;

    // The rows go between the heading cell and the error cell, since the body keeps cells in the
    // order they are added.
    AddNutrientRows(*body, heading.multiplier);

    LabelHtml& errorCell = body->AddCell(std::move(errorText));
    errorCell.extra = kThickRule;
    errorCell.columnSpan = 2;

    cell.Add(std::move(body));
    root->Add(std::move(frame));
    return root;
}

// A run of consecutive sub-rows shares one nested table, 90% wide, right-aligned and spanning both
// columns, so the run reads as indented. Any main row ends the run, and the next sub-row starts a
// new nested table.
void NutritionLabel::AddNutrientRows(LabelHtml& body, double multiplier) const {
    LabelHtml* nested = nullptr;
    int block = 0;
    bool firstOfBlock = false;
    for (const Row& row : Rows(m_database, m_totals)) {
        const auto info = m_database.Info(row.key);
        // block starts at 0, so the first row always counts as first of its block. Blocks are
        // compared as the characters '1' to '4'.
        const int rowBlock = info ? info->labelBlock : 0;
        firstOfBlock = rowBlock != block;
        block = rowBlock;
        const std::string value = ValueText(row.amount * multiplier, row.unit);
        if (!IsSubRow(row.key)) {
            nested = nullptr;
            // Only main rows get the medium rule, and block '1' never does, since its first row
            // sits right under the heading's thick rule.
            AddPair(body, row, value, true, firstOfBlock && block != '1' ? kMediumRule : kThinRule);
            continue;
        }
        if (nested == nullptr) {
            auto table = LabelHtml::Table(2);
            table->width = 90;
            table->widthUnit = LabelHtml::SizeUnit::Percent;
            table->verticalAlign = LabelHtml::Align::Top;
            nested = table.get();
            LabelHtml& holder = body.AddCell(std::move(table));
            holder.wrap = false;
            holder.horizontalAlign = LabelHtml::Align::Right;
            holder.columnSpan = 2;
        }
        AddPair(*nested, row, value, false, kThinRule);
    }
}

// Zero bits give the success line. Otherwise there is one "* " line per set bit in bit order, each
// ending in "<br>": bits 5 (0b101) give the "not loaded" and "equation was not found" lines,
// anchored "#ERR1" and "#ERR3" when links is on.
std::string NutritionLabel::ErrorText(bool links) const {
    const std::int32_t bits = m_totals.ErrorBits();
    if (bits == 0) {
        return "All ingredients linked successfully";
    }
    std::string text;
    for (std::size_t i = 0; i < kErrorMessages.size(); ++i) {
        if ((bits & (1 << i)) == 0) {
            continue;
        }
        const std::string message = kErrorMessages[i];
        if (links) {
            text += "* <a href=\"#ERR" + std::to_string(i + 1) + "\">" + message + "</a><br>";
        } else {
            text += "* " + message + "<br>";
        }
    }
    return text;
}

} // namespace Nutrient
