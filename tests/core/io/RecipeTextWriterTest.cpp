// Tests of writing recipes as our own text format: wrapping, and a whole book that reads back the same.
#include "core/io/RecipeTextWriter.h"
#include "RecipeTextTestSupport.h"
#include "core/io/RecipeTextDecoder.h"
#include "core/io/RecipeTextReader.h"
#include "core/quantities/IngredientLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Builds a recipe owned by the caller. The ingredients are appended in the order given, and the
// instructions are stored exactly as passed, including any CRLF line breaks.
std::unique_ptr<CRecipe> MakeRecipe(const std::string& title, const std::vector<IngredientParts>& lines,
                                    const std::string& instructions) {
    auto recipe = std::make_unique<CRecipe>();
    recipe->SetTitle(title);
    for (const auto& line : lines) {
        recipe->AppendIngredient(CIngredient(line.amount, line.unit, line.description));
    }
    recipe->SetText(instructions);
    return recipe;
}

// Repeats the 10-character "stir well " until the text is at least `length` long, then cuts it to
// exactly `length`. With 200 or 300 the cut lands right after a space.
std::string LongParagraph(std::size_t length) {
    std::string text;
    while (text.size() < length) {
        text += "stir well ";
    }
    text.resize(length);
    // A cut that ends on a space turns that space into 'x', so the paragraph always ends with a
    // letter. For 200, the 20 repetitions end in a space, which becomes "...stir welx".
    if (text.back() == ' ') {
        text.back() = 'x';
    }
    return text;
}

TEST(RecipeTextWriter, WritesTheOwnRecipeBlock) {
    std::string out;
    RecipeTextWriter::WriteRecipeBlock(
        out, *MakeRecipe("Pancakes", {{"1-1/2", "C", "flour"}, {"", "", "salt"}}, "Whisk.\r\nFry."), kPaddedForm);
    // The amount is right-aligned in eight columns and the unit left-aligned in eight, each
    // followed by a space. The description therefore starts after 18 characters even when amount
    // and unit are empty, as on the salt line. Each instruction line is tab-indented with CRLF
    // turned into LF, and two blank lines close the block.
    EXPECT_EQ(out, "RECIPE\nPancakes\n\n"
                   "   1-1/2 C        flour\n"
                   "                  salt\n"
                   "\n\tWhisk.\n\tFry.\n\n\n");
}

TEST(RecipeTextWriter, WrapsTextAtEightyColumnsAndReadsItBackAsOneParagraph) {
    const std::string paragraph = LongParagraph(200);
    std::string out;
    RecipeTextWriter::WriteTextBlock(out, paragraph);
    // Three line feeds mean the 200 characters became exactly three lines.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 3);
    // `start` and `end` bound one line without its line feed, so the check below is on the line's
    // length.
    for (std::size_t start = 0, end = out.find('\n'); end != std::string::npos;
         start = end + 1, end = out.find('\n', start)) {
        EXPECT_LE(end - start, 80u);
    }
    TextLineCursor cursor(out);
    // The wrapped lines must read back as a single paragraph equal to the input. The breaks the
    // writer added are not kept.
    EXPECT_EQ(RecipeTextReader::ReadTextBlock(cursor, RecipeTextReader::TextEnd::TwoBlankLines), paragraph);
}

TEST(RecipeTextWriter, EmptyTextWritesNothingAndLongWordsAreNotCut) {
    std::string out;
    // An empty text writes nothing, not even a line feed, so `out` is still empty for the next
    // call to append to.
    RecipeTextWriter::WriteTextBlock(out, "");
    EXPECT_EQ(out, "");
    const std::string word(120, 'w');
    RecipeTextWriter::WriteTextBlock(out, word + " end");
    // The 120-character word is longer than the wrap width, yet it is written whole on one line
    // with its trailing space. Only then does the break come, with "end" starting the next line
    // without a tab.
    EXPECT_EQ(out, "\t" + word + " \nend\n");
}

// Everything the own text carries comes back: titles as written, amounts,
// units and descriptions, paragraphs, empty paragraphs and long lines.
TEST(RecipeTextWriter, BookWrittenAsOwnTextReadsBackTheSame) {
    CRecipeBook book(7);
    book.SetTitle("Everyday Cooking");
    // The CRLF in the book's text must come back as CRLF after the round trip.
    book.SetText("Our kitchen's book.\r\nSecond line.");
    // The amounts cover a mixed fraction, "--" ranges, a range of mixed numbers, non-ASCII bytes,
    // and no amount at all. The units include a parenthesised size, a word and none, and one
    // description holds non-ASCII bytes.
    book.AddRecipe(MakeRecipe("grandma's BBQ sauce",
                              {{"1-1/2", "C", "ketchup"},
                               {"2--3", "T", "vinegar"},
                               {"\xC2\xBD", "t", "salt"},
                               {"10-1/2--12", "oz", "tomato paste"},
                               {"1", "(16 oz) can", "tomatoes"},
                               {"2", "large", "eggs"},
                               {"", "", "pepper to taste"},
                               {"3", "",
                                "cr\xC3\xA8me fra\xC3\xAE"
                                "che spoons"}},
                              "Mix.\r\n\r\n" + LongParagraph(300) +
                                  "\r\nSimmer at 180\xC2\xB0"
                                  "C."));
    auto chapter = std::make_unique<CRecipeChapter>();
    chapter->SetTitle("Soups");
    chapter->SetText("Warm bowls.");
    // The book takes ownership of the chapter. The returned reference is how recipes are added to
    // it after the move.
    CRecipeChapter& soups = book.AddChapter(std::move(chapter));
    soups.AddRecipe(MakeRecipe("Tomato Soup", {{"1", "can", "tomatoes"}}, "Heat."));
    // A recipe with no ingredients and empty instructions must still come back as its own recipe.
    soups.AddRecipe(MakeRecipe("Plain Water", {}, ""));

    // Every one of the three ingredient forms must round-trip. `form` is streamed into each
    // failure to tell which form broke.
    for (const int form : {kPaddedForm, kTabbedForm, kColumnsForm}) {
        const auto read = ReadRecipeText(RecipeTextWriter::BookText(book, form));
        // Zero unplaced lines means the reader found a place in the book for every line the writer
        // produced.
        EXPECT_EQ(read.result.unplacedLines, 0u) << form;
        EXPECT_EQ(read.book->Title(), book.Title()) << form;
        EXPECT_EQ(read.book->Text(), book.Text()) << form;
        ASSERT_EQ(read.book->Chapters().size(), 1u) << form;
        EXPECT_EQ(read.book->Chapters()[0]->Title(), "Soups") << form;
        EXPECT_EQ(read.book->Chapters()[0]->Text(), "Warm bowls.") << form;
        // Recipes are compared by position, so the reader must rebuild them in the order
        // `AllRecipes` lists the original's.
        const auto original = AllRecipes(book);
        const auto copy = AllRecipes(*read.book);
        ASSERT_EQ(copy.size(), original.size()) << form;
        for (std::size_t i = 0; i < copy.size(); ++i) {
            EXPECT_EQ(copy[i]->Title(), original[i]->Title()) << form;
            EXPECT_EQ(IngredientsOf(*copy[i]), IngredientsOf(*original[i])) << form << ' ' << original[i]->Title();
            EXPECT_EQ(copy[i]->Text(), original[i]->Text()) << form;
        }
    }
}

} // namespace
