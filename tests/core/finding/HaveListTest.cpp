// Tests of the have-list of What Can I Make?: typed names, staples, optional lines and substring matches.
#include "core/finding/HaveList.h"

#include "core/model/CRecipe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(HaveList, SplitsTypedNamesAtCommasDroppingBlanks) {
    const struct {
        const char* typed;
        std::vector<std::string> entries;
    } cases[] = {
        {"chicken,rice", {"CHICKEN", "RICE"}},
        {"chicken, rice", {"CHICKEN", "RICE"}},
        {"chicken , rice", {"CHICKEN", "RICE"}},
        {"chicken,,rice,", {"CHICKEN", "RICE"}},
        {"  ,  ", {}},
        {"crème fraîche", {"CRÈME FRAÎCHE"}},
    };
    for (const auto& c : cases) {
        HaveList have;
        have.AddTyped(c.typed);
        EXPECT_EQ(have.Entries(), c.entries) << c.typed;
    }
}

TEST(HaveList, StartsWithTheStaplesInOrder) {
    const HaveList staples = HaveList::WithStaples();
    const auto& entries = staples.Entries();
    ASSERT_EQ(entries.size(), 13u);
    EXPECT_EQ(entries.front(), "SALT");
    EXPECT_EQ(entries.back(), "MARGARINE");
}

TEST(HaveList, DecidesWhichLinesMustBeOnHand) {
    const struct {
        std::vector<std::string> lines;
        const char* typed;
        bool staples;
        bool canMake;
    } cases[] = {
        {{}, "", false, true},                                 // nothing needed
        {{"salt, optional"}, "", false, true},                 // OPTIONAL after the start: skipped
        {{"optional salt"}, "", false, false},                 // OPTIONAL at the start: required
        {{"optional salt"}, "", true, true},                   // ... and SALT covers it
        {{"ground black pepper"}, "", true, true},             // PEPPER is inside the name
        {{"eggplant -- diced"}, "", true, true},               // EGG is inside EGGPLANT
        {{"chicken breast", "rice"}, "chicken", false, false}, // one line missing
        {{"chicken breast", "rice"}, "chicken,rice", false, true},
        {{"  ", "rice"}, "rice", false, true}, // a blank name is skipped
    };
    for (const auto& c : cases) {
        CRecipe recipe;
        for (const auto& line : c.lines) {
            recipe.AppendIngredient(CIngredient("1", "", line));
        }
        HaveList have = c.staples ? HaveList::WithStaples() : HaveList();
        have.AddTyped(c.typed);
        EXPECT_EQ(have.CanMake(recipe), c.canMake) << (c.lines.empty() ? "" : c.lines.front()) << " / " << c.typed;
    }
}
