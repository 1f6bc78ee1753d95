// Tests of books and recipes written as RTF, in every ingredient format, against golden files.
#include "SampleBook.h"

#include "core/model/CRecipe.h"
#include "core/model/CRecipeChapter.h"
#include "core/platform/AtomicFile.h"
#include "core/render/CRtfWriter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// The book goes out as one RTF document: the header, the book, each chapter followed by its
// recipes, then the recipes outside any chapter. Close must come before Text is read, so the
// document is complete.
std::string BookRtf(const SampleBook& sample, int format) {
    CSettings settings;
    CRtfWriter writer(settings);
    writer.WriteHeader();
    writer.Section(*sample.book, format);
    for (const auto& chapter : sample.book->Chapters()) {
        writer.Section(*chapter, format);
        for (const auto& recipe : chapter->Recipes()) {
            writer.Section(*recipe, format);
        }
    }
    for (const auto& recipe : sample.book->Recipes()) {
        writer.Section(*recipe, format);
    }
    writer.Close();
    return writer.Text();
}

TEST(RtfSectionTest, BookInEveryIngredientFormatMatchesTheGoldenFiles) {
    const SampleBook sample;
    // Judging by the golden files' names, format 2 is columns, 1 is tabs and 0 is padded.
    ExpectGolden("book_columns.rtf", BookRtf(sample, 2));
    ExpectGolden("book_tabs.rtf", BookRtf(sample, 1));
    ExpectGolden("book_padded.rtf", BookRtf(sample, 0));
}

TEST(RtfSectionTest, RecipeIngredientsInColumnsAreTableRows) {
    const SampleBook sample;
    CSettings settings;
    CRtfWriter writer(settings);
    writer.WriteHeader();
    writer.Section(*sample.tomatoSoup, 2);
    const std::string& rtf = writer.Text();
    // Three ingredients give three table rows. Only one paragraph in font 0 appears, so the
    // ingredients are not also written as paragraphs. The first cell's amount is right-aligned.
    EXPECT_EQ(CountOf(rtf, "\\row"), 3);
    EXPECT_EQ(CountOf(rtf, "\\pard\\f0"), 1);
    EXPECT_NE(rtf.find("\\cellx1080 \\cellx1800 \\cellx8640 \\pard \\intbl \\qr {\\qr 1-1/2}\\cell"),
              std::string::npos);
}

TEST(RtfSectionTest, RecipeWithoutIngredientsHasTwoBreaks) {
    CSettings settings;
    CRecipe recipe;
    CRtfWriter writer(settings);
    writer.WriteHeader();
    // The search starts after the header, so nothing in the header can match.
    const std::size_t start = writer.Text().size();
    writer.Section(recipe, 2);
    // An empty recipe still writes the ingredients' style with two paragraph breaks before the
    // plain font returns.
    EXPECT_NE(writer.Text().find("\\plain\\f6\\cf6\\fs20 \r\n\\par \r\n\\par \\pard\\f0\\cf0\\fs20", start),
              std::string::npos);
}

TEST(RtfSectionTest, TitlesKeepBackslashesBracesAndAccents) {
    const SampleBook sample;
    CSettings settings;
    CRtfWriter writer(settings);
    writer.WriteHeader();
    writer.Section(*sample.cremeBrulee, 1);
    // Accented letters become \' escapes, and braces and backslashes get a backslash before them.
    EXPECT_NE(writer.Text().find("Cr\\'e8me Br\\'fbl\\'e9e \\{baked\\} \\\\ chilled"), std::string::npos);
}

TEST(RtfSectionTest, WritesTheDocumentFile) {
    TempDir dir;
    CSettings settings;
    CRtfWriter writer(settings);
    writer.WriteHeader();
    writer.Paragraph("x", CSettings::BookTitle);
    writer.Close();
    writer.WriteFile(dir / "book.doc");
    EXPECT_EQ(AtomicFile::Read(dir / "book.doc"), writer.Text());
}

} // namespace
