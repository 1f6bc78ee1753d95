// Tests of remembering the unit each word of ingredient text names.
#include "core/quantities/UnitWords.h"

#include "core/quantities/UnitTables.h"

#include <gtest/gtest.h>

#include <string>

// Whatever is remembered, each answer is the one the unit tables give, also
// when a word comes again in another case or after many other words.
TEST(UnitWords, AnswersAsTheUnitTablesDoForEveryWordAndRepeat) {
    const UnitTables units;
    UnitWords words(units);
    const char* const asked[] = {"c", "C", "cup", "Cups", "tb", "T", "t", "lb", "oz", "g", "kg", "", "large", "flour"};
    for (int round = 0; round < 2; ++round) {
        for (const char* word : asked) {
            const CUnit* unit = units.FindUnit(word);
            EXPECT_EQ(words.Abbreviation(word), unit != nullptr ? unit->Abbreviation() : std::string())
                << word << " in round " << round;
        }
    }
    for (int i = 0; i < 5000; ++i) {
        EXPECT_EQ(words.Abbreviation("word" + std::to_string(i)), "");
    }
    EXPECT_EQ(words.Abbreviation("cup"), units.FindUnit("cup")->Abbreviation());
}
