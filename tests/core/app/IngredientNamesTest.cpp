// Tests of the ingredient name list: reading, writing, adding new names, and where the user's copy lives.
#include "core/app/IngredientNames.h"

#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

TEST(IngredientNamesTest, ReadsTrimmedNamesAndSkipsEmptyLines) {
    TempDir dir;
    const auto path = dir.Path() / IngredientNames::kFileName;
    // The text mixes leading and trailing spaces, a CRLF ending, a blank line and a tab-only line.
    // Load is expected to trim each line, including its carriage return, and to drop lines that
    // are empty after trimming, while the inner space of "brown sugar" stays.
    std::ofstream(path) << "  flour \r\n\n\t\nbrown sugar\n";
    EXPECT_EQ(IngredientNames::Load(path), (std::vector<std::string>{"flour", "brown sugar"}));
}

TEST(IngredientNamesTest, FallsBackToTheBuiltInNames) {
    TempDir dir;
    const auto empty = dir.Path() / "empty.txt";
    std::ofstream(empty) << "\n  \n";
    // A missing file and a file of only blank lines both give the built-in list. Its size (17) and
    // its first and last entries are pinned here, so a change to that list must update these
    // checks.
    for (const auto& path : {dir.Path() / "missing.txt", empty}) {
        const auto names = IngredientNames::Load(path);
        ASSERT_EQ(names.size(), 17U);
        EXPECT_EQ(names.front(), "butter");
        EXPECT_EQ(names.back(), "yeast");
    }
}

TEST(IngredientNamesTest, WritesWhatItReadsBack) {
    TempDir dir;
    const auto path = dir.Path() / IngredientNames::kFileName;
    ASSERT_TRUE(IngredientNames::Save(path, {"leek", "fennel"}));
    EXPECT_EQ(IngredientNames::Load(path), (std::vector<std::string>{"leek", "fennel"}));
    // Save reports false when the parent folders do not exist; it is not expected to create them.
    EXPECT_FALSE(IngredientNames::Save(dir.Path() / "no" / "such" / "file.txt", {"leek"}));
}

TEST(IngredientNamesTest, TheShippedListNamesHundredsOfIngredients) {
    // SB_SHIPPED_DATA_DIR comes from the build. Only a lower bound is checked, so the shipped file
    // can grow without breaking this test.
    const auto names = IngredientNames::Load(std::filesystem::path(SB_SHIPPED_DATA_DIR) / IngredientNames::kFileName);
    EXPECT_GT(names.size(), 200U);
}

TEST(IngredientNamesTest, AddsOnlyTheNewNameOfADescription) {
    struct Case {
        const char* description;
        bool added;
        const char* last;
    };
    // Only the text before " -- " counts as the name. "  Flour " matches the existing "flour"
    // despite its case and spaces, so nothing is added. An empty description, or one with nothing
    // before the dashes, adds nothing. "Pine nuts" is added with its capitals kept.
    const Case cases[] = {
        {"leeks -- sliced thin", true, "leeks"}, {"  Flour ", false, "fennel"},    {"", false, "fennel"},
        {" -- chopped", false, "fennel"},        {"Pine nuts", true, "Pine nuts"},
    };
    for (const Case& c : cases) {
        // The list is rebuilt for each case, so one case's addition cannot change the next case's
        // result.
        std::vector<std::string> names = {"flour", "fennel"};
        EXPECT_EQ(IngredientNames::AddName(names, c.description), c.added) << c.description;
        EXPECT_EQ(names.back(), c.last) << c.description;
    }
}

TEST(IngredientNamesTest, TheUsersCopyWinsAndAddedNamesGoToTheDataFolder) {
    TempDir program;
    TempDir data;
    // FileToRead picks the data folder's copy only once that file exists. FileToWrite targets the
    // data folder whenever one is given, and falls back to the program folder when the data path
    // is empty.
    EXPECT_EQ(IngredientNames::FileToRead(program.Path(), data.Path()), program.Path() / IngredientNames::kFileName);
    std::ofstream(data.Path() / IngredientNames::kFileName) << "leek\n";
    EXPECT_EQ(IngredientNames::FileToRead(program.Path(), data.Path()), data.Path() / IngredientNames::kFileName);
    EXPECT_EQ(IngredientNames::FileToWrite(program.Path(), data.Path()), data.Path() / IngredientNames::kFileName);
    EXPECT_EQ(IngredientNames::FileToWrite(program.Path(), {}), program.Path() / IngredientNames::kFileName);
}
