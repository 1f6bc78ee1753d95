// Tests of importing a web page's recipe: the book that receives it, duplicates, and its fetched picture.
#include "core/importing/WebRecipeImport.h"

#include "core/app/CSBDocBase.h"
#include "core/importing/FixedDuplicateResolver.h"
#include "core/importing/ImportTargetChooser.h"
#include "core/model/CRecipeBook.h"
#include "core/platform/AtomicFile.h"
#include "core/settings/CSettings.h"
#include "core/webpage/StructuredRecipeReader.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/TickedChecklist.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

// No book is ever chosen: the tests keep one book current.
class NoChoice : public ImportTargetChooser {
public:
    // Never picks or makes a book, so an import only has a target when a test has made a book
    // current.
    std::optional<std::size_t> ChooseBook(const std::vector<std::string>&) override { return std::nullopt; }
    void CreateBook() override {}
};

// Eight signature bytes followed by filler, enough for the picture check below.
const std::string kPng = std::string("\x89PNG\r\n\x1A\n", 8) + "rest of the picture";

class WebRecipeImportTest : public ::testing::Test {
protected:
    WebRecipeImportTest() { m_doc.Books().SetReadOptions({nullptr}); }

    CRecipeBook& OpenBook(const std::string& title) {
        auto book = std::make_unique<CRecipeBook>(static_cast<std::uint32_t>(100 + m_doc.Books().All().size()));
        book->SetTitle(title);
        CRecipeBook& added = m_doc.Books().AppendBook(std::move(book));
        m_doc.Editing().SetCurrentObject(&added);
        return added;
    }

    // The first structured recipe of the fixture page; at(0) throws if the page yields none.
    std::unique_ptr<CRecipe> PageRecipe() {
        auto recipes = StructuredRecipeReader::Read(ReadFixture("webpages/jsonld-plain.html"), kAddress, m_doc.Units());
        return std::move(recipes.at(0).recipe);
    }

    // Every conflict gets the given choice; each call uses a new WebRecipeImport with the
    // fixture's services.
    std::optional<WebRecipeImport::Imported> Import(std::unique_ptr<CRecipe> recipe, DuplicateChoice choice) {
        FixedDuplicateResolver resolver(choice);
        return WebRecipeImport({m_doc, m_settings, m_prompts, m_chooser, resolver}).Import(std::move(recipe), kAddress);
    }

    static constexpr const char* kAddress = "http://127.0.0.1/cake.html";
    TempDir m_dir;
    CSettings m_settings;
    ScriptedPrompts m_prompts;
    TickedChecklist m_checklist;
    CSBDocBase m_doc{CSBDocBase::Services{m_settings, m_prompts, m_checklist}};
    NoChoice m_chooser;
};

} // namespace

// The first import adds the page's recipe; the same page again is identical, so it is skipped even
// with KeepBoth, and the result points at the recipe already in the book.
TEST_F(WebRecipeImportTest, PutsTheRecipeIntoTheCurrentBookAndResolvesItAgainAsAnyImport) {
    CRecipeBook& book = OpenBook("Cakes");
    const struct {
        DuplicateChoice choice;
        std::size_t recipes;
        std::size_t added;
        std::size_t merged;
        std::size_t skipped;
    } steps[] = {
        {DuplicateChoice::Skip, 1, 1, 0, 0},
        // The same page again is the same recipe: skipped unasked.
        {DuplicateChoice::KeepBoth, 1, 0, 0, 1},
    };
    for (const auto& step : steps) {
        const auto imported = Import(PageRecipe(), step.choice);
        ASSERT_TRUE(imported);
        EXPECT_EQ(book.Recipes().size(), step.recipes);
        EXPECT_EQ(imported->report.added, step.added);
        EXPECT_EQ(imported->report.merged, step.merged);
        EXPECT_EQ(imported->report.skipped, step.skipped);
        EXPECT_EQ(imported->report.bookTitle, "Cakes");
        EXPECT_EQ(imported->recipe, book.Recipes().front().get());
    }
    EXPECT_EQ(book.Recipes().front()->Title(), "Lemon Drizzle Cake");

    // Changed text makes the page's recipe a real conflict, so KeepBoth appends a second recipe
    // and the result points at it.
    auto changed = PageRecipe();
    changed->SetText("Another way to bake it.");
    const auto kept = Import(std::move(changed), DuplicateChoice::KeepBoth);
    ASSERT_TRUE(kept);
    ASSERT_EQ(book.Recipes().size(), 2u);
    EXPECT_EQ(kept->recipe, book.Recipes().back().get());
}

// With no current book and a chooser that never picks, the import returns nothing.
TEST_F(WebRecipeImportTest, NothingHappensWithoutABook) {
    EXPECT_FALSE(Import(PageRecipe(), DuplicateChoice::KeepBoth));
}

TEST_F(WebRecipeImportTest, TellsPicturesByTheirFirstBytes) {
    const struct {
        std::string bytes;
        const char* extension;
    } cases[] = {
        {"\xFF\xD8\xFF\xE0 jfif", ".jpg"},
        {kPng, ".png"},
        {"GIF89a....", ".gif"},
        {"RIFF\x10\0\0\0WEBPVP8 "s, ".webp"},
        {"RIFF\x10\0\0\0WAVEfmt "s, ""},
        {"<html><body>Not found</body></html>", ""},
        {"", ""},
    };
    // Only the leading bytes decide: a RIFF file counts only with WEBP inside, and an HTML page or
    // an empty body gives no extension.
    for (const auto& c : cases) {
        EXPECT_EQ(WebRecipeImport::PictureExtension(c.bytes), c.extension) << c.bytes;
    }
}

TEST_F(WebRecipeImportTest, APictureBecomesAShownFileOfTheRecipeAndAnythingElseIsDropped) {
    CRecipe recipe;
    // Bytes that are no picture are dropped: the result is false and the recipe gets no picture.
    EXPECT_FALSE(WebRecipeImport::AttachPicture(recipe, "<html>error page</html>", m_dir.Path()));
    EXPECT_TRUE(recipe.Pictures().empty());

    // A picture is written into the given directory under its detected extension, attached as
    // shown, and the file holds exactly the fetched bytes.
    ASSERT_TRUE(WebRecipeImport::AttachPicture(recipe, kPng, m_dir.Path()));
    ASSERT_EQ(recipe.Pictures().size(), 1u);
    const RecipeImage& picture = recipe.Pictures().front();
    EXPECT_TRUE(picture.Shown());
    EXPECT_EQ(std::filesystem::path(picture.Path()).parent_path(), m_dir.Path());
    EXPECT_EQ(std::filesystem::path(picture.Path()).extension(), ".png");
    EXPECT_EQ(AtomicFile::Read(picture.Path()), kPng);
}
