// Tests of reading the display view's links, finding what they name, and their status-bar tips.
#include "core/display/PageLink.h"

#include "core/model/CIngredient.h"
#include "core/model/CRecipeBook.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Kind = PageLinkTarget::Kind;
using EditKind = PageLinkTarget::EditKind;
using EditRequest = PageLinkTarget::EditRequest;
using ObjectReference = PageLinkTarget::ObjectReference;
using ObjectTag = PageLinkTarget::ObjectTag;

// A reference to a whole book: the book id alone, with zero where a chapter or a recipe would
// carry its own id.
ObjectReference Book(std::uint32_t book) {
    return {ObjectTag::Book, book, 0};
}

ObjectReference Chapter(std::uint32_t book, std::uint32_t id) {
    return {ObjectTag::Chapter, book, id};
}

ObjectReference Recipe(std::uint32_t book, std::uint32_t id) {
    return {ObjectTag::Recipe, book, id};
}

// Builds an expected edit request. The line stays empty for editors that are not tied to an
// ingredient line.
EditRequest Editor(EditKind kind, std::optional<std::size_t> line, int left, int top, int width, int height) {
    return {kind, line, left, top, width, height};
}

// One link and what parsing it should yield. Cases that name no object or edit leave those fields
// empty, and parsing must leave them empty too.
struct LinkCase {
    std::string link;
    Kind kind;
    std::optional<ObjectReference> object = std::nullopt;
    std::optional<EditRequest> edit = std::nullopt;
};

// All three parts are compared for every case, so an unexpected object or rectangle fails as
// surely as a wrong kind. EXPECT rather than ASSERT lets the remaining cases still run, and each
// failure prints its link.
void ExpectParses(const LinkCase& c) {
    const PageLinkTarget target = PageLink::Parse(c.link);
    EXPECT_EQ(target.kind, c.kind) << c.link;
    EXPECT_EQ(target.object, c.object) << c.link;
    EXPECT_EQ(target.edit, c.edit) << c.link;
}

TEST(PageLinkParseTest, ReadsThePagesOwnLinksIntoKindAndOperands) {
    // Text before the tag, such as a file address, does not change the result. An object reference
    // is a three-letter type, eight hex digits of book id, an underscore and eight hex digits of
    // item id; upper-case digits read like lower-case ones. The expected rectangles are not the
    // link's own numbers: a title of width 150 and height 10 expects 234 by 24, a scrolled title
    // of width 400 expects 484, and an ingredient of 100 by 30 expects 200 by 30.
    const LinkCase cases[] = {
        {"file:///x/#VIEW#Rec0000000a_00000003", Kind::ViewObject, Recipe(0x0a, 3)},
        {"#VIEW#Chp0000000a_00000001", Kind::ViewObject, Chapter(0x0a, 1)},
        {"#VIEW#Bok0000000a_0", Kind::ViewObject, Book(0x0a)},
        {"#VIEW#Rec7FFFFFFF_0000ABCD", Kind::ViewObject, Recipe(0x7fffffff, 0xabcd)},
        // The Home link names no object.
        {"file:///x/#VIEW#", Kind::ViewObject},
        {"#MODChp0000000a_00000001", Kind::Properties, Chapter(0x0a, 1)},
        {"#FAVRec0000000a_00000003", Kind::AddFavourite, Recipe(0x0a, 3)},
        {"#ASLRec0000000a_00000003", Kind::AddToShoppingList, Recipe(0x0a, 3)},
        {"#LNKRec0000000a_00000003", Kind::LinkToNutrients, Recipe(0x0a, 3)},
        {"#MKTRec0000000a_00000003", Kind::CheckInventory, Recipe(0x0a, 3)},
        {"#AMNRec0000000a_00000003", Kind::AddToMenu, Recipe(0x0a, 3)},
        {"file:///x/#FILE_OPEN", Kind::OpenBook},
        {"#CREATE", Kind::NewBook},
        {"#SEARCH", Kind::SearchWeb},
        {"#NUTRIENTS", Kind::NutrientDatabase},
        {"#ERR2", Kind::ErrorNote},
        {"#SWAP_SERVING", Kind::SwapServing},
        {"#SWAP_RECIPE", Kind::SwapServing},
        {"file:///x/#modify_SBTitle(5,6,150,10)", Kind::EditInPlace, {}, Editor(EditKind::Title, {}, 5, 6, 234, 24)},
        {"#modify_SBIng2(5,6,100,30)", Kind::EditInPlace, {}, Editor(EditKind::Ingredient, 2, 5, 6, 200, 30)},
        {"#modify_SBInfo(5,6,200,30)", Kind::EditInPlace, {}, Editor(EditKind::Introduction, {}, 5, 6, 229, 80)},
        // A scrolled page puts the element above and left of the view.
        {"#modify_SBTitle(-12,-40,400,30)", Kind::EditInPlace, {}, Editor(EditKind::Title, {}, -12, -40, 484, 30)},
        {"http://host/x#WebDownloadR12", Kind::RecipeDownload},
        {"http://host/x.rcp#WebDR12", Kind::RecipeDownload},
        {"http://example.org/", Kind::Address},
        {"file:///x/#toc", Kind::Address},
        {"javascript:void(0)", Kind::Address},
    };
    for (const LinkCase& c : cases) {
        ExpectParses(c);
    }
}

// Tags match case-sensitively, and "#VIEW" without its second '#' is no tag, so both read as plain
// addresses. A tag whose reference cannot be read keeps its kind but names nothing. A reference
// with an unknown three-letter type is still expected to read as a recipe.
TEST(PageLinkParseTest, ReadsMalformedAndHostileLinksWithoutTrustingThem) {
    // A rectangle must be four comma-separated integers. INT_MAX, INT_MIN, an overflowing number
    // or a width of 16777216 leaves none, while a width of 16777215 is kept and expects 84 more,
    // as the other title cases do. A negative width and height expect 200 by 24. An ingredient
    // number of -1 keeps the rectangle but carries no line.
    const LinkCase cases[] = {
        {"", Kind::Address},
        {"#view#Rec0000000a_00000003", Kind::Address},
        {"#VIEW", Kind::Address},
        // Object links whose object cannot be read name none.
        {"#VIEW#Re", Kind::ViewObject},
        {"#VIEW#Bok", Kind::ViewObject},
        {"#VIEW#BokXYZ", Kind::ViewObject},
        {"#VIEW#Rec-0000000a_00000003", Kind::ViewObject},
        {"#VIEW#Rec0000000a", Kind::ViewObject},
        {"#VIEW#Rec0000000a_", Kind::ViewObject},
        {"#FAVRec0000000a_zz", Kind::AddFavourite},
        {"#MOD", Kind::Properties},
        // An id is at most eight digits; the rest of a longer one is not read.
        {"#VIEW#Recffffffffffffffff_123456789abc", Kind::ViewObject, Recipe(0xffffffff, 0x12345678)},
        {"#VIEW#Xyz0000000a_00000003", Kind::ViewObject, Recipe(0x0a, 3)},
        // Two tags: the family tried first takes the link, wherever its tag stands.
        {"#FAVRec0000000a_00000003#VIEW#Bok0000000a_0", Kind::ViewObject, Book(0x0a)},
        {"#modify_SBTitle#SWAP_SERVING", Kind::SwapServing},
        // Edit requests without a readable rectangle carry none.
        {"#modify_SBTitle", Kind::EditInPlace},
        {"#modify_SBTitle()", Kind::EditInPlace},
        {"#modify_SBTitle(1,2)", Kind::EditInPlace},
        {"#modify_SBTitle(1;2;3;4)", Kind::EditInPlace},
        {"#modify_SBTitle(a,b,c,d)", Kind::EditInPlace},
        {"#modify_SBTitle(1,2,3,--4)", Kind::EditInPlace},
        {"#modify_SBTitle(1,2,2147483647,4)", Kind::EditInPlace},
        {"#modify_SBTitle(-2147483648,2,3,4)", Kind::EditInPlace},
        {"#modify_SBTitle(1,2,99999999999999999999999,4)", Kind::EditInPlace},
        {"#modify_SBTitle(1,2,16777216,4)", Kind::EditInPlace},
        {"#modify_SBTitle(1,2,16777215,4)",
         Kind::EditInPlace,
         {},
         Editor(EditKind::Title, {}, 1, 2, 16777215 + 84, 24)},
        {"#modify_SBTitle(1,2,-16777215,-4)", Kind::EditInPlace, {}, Editor(EditKind::Title, {}, 1, 2, 200, 24)},
        {"#modify_SBIng-1(5,6,100,30)", Kind::EditInPlace, {}, Editor(EditKind::Ingredient, {}, 5, 6, 200, 30)},
    };
    for (const LinkCase& c : cases) {
        ExpectParses(c);
    }
}

TEST(PageLinkParseTest, NamesTheFiveErrorNotesOnly) {
    EXPECT_EQ(
        PageLink::Parse("#ERR4").note,
        "An equation could not be evaluated. Use the Options dialog to inspect the equations for correct syntax.");
    // Only the numbers 1 to 5 name notes. Zero, 6, 7, a sign, a letter or no number at all give an
    // empty note, and a link that is not an error link has none either.
    const struct {
        const char* link;
        std::string noteStart; // empty: the link names no note
    } cases[] = {
        {"file:///x/#ERR1", "A nutrient was not loaded."},
        {"#ERR2", "A food item was not found."},
        {"#ERR3", "An equation was not found."},
        {"#ERR5", "A unit could not be matched."},
        {"#ERR", ""},
        {"#ERR0", ""},
        {"#ERR6", ""},
        {"#ERR7", ""},
        {"#ERR-1", ""},
        {"#ERRx", ""},
        {"#SWAP_SERVING", ""},
    };
    for (const auto& c : cases) {
        const std::string note = PageLink::Parse(c.link).note;
        // For a case with no note, substr(0, 0) is empty and always matches. The emptiness check
        // that follows is what catches a stray note.
        EXPECT_EQ(note.substr(0, c.noteStart.size()), c.noteStart) << c.link;
        EXPECT_EQ(note.empty(), c.noteStart.empty()) << c.link;
    }
}

// Book 0x0a holds one chapter, which holds one recipe. The raw pointers are taken before the book
// moves into m_books; they stay valid because moving the unique_ptr does not move the book itself.
class PageLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto book = std::make_unique<CRecipeBook>(0x0a);
        m_book = book.get();
        m_chapter = &m_book->AddChapter(std::make_unique<CRecipeChapter>());
        m_recipe = &m_chapter->AddRecipe(std::make_unique<CRecipe>());
        m_books.push_back(std::move(book));
    }

    WorkspaceBooks::List m_books;
    CRecipeBook* m_book = nullptr;
    CRecipeChapter* m_chapter = nullptr;
    CRecipe* m_recipe = nullptr;
};

TEST_F(PageLinkTest, FindsTheObjectsOfOpenBooksByTheirReference) {
    // The links are built from ObjectId(), so the test follows whatever reference format the model
    // writes. FAV and MOD links find their objects just as VIEW links do. A missing recipe, a book
    // that is not open, an unreadable reference, the Home link and a web address all find nothing.
    const struct {
        std::string url;
        CRecipeObj* expected;
    } cases[] = {
        {"file:///x/#VIEW#" + m_recipe->ObjectId(), m_recipe},
        {"#VIEW#" + m_chapter->ObjectId(), m_chapter},
        {"#VIEW#Bok0000000a_0", m_book},
        {"#FAV" + m_recipe->ObjectId(), m_recipe},
        {"#MOD" + m_chapter->ObjectId(), m_chapter},
        {"#VIEW#Rec0000000a_0000ffff", nullptr},
        {"#VIEW#Rec0000000b_00000001", nullptr},
        {"#VIEW#Bok0000000b_0", nullptr},
        {"#VIEW#Bok", nullptr},
        {"#VIEW#", nullptr},
        {"http://example.org/", nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PageLink::Parse(c.url).FindObject(m_books), c.expected) << c.url;
    }
}

TEST_F(PageLinkTest, ReadsTheReferenceAsHexadecimal) {
    // Three recipes are added, so the third one's id, checked to be 3, can be looked up by its
    // eight-digit reference.
    auto book = std::make_unique<CRecipeBook>(0x0a);
    CRecipe* third = nullptr;
    for (int i = 0; i < 3; ++i) {
        third = &book->AddRecipe(std::make_unique<CRecipe>());
    }
    WorkspaceBooks::List books;
    books.push_back(std::move(book));
    ASSERT_EQ(third->Id(), 3u);
    EXPECT_EQ(PageLink::Parse("#VIEW#Rec0000000a_00000003").FindObject(books), third);
}

// The line number comes from the page, so it may be stale, negative or far
// beyond any recipe; wrapping it into range would edit the wrong line.
TEST_F(PageLinkTest, FindsOnlyIngredientLinesTheRecipeHas) {
    m_recipe->AppendIngredient(CIngredient("1", "C", "flour"));
    m_recipe->AppendIngredient(CIngredient("2", "T", "butter"));
    const std::optional<std::size_t> none;
    // The recipe has two lines, so only 0 and 1 are valid. Numbers just past the 32-bit and 64-bit
    // ranges must be rejected rather than cut down. A link without a rectangle finds no line even
    // when its number exists, and links for other editors or objects find none.
    const struct {
        const char* link;
        std::optional<std::size_t> expected;
    } cases[] = {
        {"#modify_SBIng0(5,6,100,30)", 0},
        {"#modify_SBIng1(5,6,100,30)", 1},
        // A missing number reads as the first line.
        {"#modify_SBIng(5,6,100,30)", 0},
        {"#modify_SBIng2(5,6,100,30)", none},
        {"#modify_SBIng-1(5,6,100,30)", none},
        {"#modify_SBIng4294967296(5,6,100,30)", none},
        {"#modify_SBIng18446744073709551616(5,6,100,30)", none},
        {"#modify_SBIng99999999999999999999999999(5,6,100,30)", none},
        {"#modify_SBIng1", none},
        {"#modify_SBTitle(5,6,100,30)", none},
        {"#VIEW#Rec0000000a_00000001", none},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PageLink::Parse(c.link).FindIngredient(*m_recipe), c.expected) << c.link;
    }
}

TEST(PageLinkStatusTest, ReplacesLinkAddressesByTips) {
    // StatusTip turns an address into the status-bar text. The page's own links get a sentence, a
    // javascript: address gets an empty tip, a web address of a .rcp book gets the save-book tip,
    // and any other address is shown as it is.
    const struct {
        const char* proposed;
        const char* tip;
    } cases[] = {
        {"file:///a/#VIEW#Rec0000000a_00000003", "View this recipe."},
        {"file:///a/#VIEW#Bok0000000a_0", "View this recipe book."},
        {"file:///a/#VIEW#", "Return to the Home page."},
        {"file:///a/#MODRec0000000a_00000003", "Modify the properties of this item."},
        {"#SWAP_SERVING", "Click to display the nutrients on a per-serving basis."},
        {"#SWAP_RECIPE", "Click to display the nutrients for the entire recipe."},
        {"#ERR2", "The calculations may be incomplete. Click for details."},
        {"javascript:void(0)", ""},
        {"http://example.org/book.rcp", "Save this book and all of its recipes to your computer"},
        {"http://example.org/", "http://example.org/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PageLink::StatusTip(c.proposed), c.tip) << c.proposed;
    }
}

TEST(PageLinkStatusTest, RecipeDownloadsNameTheirTarget) {
    // A recipe download names the book it will go into, with the chapter added after " | " when
    // one is given. With an empty book name, the tip speaks of a new recipe book instead.
    const struct {
        const char* proposed;
        const char* book;
        const char* chapter;
        const char* tip;
    } cases[] = {
        {"http://host/x#WebDownloadR12", "", "", "Save this recipe on your computer in a new recipe book"},
        {"http://host/x#WebDR12", "Soups", "", "Save this recipe on your computer in 'Soups'."},
        {"http://host/x.rcp#WebDR12", "Soups", "Cold", "Save this recipe on your computer in 'Soups | Cold'."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PageLink::StatusTip(c.proposed, c.book, c.chapter), c.tip) << c.proposed;
    }
}

} // namespace
