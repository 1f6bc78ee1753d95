// Tests of the word index: cutting text into words, stop words, phrases, and all- or any-word lookups.
#include "core/search/Dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tovik::Dictionary;

std::vector<std::string> Tokens(std::string_view text) {
    std::vector<std::string> tokens;
    std::size_t position = 0;
    std::string token;
    // NextToken advances position over text and returns false once no token is left.
    while (Dictionary::NextToken(text, position, token)) {
        tokens.push_back(token);
    }
    return tokens;
}

// The addresses of the four ints are the indexed objects, so results can be compared by pointer.
struct Indexed : ::testing::Test {
    int eggs = 1, eggplant = 2, nutmeg = 3, soup = 4;
    Dictionary index;

    void SetUp() override {
        index.AddText("Eggs, whole, raw", &eggs);
        index.AddText("Eggplant, raw", &eggplant);
        index.AddText("Nutmeg ground", &nutmeg);
        index.AddText("Tomato soup (canned)", &soup);
    }

    Dictionary::ObjectList Find(std::string_view text, bool all, bool partial = true) {
        Dictionary::ObjectList results;
        // Search appends to results, so each call starts from an empty list.
        index.Search(text, all, results, partial);
        return results;
    }
};

} // namespace

// Only spaces separate tokens, so a tab stays inside "olive\toil". A quoted phrase is one token,
// empty quotes give an empty token, and an unclosed quote runs to the end.
TEST(Dictionary, CutsTokensAtSpacesAndQuotedPhrases) {
    EXPECT_EQ(Tokens("  olive\toil  \"olive oil\" garlic"),
              (std::vector<std::string>{"olive\toil", "olive oil", "garlic"}));
    EXPECT_EQ(Tokens("\"\" open \"quote"), (std::vector<std::string>{"", "open", "quote"}));
}

// AcceptWord changes its argument in place. Brackets are stripped and "1/2%" becomes "12", while
// hyphens, apostrophes and a trailing dot stay. Words of two letters, stop words such as THE and
// TEM, and "ONLY FROM" are rejected.
TEST(Dictionary, AcceptsWordsLongerThanTwoOutsideTheStopText) {
    const struct {
        std::string word;
        bool accepted;
        std::string stripped;
    } cases[] = {
        {"(CANNED)", true, "CANNED"},
        {"OZ", false, "OZ"},
        {"THE", false, "THE"},
        {"TEM", false, "TEM"},
        {"ONLY FROM", false, "ONLY FROM"},
        {"1/2%", false, "12"},
        {"SALT-FREE", true, "SALT-FREE"},
        {"O'BRIEN.", true, "O'BRIEN."},
    };
    // The loop copies each case, so AcceptWord changes the copy and c.stripped checks the result.
    for (auto c : cases) {
        EXPECT_EQ(Dictionary::AcceptWord(c.word), c.accepted) << c.stripped;
        EXPECT_EQ(c.word, c.stripped);
    }
}

// Partial lookup matches words that begin with the search text, listing eggplant before eggs.
// Exact lookup needs the whole word. "canned" is found though the text had it in brackets.
TEST_F(Indexed, PartialLookupFindsWordsStartingWithTheSameLetter) {
    EXPECT_EQ(Find("egg", false), (Dictionary::ObjectList{&eggplant, &eggs}));
    EXPECT_EQ(Find("egg", false, false), Dictionary::ObjectList{});
    EXPECT_EQ(Find("eggs", false, false), Dictionary::ObjectList{&eggs});
    EXPECT_EQ(Find("canned", false), Dictionary::ObjectList{&soup});
}

// In any-word mode each word's matches are appended in turn: "egg" gives eggplant, eggs and "raw"
// gives eggs, eggplant, so repeats stay. All-word mode keeps only objects that every word finds.
TEST_F(Indexed, AllWordsNeedsEveryWordAndAnyWordKeepsRepeats) {
    EXPECT_EQ(Find("egg raw", true), (Dictionary::ObjectList{&eggplant, &eggs}));
    EXPECT_EQ(Find("egg whole", true), Dictionary::ObjectList{&eggs});
    EXPECT_EQ(Find("egg caviar", true), Dictionary::ObjectList{});
    EXPECT_EQ(Find("egg raw", false), (Dictionary::ObjectList{&eggplant, &eggs, &eggs, &eggplant}));
}

TEST_F(Indexed, StopWordsAloneFindNothing) {
    EXPECT_TRUE(Find("the and", false).empty());
    EXPECT_TRUE(Find("the and", true).empty());
}

// The phrase finds only text that had it in quotes; "olive oil" added unquoted is indexed as two
// words and does not match.
TEST(Dictionary, QuotedPhraseMatchesOnlyIndexedPhrases) {
    int dressing = 1, oil = 2;
    Dictionary index;
    index.AddText("\"olive oil\" garlic", &dressing);
    index.AddText("olive oil", &oil);
    Dictionary::ObjectList results;
    index.Search("\"olive oil\"", false, results, false);
    EXPECT_EQ(results, Dictionary::ObjectList{&dressing});
}

TEST(Dictionary, SameTextTwiceListsTheObjectTwice) {
    int item = 1;
    Dictionary index;
    index.AddText("butter", &item);
    index.AddText("butter", &item);
    Dictionary::ObjectList results;
    index.Search("butter", false, results, false);
    EXPECT_EQ(results.size(), 2u);
}

TEST(Dictionary, ReportsEveryWordExaminedInPartialMode) {
    struct Counting : Dictionary {
        int calls = 0;
        void OnProgress(std::size_t, std::size_t) override { ++calls; }
    } index;
    int item = 1;
    index.AddText("bread butter beans cheese", &item);
    Dictionary::ObjectList results;
    index.Search("butter", false, results, true);
    // Partial mode reports each word sharing the search word's first letter (bread, butter and
    // beans), while exact mode reports none.
    EXPECT_EQ(index.calls, 3);
    index.Search("butter", false, results, false);
    EXPECT_EQ(index.calls, 3);
}

// ASCII letters and accented Latin-1 letters are upper-cased. ÿ, ÷, the en dash and ½ pass through
// unchanged.
TEST(Dictionary, UpperCasesAsciiAndLatinAccentsOnly) {
    const struct {
        const char* text;
        const char* upper;
    } cases[] = {
        {"crème brûlée", "CRÈME BRÛLÉE"},
        {"CRÈME", "CRÈME"},
        {"jalapeño ÿ ÷", "JALAPEÑO ÿ ÷"}, // ÿ's capital is outside Latin-1; ÷ has none
        {"señor – ½", "SEÑOR – ½"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Dictionary::Upper(c.text), c.upper) << c.text;
    }
}

// Distinct text lists an object once per word, so the repeated "tomato" puts soup in the results
// once.
TEST(Dictionary, DistinctTextListsTheObjectOncePerWord) {
    int soup = 1, stew = 2;
    Dictionary index;
    index.AddDistinctText("tomato soup with tomato", &soup);
    index.AddDistinctText("tomato stew", &stew);
    Dictionary::ObjectList results;
    index.Search("tomato", false, results, false);
    EXPECT_EQ(results, (Dictionary::ObjectList{&soup, &stew}));
}

// Even-numbered objects hold both words. Adding them in ascending and then descending order shows
// that all-word results follow the first word's list, whichever order it holds.
TEST(Dictionary, AllWordsKeepsTheFirstWordsOrderWhetherListsAreSortedOrNot) {
    int objects[4] = {};
    for (const bool ascending : {true, false}) {
        Dictionary index;
        for (int i = 0; i < 4; ++i) {
            const int at = ascending ? i : 3 - i;
            index.AddText(at % 2 == 0 ? "basil lemon" : "basil", &objects[at]);
        }
        Dictionary::ObjectList results;
        index.Search("basil lemon", true, results, false);
        const Dictionary::ObjectList expected = ascending ? Dictionary::ObjectList{&objects[0], &objects[2]}
                                                          : Dictionary::ObjectList{&objects[2], &objects[0]};
        EXPECT_EQ(results, expected) << ascending;
    }
}
