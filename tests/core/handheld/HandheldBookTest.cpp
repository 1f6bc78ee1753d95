// The handheld's book database: the record layout, the cuts it makes, and byte-identical round trips.
#include "core/handheld/HandheldBookReader.h"
#include "core/handheld/HandheldBookWriter.h"
#include "core/quantities/UnitTables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds a bare recipe with only its id, title and text set; callers attach ingredients, the
// favourite mark or sync counters afterwards through the returned object.
std::unique_ptr<CRecipe> MakeRecipe(std::uint32_t id, const std::string& title, const std::string& text) {
    auto recipe = std::make_unique<CRecipe>();
    recipe->SetId(id);
    recipe->SetTitle(title);
    recipe->SetText(text);
    return recipe;
}

// A book with a recipe of its own, a chapter with two recipes (one a
// favourite with ingredients), deleted ids and counters apart from zero.
std::unique_ptr<CRecipeBook> SampleBook() {
    auto book = std::make_unique<CRecipeBook>(0x0012D687U);
    book->SetTitle("Desserts");
    // The text carries "\r\n" and a "<b>" tag. The layout test expects the book record to hold
    // "\n" with the tag gone.
    book->SetText("Sweet things.\r\nFor <b>every</b> day.");
    book->SetIdAssignment(false);
    book->AddRecipe(MakeRecipe(3, "Plain Cake", "Mix.\r\nBake."));
    auto chapter = std::make_unique<CRecipeChapter>();
    chapter->SetId(1);
    chapter->SetTitle("Pies");
    CRecipeChapter& pies = book->AddChapter(std::move(chapter));
    // Apple Pie is the only recipe with ingredients, the favourite mark and its own sync counters.
    // As the second chapter record it becomes record 3, which the layout and damage tests inspect.
    CRecipe& apple = pies.AddRecipe(MakeRecipe(2, "Apple Pie", "Peel the apples.\r\nBake 40 minutes."));
    apple.AppendIngredient(CIngredient("1-1/2", "C", "flour"));
    apple.AppendIngredient(CIngredient("½", "", "lemon, juice of"));
    apple.SetFavourite(true, true);
    // An accented title with empty instructions; the reading test checks that the title comes back
    // unchanged.
    pies.AddRecipe(MakeRecipe(4, "Crème brûlée", ""));
    book->SetIdAssignment(true);
    // The book's counters {9, 7} are expected to come out as the database's current and
    // synchronised counters.
    book->Sync() = {9, 7};
    apple.Sync() = {5, 5};
    return book;
}

// Serialises the whole book with default options to complete file bytes, which the round-trip and
// cut-file tests compare or slice.
std::string Bytes(const CRecipeBook& book) {
    return HandheldBookWriter::ToDatabase(book, {}).database.ToBytes("b.pdb");
}

TEST(HandheldBookTest, WritesTheBookThenItsRecipesThenEachChapterWithItsRecipes) {
    const auto book = SampleBook();
    const PalmDatabase database = HandheldBookWriter::ToDatabase(*book, {}).database;
    // The five records are one for the book, one for its own recipe, one for the chapter and two
    // for the chapter's recipes. The first byte of each record marks its kind, so the expected
    // string fixes the order: the book, then its own recipes, then the chapter followed by its
    // recipes.
    ASSERT_EQ(database.records.size(), 5U);
    const std::string kinds = {database.records[0].data[0], database.records[1].data[0], database.records[2].data[0],
                               database.records[3].data[0], database.records[4].data[0]};
    EXPECT_EQ(kinds, std::string("\x01\x03\x02\x03\x03"));
    // Unique ids follow record position from 0, and no record has attributes, not even the
    // favourite. The favourite mark therefore has to travel inside the record data.
    for (std::size_t i = 0; i < database.records.size(); ++i) {
        EXPECT_EQ(database.records[i].uniqueId, i);
        EXPECT_EQ(database.records[i].attributes, 0);
    }
    EXPECT_EQ(database.type, "SBBK");
    EXPECT_EQ(database.creator, "SBRK");
    EXPECT_EQ(database.version, 4);
    EXPECT_EQ(database.Counters().current, 9U);
    EXPECT_EQ(database.Counters().synchronised, 7U);
}

TEST(HandheldBookTest, LaysOutTheApplicationBlockAndARecipeRecord) {
    const auto book = SampleBook();
    const PalmDatabase database = HandheldBookWriter::ToDatabase(*book, {}).database;
    // version 4, book id, id counter 4, 1, 1 + 1 chapter + 2 chapter recipes, 2, 1 favourite, 0 deleted
    EXPECT_EQ(database.appInfo,
              std::string("\x04\x00\x12\xD6\x87\x00\x00\x00\x04\x01\x00\x04\x00\x02\x00\x01\x00\x00", 18));
    // Record 3 is the apple pie: a fixed 12-byte header, the zero-ended title, the ingredient list
    // with separators between fields, the instructions with "\r\n" turned into "\n", and then two
    // zero bytes.
    const std::string expected = std::string("\x03\x00\x00\x00\x02\x00\x00\x00\x05\x02\x00\x00", 12) + "Apple Pie" +
                                 '\0' + "1-1/2\xB6" + "C\xA5" + "flour\xB5\xBD\xB6\xA5lemon, juice of\xB5" + '\0' +
                                 "Peel the apples.\nBake 40 minutes." + '\0' + '\0';
    EXPECT_EQ(database.records[3].data, expected);
    // After the book record's 12-byte header come its title and text, each ending in a zero, with
    // the line break shortened and the markup removed.
    EXPECT_EQ(database.records[0].data.substr(12),
              std::string("Desserts") + '\0' + "Sweet things.\nFor every day." + '\0');
}

TEST(HandheldBookTest, ReadsBackIdsCountersFavouritesAndIngredientLines) {
    const auto book = SampleBook();
    const UnitTables units;
    const auto read =
        HandheldBookReader::FromDatabase(PalmDatabase::FromBytes(Bytes(*book), "b.pdb"), units, "/tmp/Desserts.pdb");
    EXPECT_FALSE(read->LoadError());
    // A clean read leaves the book unmodified; compare the damage test, where Modified() is true.
    EXPECT_FALSE(read->Modified());
    EXPECT_EQ(read->Id(), 0x0012D687U);
    EXPECT_EQ(read->IdCounter(), 4U);
    EXPECT_EQ(read->Path(), "/tmp/Desserts.rcp");
    EXPECT_EQ(read->Sync().synchronised, 7U);
    const CRecipe* apple = read->FindRecipe(2);
    ASSERT_NE(apple, nullptr);
    EXPECT_TRUE(apple->Favourite());
    // Chapter membership is restored as a pointer to the same object that FindChapter(1) returns.
    EXPECT_EQ(apple->Chapter(), read->FindChapter(1));
    // The "\n" stored in the record reads back as "\r\n", undoing the writer's change.
    EXPECT_EQ(apple->Text(), "Peel the apples.\r\nBake 40 minutes.");
    ASSERT_EQ(apple->Ingredients().size(), 2U);
    EXPECT_EQ(apple->Ingredients()[1].Amount(), "½");
    EXPECT_EQ(apple->Ingredients()[1].Description(), "lemon, juice of");
    EXPECT_EQ(read->FindRecipe(4)->Title(), "Crème brûlée");
    // Recipes() holds only the book's own recipe (the cake), not the two chapter recipes, so the
    // size is 1.
    EXPECT_EQ(read->Recipes().size(), 1U);
}

TEST(HandheldBookTest, ABookReadBackWritesTheVeryBytesItWasReadFrom) {
    const auto book = SampleBook();
    const UnitTables units;
    const std::string first = Bytes(*book);
    const auto read = HandheldBookReader::FromDatabase(PalmDatabase::FromBytes(first, "b.pdb"), units, "b.pdb");
    // The source book's sync counters are copied onto the read book before the second write, so
    // only the counters set on the source are taken from it. All other bytes must come from what
    // was read.
    read->Sync() = book->Sync();
    EXPECT_EQ(Bytes(*read), first);
}

TEST(HandheldBookTest, CutsLongInstructionsSoTheRecordIsExactlyTheLimit) {
    auto book = SampleBook();
    CRecipe& cake = *book->Recipes().front();
    // 20000 characters far exceed one record. Record 1 is this cake, the book's own recipe.
    cake.SetText(std::string(20000, 'x'));
    const HandheldBookWriter::Written written = HandheldBookWriter::ToDatabase(*book, {});
    EXPECT_TRUE(written.truncated);
    // The writer cuts the text so the record ends exactly at kLargestRecord bytes, not at some
    // shorter length.
    EXPECT_EQ(written.database.records[1].data.size(), HandheldBookWriter::kLargestRecord);
}

TEST(HandheldBookTest, RaisesTheTruncationFlagForEveryKindOfCut) {
    struct Case {
        const char* what;
        void (*change)(CRecipe&);
    };
    // Each case changes only the cake in a fresh sample book and should force one kind of cut on
    // its own.
    const Case cases[] = {
        {"title of 50 characters", [](CRecipe& r) { r.SetTitle(std::string(50, 't')); }},
        {"ingredients past 800 bytes",
         [](CRecipe& r) { r.AppendIngredient(CIngredient("1", "C", std::string(800, 'd'))); }},
        {"a separator inside a description",
         [](CRecipe& r) { r.AppendIngredient(CIngredient("5", "\u00B5g", "salt")); }},
        {"a character the handheld lacks", [](CRecipe& r) { r.SetTitle("Pho \u1EDF"); }},
    };
    for (const Case& c : cases) {
        auto book = SampleBook();
        c.change(*book->Recipes().front());
        EXPECT_TRUE(HandheldBookWriter::ToDatabase(*book, {}).truncated) << c.what;
    }
    // The unchanged sample is the control: it raises no flag, so each flag above comes from its
    // case's change.
    EXPECT_FALSE(HandheldBookWriter::ToDatabase(*SampleBook(), {}).truncated);
}

TEST(HandheldBookTest, WritesOnlyTheNodesTheCallerIncludes) {
    const auto book = SampleBook();
    HandheldBookWriter::Options options;
    // Excluding the "Pies" chapter also drops both of its recipes. Only the book and cake records
    // remain, giving 2.
    options.include = [](const CRecipeObj& node) { return node.Title() != "Pies"; };
    EXPECT_EQ(HandheldBookWriter::ToDatabase(*book, options).database.records.size(), 2U);
}

TEST(HandheldBookTest, SplitsIngredientTextTypedOnTheHandheld) {
    const auto book = SampleBook();
    PalmDatabase database = HandheldBookWriter::ToDatabase(*book, {}).database;
    std::string& record = database.records[1].data;
    // The cake title ends at the first zero after the 12-byte header. Inserting right after it
    // puts newline-separated text with no field separators where the ingredient list sits.
    const std::size_t titleEnd = record.find('\0', 12);
    record.insert(titleEnd + 1, "2 c. sugar\n1 egg");
    const UnitTables units;
    const auto read = HandheldBookReader::FromDatabase(database, units, "b.pdb");
    const CRecipe& cake = *read->FindRecipe(3);
    // Each line becomes one ingredient. In "2 c. sugar" the amount is "2" and the description is
    // "sugar"; the unit tables are passed to the reader for this split.
    ASSERT_EQ(cake.Ingredients().size(), 2U);
    EXPECT_EQ(cake.Ingredients()[0].Amount(), "2");
    EXPECT_EQ(cake.Ingredients()[0].Description(), "sugar");
}

TEST(HandheldBookTest, RefusesOtherDatabasesAndOldVersions) {
    const UnitTables units;
    PalmDatabase database = HandheldBookWriter::ToDatabase(*SampleBook(), {}).database;
    // Both a version below 4 and the menu database's type throw NotAPalmDatabaseError rather than
    // returning a book.
    database.version = 2;
    EXPECT_THROW(HandheldBookReader::FromDatabase(database, units, "b.pdb"), NotAPalmDatabaseError);
    database.version = 4;
    database.type = "SBMU";
    EXPECT_THROW(HandheldBookReader::FromDatabase(database, units, "b.pdb"), NotAPalmDatabaseError);
}

// A record cut anywhere before its last text ends the reading there: what
// came before stays and the book carries the damage mark. (The nutrient text
// after it is the handheld's and is not read back.)
TEST(HandheldBookTest, KeepsWhatCameBeforeADamagedRecord) {
    const UnitTables units;
    const PalmDatabase whole = HandheldBookWriter::ToDatabase(*SampleBook(), {}).database;
    // The loop covers every length from empty up to one byte short of the apple record, so the
    // record always lacks at least its last byte. The chapter in record 2 must survive each cut,
    // and the apple must never appear.
    for (std::size_t size = 0; size + 1 < whole.records[3].data.size(); ++size) {
        PalmDatabase damaged = whole;
        damaged.records[3].data.resize(size);
        const auto read = HandheldBookReader::FromDatabase(damaged, units, "b.pdb");
        EXPECT_TRUE(read->LoadError());
        // A damaged read carries LoadError and is also marked modified.
        EXPECT_TRUE(read->Modified());
        EXPECT_NE(read->FindChapter(1), nullptr);
        EXPECT_EQ(read->FindRecipe(2), nullptr);
    }
}

// A whole book file cut at any byte is refused as a database or read as far
// as its records are whole; it never crashes and never invents a recipe.
TEST(HandheldBookTest, AFileCutAtAnyByteIsRefusedOrReadAsFarAsItIsSound) {
    const UnitTables units;
    const std::string whole = Bytes(*SampleBook());
    // Every prefix length from 0 up to one byte short of the full file is tried.
    // NotAPalmDatabaseError is accepted as a refusal; any other exception fails the test.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        try {
            const auto read = HandheldBookReader::FromDatabase(PalmDatabase::FromBytes(whole.substr(0, size), "b.pdb"),
                                                               units, "b.pdb");
            // The sample holds 3 recipes, so a larger count would mean a recipe was invented from
            // cut bytes.
            EXPECT_LE(read->RecipeCount(), 3U);
        } catch (const NotAPalmDatabaseError&) {
        }
    }
}

} // namespace
