// Reading an equation with stand-in values to find unknown codes, missing references, loops and bad syntax.
#include "core/nutrition/EquationCheck.h"

#include "core/nutrition/Database.h"
#include "core/nutrition/ExpressionReader.h"
#include "core/nutrition/NutrientEquation.h"

#include <algorithm>
#include <array>

namespace Nutrient {

namespace {

struct BitWords {
    int bit;
    const char* text;
};

// The order here is the order in which Words lists the sentences.
constexpr std::array kBitWords = {
    BitWords{kNutrientNotLoaded, "A nutrient was not loaded."},
    BitWords{kItemNotFound, "A food item was not found."},
    BitWords{kEquationNotFound, "An equation was not found."},
    BitWords{kNotEvaluated, "An equation could not be evaluated."},
    BitWords{kUnitNotMatched, "A unit could not be matched."},
};

// Codes and references resolved against the definitions and the page's
// equations, with 1 standing in for every amount: only whether each name
// resolves matters here, not what the food holds.
class CheckingOperands : public OperandSource {
public:
    CheckingOperands(const Database& database, const std::vector<EquationDef>& equations)
        : m_database(database), m_equations(equations) {}

    // Unknown and unloaded codes are only noted. The amount 1 is returned so that reading goes on
    // and later problems are found as well.
    std::optional<Operand> Code(std::string_view code) override {
        const auto& nutrients = m_database.NutrientTable();
        const auto found = std::find_if(nutrients.begin(), nutrients.end(),
                                        [code](const auto& entry) { return entry.second.code == code; });
        if (found == nutrients.end()) {
            Note(kNutrientNotLoaded, std::string(code) + " is not the code of any nutrient.");
        } else if (!found->second.load) {
            Note(kNutrientNotLoaded, std::string(code) + " is the code of " + found->second.name +
                                         ", which is not loaded (see the Nutrients page).");
        }
        return Operand{1.0, false};
    }

    std::optional<Operand> Reference(std::string_view name) override {
        const auto found = std::find_if(m_equations.begin(), m_equations.end(),
                                        [name](const EquationDef& e) { return e.name == name; });
        if (found == m_equations.end()) {
            Note(kEquationNotFound, "@" + std::string(name) + " names no equation.");
            // A missing operand lets the read continue; Apply treats it as 0 in sums and as 1 in
            // products.
            return Operand{};
        }
        // m_open is the chain of references being read. Checking "@B" where B is "@A" and A is
        // "@B" opens B, then A, then finds B again here and notes the loop.
        if (std::find(m_open.begin(), m_open.end(), name) != m_open.end()) {
            Note(kNotEvaluated, "@" + std::string(name) + " refers back to itself.");
            return std::nullopt;
        }
        // The view points into m_equations, which stays unchanged for the whole check.
        m_open.push_back(found->name);
        // The referenced expression is read with this same source, so its own codes and references
        // are checked too.
        const auto result = ExpressionReader::Read(found->expression, this);
        m_open.pop_back();
        // As the failure unwinds, only the outermost reference adds this sentence, so a chain is
        // reported once; in the loop above it names B.
        if (!result && m_open.empty()) {
            Note(kNotEvaluated, "The equation " + found->name + " that it refers to cannot be evaluated.");
        }
        return result;
    }

    int bits = 0;
    std::string words;

private:
    // Bits always accumulate. A sentence already in words is not repeated, so a code used twice is
    // named once.
    void Note(int bit, const std::string& sentence) {
        bits |= bit;
        if (words.find(sentence) == std::string::npos) {
            words += words.empty() ? sentence : "\n" + sentence;
        }
    }

    const Database& m_database;
    const std::vector<EquationDef>& m_equations;
    std::vector<std::string_view> m_open;
};

} // namespace

// Only references are held, so the database and the equations must outlive the check.
EquationCheck::EquationCheck(const Database& database, const std::vector<EquationDef>& equations)
    : m_database(database), m_equations(equations) {}

std::optional<EquationCheck::Problem> EquationCheck::Check(std::string_view expression) const {
    // Fresh operands for each call keep Check const and keep bits from one call out of the next.
    CheckingOperands operands(m_database, m_equations);
    Problem problem;
    problem.position = ExpressionReader::FailurePosition(expression, &operands);
    problem.bits = operands.bits;
    problem.words = operands.words;
    if (problem.position) {
        problem.bits |= kNotEvaluated;
        // Example: "$FAT * )" reads to ")" at offset 7 of the original text, giving "at character
        // 8 (\")\")". "(1+2" fails at the end, giving "at its end".
        const std::string where = *problem.position < expression.size()
                                      ? "at character " + std::to_string(*problem.position + 1) + " (\"" +
                                            std::string(expression.substr(*problem.position)) + "\")"
                                      : "at its end";
        const std::string sentence = "The equation cannot be read " + where + ".";
        // The reading failure comes first, before the code and reference sentences.
        problem.words = problem.words.empty() ? sentence : sentence + "\n" + problem.words;
    }
    if (problem.bits == 0) {
        return std::nullopt;
    }
    return problem;
}

std::string EquationCheck::Words(int bits) {
    std::string words;
    for (const BitWords& entry : kBitWords) {
        // Bits with no entry in kBitWords add nothing.
        if ((bits & entry.bit) != 0) {
            words += words.empty() ? entry.text : std::string("\n") + entry.text;
        }
    }
    return words;
}

std::string EquationCheck::EquationName(std::string_view typed) {
    std::string name(typed);
    // Only spaces change: "Net Carbs" becomes "Net_Carbs", which a reference reads as one name,
    // since letters, digits and "_" make up a name.
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

} // namespace Nutrient
