// Tests of completing the ingredient name of a typed line after its amount and unit.
#include "gui/sheets/IngredientCompleter.h"

#include "core/quantities/UnitTables.h"

#include <gtest/gtest.h>

TEST(IngredientCompleterTest, CompletesTheNameAfterTheAmountAndUnitTyped) {
    struct Case {
        const char* typed;
        int matches;
        const char* completion;
    };
    // Matching ignores case and looks only at the name after the amount and unit, which are kept
    // as typed. For example, "bu" matches both butter and buttermilk with butter first, and
    // "kiwis" matches nothing.
    const Case cases[] = {
        {"fl", 1, "flour"},          {"1 c FL", 1, "1 c flour"},
        {"2 T bu", 2, "2 T butter"}, {"1 1/2 lb buttermi", 1, "1 1/2 lb buttermilk"},
        {"3 kiwis", 0, ""},
    };
    UnitTables units;
    IngredientCompleter completer({"flour", "butter", "buttermilk", "salt"}, units, nullptr);
    for (const Case& c : cases) {
        // One completer serves every case; each prefix replaces the one before.
        completer.setCompletionPrefix(c.typed);
        EXPECT_EQ(completer.completionCount(), c.matches) << c.typed;
        if (c.matches > 0) {
            EXPECT_EQ(completer.currentCompletion(), c.completion) << c.typed;
        }
    }
}
