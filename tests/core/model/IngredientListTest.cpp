// Tests of the flat ingredient list: texts of any length read back as written, and edits that leave the other lines
// alone.
#include "core/model/IngredientList.h"

#include "core/model/CIngredient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<CIngredient> Lines(const IngredientList& list) {
    return std::vector<CIngredient>(list.begin(), list.end());
}

void ExpectLines(const IngredientList& list, const std::vector<CIngredient>& expected) {
    const std::vector<CIngredient> lines = Lines(list);
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].Amount(), expected[i].Amount()) << i;
        EXPECT_EQ(lines[i].Unit(), expected[i].Unit()) << i;
        EXPECT_EQ(lines[i].Description(), expected[i].Description()) << i;
        EXPECT_EQ(lines[i].Link(), expected[i].Link()) << i;
    }
}

} // namespace

// The lengths are stored before each text in seven-bit groups: the edges of
// one, two and three groups, empty texts and bytes of every value.
TEST(IngredientList, ReadsBackTextsOfEveryLengthAsWritten) {
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) {
        everyByte.push_back(static_cast<char>(byte));
    }
    const std::vector<CIngredient> lines = {
        CIngredient("", "", ""),
        CIngredient("1\u00BD", "cup", "flour -- sifted", 20081),
        CIngredient(std::string(127, 'a'), std::string(128, 'u'), std::string(16383, 'd'), -1),
        CIngredient(std::string(16384, '2'), "", everyByte, 0x7FFFFFFF),
        CIngredient("2", "T", std::string(1, '\0') + "oil", 7),
    };
    IngredientList list;
    for (const CIngredient& line : lines) {
        list.Append(line);
    }
    ExpectLines(list, lines);
}

TEST(IngredientList, EditsOneLineAndLeavesTheOthersAsTheyWere) {
    const CIngredient salt("1", "t", "salt", 2047);
    const CIngredient pepper("", "", "pepper");
    const CIngredient oil("2", "T", "olive oil -- extra virgin", 4053);
    IngredientList list;
    list.Append(salt);
    list.Append(oil);
    list.Insert(1, pepper);
    ExpectLines(list, {salt, pepper, oil});

    const CIngredient morePepper("1/2", "t", "pepper -- freshly ground");
    list.Replace(1, morePepper);
    ExpectLines(list, {salt, morePepper, oil});
    list.SetLink(1, 2030);
    EXPECT_EQ(list[1].Link(), 2030);

    list.Move(0, 2);
    ExpectLines(list, {CIngredient("1/2", "t", "pepper -- freshly ground", 2030), oil, salt});
    list.Remove(1);
    ExpectLines(list, {CIngredient("1/2", "t", "pepper -- freshly ground", 2030), salt});
    list.Clear();
    EXPECT_TRUE(list.empty());
}

// A line copied from the list itself must survive the list's text moving
// while it is written.
TEST(IngredientList, TakesALineThatLooksIntoItself) {
    IngredientList list;
    list.Append(CIngredient("3", "cup", std::string(200, 'w') + " -- long enough to move the block", 1));
    for (int i = 0; i < 8; ++i) {
        list.Append(list[0]);
        list.Replace(0, list[list.size() - 1]);
    }
    for (const IngredientView line : list) {
        EXPECT_EQ(CIngredient(line).Description(), CIngredient(list[0]).Description());
        EXPECT_EQ(line.Amount(), "3");
    }
}

// A line edited a thousand times must not leave a thousand texts behind.
TEST(IngredientList, DropsReplacedTextsSoEditsDoNotGrowTheList) {
    IngredientList list;
    list.Append(CIngredient("1", "C", "sugar"));
    list.Append(CIngredient("2", "", "eggs"));
    for (int i = 0; i < 1000; ++i) {
        list.Replace(1, CIngredient(std::to_string(i), "", std::string(100, 'e')));
    }
    ExpectLines(list, {CIngredient("1", "C", "sugar"), CIngredient("999", "", std::string(100, 'e'))});
    IngredientList fresh;
    fresh.Append(list[0]);
    fresh.Append(list[1]);
    EXPECT_LE(list.TextBytes(), 2 * fresh.TextBytes());
}
