// Tests of importing recipe text files into the open books: target book, duplicates, reports, bad files, stopping.
#include "core/importing/TextImport.h"

#include "core/app/CSBDocBase.h"
#include "core/importing/DuplicateResolver.h"
#include "core/importing/ImportTargetChooser.h"
#include "core/model/CIngredient.h"
#include "core/model/RecipeBookFile.h"
#include "core/platform/StringTable.h"
#include "core/settings/CSettings.h"
#include "support/BookDump.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/TickedChecklist.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

// Answers the duplicate questions from a script and records who was asked about.
class ScriptedResolver : public DuplicateResolver {
public:
    // Logs "existing / incoming" titles for each question, then returns the next scripted
    // decision; once the script is used up, a default-constructed DuplicateDecision is returned.
    DuplicateDecision Resolve(const CRecipe& existing, const CRecipe& incoming) override {
        asked.push_back(existing.Title() + " / " + incoming.Title());
        DuplicateDecision decision = answers.empty() ? DuplicateDecision{} : answers.front();
        if (!answers.empty()) {
            answers.pop_front();
        }
        return decision;
    }

    std::deque<DuplicateDecision> answers;
    std::vector<std::string> asked;
};

// Stands in for the user's book choice: it records the titles offered and returns the preset
// choice; CreateBook counts its calls and runs create if one is set.
class ScriptedChooser : public ImportTargetChooser {
public:
    std::optional<std::size_t> ChooseBook(const std::vector<std::string>& titles) override {
        offered = titles;
        return choice;
    }
    void CreateBook() override {
        ++createAsked;
        if (create) {
            create();
        }
    }

    std::optional<std::size_t> choice;
    std::vector<std::string> offered;
    std::function<void()> create;
    int createAsked = 0;
};

// Builds one Meal-Master recipe block: header line, title, category, yield, one ingredient of 1 c,
// the instructions and the closing MMMMM line.
std::string MealMaster(const std::string& title, const std::string& ingredient, const std::string& instructions) {
    return "MMMMM----- Recipe via Meal-Master (tm) v8.06\n\n      Title: " + title +
           "\n Categories: Test\n      Yield: 4 servings\n\n      1 c  " + ingredient + "\n\n  " + instructions +
           "\n\nMMMMM\n\n";
}

// Builds one recipe in the program's own text layout: the RECIPE marker, the title, an indented
// ingredient of 1 C, and tab-indented instructions followed by blank lines.
std::string Own(const std::string& title, const std::string& ingredient) {
    return "RECIPE\n" + title + "\n\n  1 C " + ingredient + "\n\n\tStir.\n\n\n";
}

// Lists loose recipes first, then each chapter's recipes as "chapter/recipe", so expected vectors
// must follow that order.
std::vector<std::string> Titles(const CRecipeBook& book) {
    std::vector<std::string> titles;
    for (const auto& recipe : book.Recipes()) {
        titles.push_back(recipe->Title());
    }
    for (const auto& chapter : book.Chapters()) {
        for (const auto& recipe : chapter->Recipes()) {
            titles.push_back(chapter->Title() + "/" + recipe->Title());
        }
    }
    return titles;
}

class TextImportTest : public ::testing::Test {
protected:
    // Storage points at the temporary directory so books made by an import land there.
    TextImportTest() {
        m_settings.m_dataStoragePath = m_dir.Path().string();
        m_doc.Books().SetReadOptions({nullptr});
    }

    CRecipeBook& OpenBook(const std::string& title, const std::string& recipeText = {}) {
        // The ID grows with the number of open books, so books opened in one test get distinct
        // IDs.
        auto book = std::make_unique<CRecipeBook>(static_cast<std::uint32_t>(100 + m_doc.Books().All().size()));
        book->SetTitle(title);
        CRecipeBook& added = m_doc.Books().AppendBook(std::move(book));
        // Seed text is imported into the new book as the current object; the resolver log is then
        // cleared so tests count only the questions of their own import.
        if (!recipeText.empty()) {
            const auto file = m_dir.Write(title + "-seed.txt", recipeText);
            m_doc.Editing().SetCurrentObject(&added);
            Import(file);
            m_resolver.asked.clear();
        }
        return added;
    }

    // A fresh TextImport per call shares the fixture's services and progress callback; an empty
    // result means nothing was imported.
    std::optional<ImportReport> Import(const std::filesystem::path& path) {
        TextImport import({m_doc, m_settings, m_prompts, m_chooser, m_resolver});
        import.SetProgress(m_progress);
        return import.ImportTextFile(path);
    }

    TempDir m_dir;
    CSettings m_settings;
    ScriptedPrompts m_prompts;
    TickedChecklist m_checklist;
    CSBDocBase m_doc{CSBDocBase::Services{m_settings, m_prompts, m_checklist}};
    ScriptedChooser m_chooser;
    ScriptedResolver m_resolver;
    RecipeImport::Progress m_progress;
};

// A file of another program's recipes makes a book named after it, beside it.
TEST_F(TextImportTest, MealMasterFileMakesABookNamedAfterTheFile) {
    // Meal-Master text makes a new book beside the file: the blank becomes an underscore in
    // "Pie_Recipes.rcp", the title keeps the blank, the "_info.txt" file's text follows the import
    // line, and "APPLE PIE" comes out as "Apple Pie".
    const auto path = m_dir.Write("Pie Recipes.txt", MealMaster("APPLE PIE", "Apples", "Bake.") +
                                                         MealMaster("Cherry Pie", "Cherries", "Bake."));
    m_dir.Write("Pie Recipes_info.txt", "\tCollected by the club.\n");
    const auto report = Import(path);
    ASSERT_TRUE(report);
    ASSERT_EQ(m_doc.Books().All().size(), 1u);
    const CRecipeBook& book = *m_doc.Books().All().front();
    EXPECT_EQ(book.Path(), m_dir / "Pie_Recipes.rcp");
    EXPECT_EQ(book.Title(), "Pie Recipes");
    EXPECT_EQ(book.Text(), "2 recipes imported from Meal-Master (tm)\r\nCollected by the club.");
    EXPECT_EQ(Titles(book), (std::vector<std::string>{"Apple Pie", "Cherry Pie"}));
    EXPECT_EQ(m_doc.Editing().CurrentBook(), &book);
    EXPECT_EQ(report->added, 2u);
    EXPECT_EQ(report->bookTitle, "Pie Recipes");
}

// Only a title without blanks is lowered after its first letter: "DESSERTS" becomes "Desserts",
// while "Fancy DESSERTS" and "pies" stay as they are.
TEST_F(TextImportTest, BookTitleOfAFileNameWithoutBlanksIsLowerCasedAfterItsFirstLetter) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"DESSERTS.txt", "Desserts"}, {"Fancy DESSERTS.txt", "Fancy DESSERTS"}, {"pies.mmf", "pies"}};
    for (const auto& [file, title] : cases) {
        EXPECT_EQ(TextImport::BookTitleFor(file), title) << file;
    }
}

// Importing a file twice goes into the book the first import made, whether
// it is open or saved and closed; nothing is added twice.
TEST_F(TextImportTest, SameFileTwiceWithSkipLeavesTheRecipesOfTheFirstImport) {
    std::string text;
    for (int i = 0; i < 50; ++i) {
        text += MealMaster("Soup " + std::to_string(i), "Water", "Boil.");
    }
    const auto path = m_dir.Write("soups.mmf", text);
    // The second import finds all 50 recipes identical, so all are skipped and counted as
    // identical without asking the resolver.
    ASSERT_TRUE(Import(path));
    const auto again = Import(path);
    ASSERT_TRUE(again);
    ASSERT_EQ(m_doc.Books().All().size(), 1u);
    EXPECT_EQ(Titles(*m_doc.Books().All().front()).size(), 50u);
    EXPECT_EQ(again->added, 0u);
    EXPECT_EQ(again->skipped, 50u);
    EXPECT_EQ(again->identical, 50u);
    EXPECT_TRUE(m_resolver.asked.empty());

    CRecipeBook& book = *m_doc.Books().All().front();
    // The book is written to disk and then removed from the document; the third import still ends
    // with one book of 50 recipes, all skipped.
    ASSERT_TRUE(m_doc.Books().WriteBookFile(book));
    m_doc.DeleteBook(book);
    const auto third = Import(path);
    ASSERT_TRUE(third);
    ASSERT_EQ(m_doc.Books().All().size(), 1u);
    EXPECT_EQ(Titles(*m_doc.Books().All().front()).size(), 50u);
    EXPECT_EQ(third->skipped, 50u);
}

// asked counts resolver questions; added, merged and skipped are the report's counts; bookRecipes
// is the book's total afterwards.
struct DuplicateCase {
    const char* name;
    std::vector<DuplicateDecision> answers;
    std::size_t asked;
    std::size_t added;
    std::size_t merged;
    std::size_t skipped;
    std::size_t bookRecipes;
};

// Two conflicting recipes (same title, other content) and one new one.
TEST_F(TextImportTest, ConflictsAreResolvedAsTheUserAnswersForOneOrForAll) {
    // The book holds Tea and Toast; the file brings TEA and Toast with other ingredients plus a
    // new Jam, so Jam is always added. A decision with true covers every later conflict, so one
    // question is asked: keep both gives 3 added and 2 + 3 = 5 recipes. Merge then KeepBoth gives
    // Jam and the second Toast added, Tea merged, 4 in all.
    const std::vector<DuplicateCase> cases = {
        {"skip one by one", {{DuplicateChoice::Skip}, {DuplicateChoice::Skip}}, 2, 1, 0, 2, 3},
        {"skip all", {{DuplicateChoice::Skip, true}}, 1, 1, 0, 2, 3},
        {"merge all", {{DuplicateChoice::Merge, true}}, 1, 1, 2, 0, 3},
        {"keep both all", {{DuplicateChoice::KeepBoth, true}}, 1, 3, 0, 0, 5},
        {"merge one, keep the other", {{DuplicateChoice::Merge}, {DuplicateChoice::KeepBoth}}, 2, 2, 1, 0, 4},
    };
    for (const auto& c : cases) {
        CRecipeBook& book = OpenBook(c.name, Own("Tea", "leaves") + Own("Toast", "bread"));
        m_doc.Editing().SetCurrentObject(&book);
        m_resolver.answers.assign(c.answers.begin(), c.answers.end());
        const auto file = m_dir.Write("more.txt", Own("TEA", "mint") + Own("Toast", "rye bread") + Own("Jam", "plums"));
        const auto report = Import(file);
        ASSERT_TRUE(report) << c.name;
        EXPECT_EQ(m_resolver.asked.size(), c.asked) << c.name;
        EXPECT_EQ(report->added, c.added) << c.name;
        EXPECT_EQ(report->merged, c.merged) << c.name;
        EXPECT_EQ(report->skipped, c.skipped) << c.name;
        EXPECT_EQ(Titles(book).size(), c.bookRecipes) << c.name;
        // Each case deletes its book, so every case starts with only its own seeded book.
        m_doc.DeleteBook(book);
    }
}

// The whole import, merge included, is one undo step named after the file; undo restores the
// earlier dump and the unmodified state, and redo restores the imported dump.
TEST_F(TextImportTest, AnImportIsOneStepOfTheBooksHistoryMergesIncluded) {
    CRecipeBook& book = OpenBook("Drinks", Own("Tea", "leaves"));
    book.SetModified(false);
    const std::string before = BookDump::Of(book);
    m_resolver.answers = {{DuplicateChoice::Merge}};
    ASSERT_TRUE(Import(m_dir.Write("tea.txt", Own("Tea", "mint") + Own("Jam", "plums") + Own("Cocoa", "milk"))));
    const std::string after = BookDump::Of(book);
    EXPECT_EQ(m_doc.Undo().UndoText(&book), "Undo Import 'tea.txt'");
    m_doc.Undo().Undo(book);
    EXPECT_EQ(BookDump::Of(book), before);
    EXPECT_FALSE(book.Modified());
    m_doc.Undo().Redo(book);
    EXPECT_EQ(BookDump::Of(book), after);
}

// Merging keeps the existing lines, then adds kMergedMark and the imported lines after it.
TEST_F(TextImportTest, MergedRecipeTakesInTheImportedLines) {
    CRecipeBook& book = OpenBook("Drinks", Own("Tea", "leaves"));
    m_resolver.answers = {{DuplicateChoice::Merge}};
    ASSERT_TRUE(Import(m_dir.Write("tea.txt", Own("Tea", "mint"))));
    const CRecipe& tea = *book.Recipes().front();
    std::vector<std::string> lines;
    for (const auto& line : tea.Ingredients()) {
        lines.emplace_back(line.Description());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"leaves", CRecipeObj::kMergedMark, "mint"}));
    EXPECT_EQ(m_resolver.asked, (std::vector<std::string>{"Tea / Tea"}));
}

// With one open book no choice is needed; with two, the chooser is offered both titles in order
// and its index picks the receiver; a cancelled choice imports nothing.
TEST_F(TextImportTest, OwnTextGoesToTheTargetBookChosenAsTheUserSays) {
    const auto file = m_dir.Write("r.txt", Own("Jam", "plums"));
    struct Case {
        const char* name;
        int openBooks;
        std::optional<std::size_t> choice;
        const char* receiving; // none when nothing is imported
    };
    const std::vector<Case> cases = {
        {"one book", 1, std::nullopt, "First"},
        {"chooser picks the second", 2, 1, "Second"},
        {"chooser cancelled", 2, std::nullopt, nullptr},
    };
    for (const auto& c : cases) {
        // All books are deleted first, so each case starts from exactly the books it opens.
        while (!m_doc.Books().All().empty()) {
            m_doc.DeleteBook(*m_doc.Books().All().front());
        }
        OpenBook("First");
        if (c.openBooks > 1) {
            OpenBook("Second");
        }
        m_chooser.choice = c.choice;
        const auto report = Import(file);
        EXPECT_EQ(report.has_value(), c.receiving != nullptr) << c.name;
        for (const auto& book : m_doc.Books().All()) {
            const bool receives = c.receiving != nullptr && book->Title() == c.receiving;
            EXPECT_EQ(book->Recipes().size(), receives ? 1u : 0u) << c.name << " " << book->Title();
        }
        if (c.openBooks > 1) {
            EXPECT_EQ(m_chooser.offered, (std::vector<std::string>{"First", "Second"})) << c.name;
        }
    }
}

// With no book, CreateBook is asked once and, when it makes none, the need-a-book message is shown
// and nothing is imported; once the callback opens and selects "Made", the same file goes into it.
TEST_F(TextImportTest, WithNoBookOpenTheUserIsAskedToMakeOne) {
    const auto file = m_dir.Write("r.txt", Own("Jam", "plums"));
    EXPECT_FALSE(Import(file));
    EXPECT_EQ(m_chooser.createAsked, 1);
    EXPECT_EQ(m_prompts.Texts(), (std::vector<std::string>{StringTable::Get(TextImport::kNeedBookMessage)}));

    m_chooser.create = [this] { m_doc.Editing().SetCurrentObject(&OpenBook("Made")); };
    const auto report = Import(file);
    ASSERT_TRUE(report);
    EXPECT_EQ(Titles(*m_doc.Books().All().front()), (std::vector<std::string>{"Jam"}));
}

TEST_F(TextImportTest, UnusableFilesAreNamedAndChangeNothing) {
    CRecipeBook& book = OpenBook("Kept", Own("Tea", "leaves"));
    struct Case {
        const char* name;
        std::filesystem::path path;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"missing", m_dir / "missing.txt", "could not be opened"},
        {"empty", m_dir.Write("empty.txt", " \n\n"), "is empty"},
        {"binary", m_dir.Write("picture.mmf", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11)), "is not a text file"},
        {"no recipe", m_dir.Write("letter.txt", "Dear Jane,\nhere are no recipes.\n"), "No recipes were found"},
    };
    // Each unusable file adds exactly one message naming the reason and the path, and the seeded
    // book keeps only Tea.
    for (const auto& c : cases) {
        const std::size_t asked = m_prompts.Texts().size();
        EXPECT_FALSE(Import(c.path)) << c.name;
        ASSERT_EQ(m_prompts.Texts().size(), asked + 1) << c.name;
        const std::string said = m_prompts.Texts().back();
        EXPECT_NE(said.find(c.says), std::string::npos) << c.name << ": " << said;
        EXPECT_NE(said.find(c.path.string()), std::string::npos) << c.name << ": " << said;
        EXPECT_EQ(m_doc.Books().All().size(), 1u) << c.name;
        EXPECT_EQ(Titles(book), (std::vector<std::string>{"Tea"})) << c.name;
    }
}

TEST_F(TextImportTest, ReportCountsAndShowsTheLinesThatWereNotPlaced) {
    OpenBook("Book");
    const auto report =
        Import(m_dir.Write("mail.txt", "From: jane\nSubject: soups\n\n" + Own("Soup", "water") + "-- \nJane\n"));
    ASSERT_TRUE(report);
    EXPECT_EQ(report->added, 1u);
    EXPECT_EQ(report->unplacedCount, 4u);
    ASSERT_EQ(report->unplaced.size(), 4u);
    EXPECT_EQ(report->unplaced[0].number, 1u);
    EXPECT_EQ(report->unplaced[1].text, "Subject: soups");
    EXPECT_EQ(report->unplaced[3].number, 13u);
    EXPECT_EQ(report->Summary(),
              "Imported 'mail.txt' into 'Book': 1 recipe added, 0 merged, 0 skipped; 4 lines could not be placed.");
    EXPECT_NE(report->Details().find("13: Jane"), std::string::npos) << report->Details();
}

TEST_F(TextImportTest, SingleRecipeTxrFileGoesToTheTargetBook) {
    CRecipeBook& book = OpenBook("Book");
    // A single-recipe .TXR file goes into the current book rather than making a book of its own.
    const auto report = Import(m_dir.Write("lemon.TXR", "Lemonade\nDrinks\n2\nYield: 2 glasses\n-\n0.5\ncup\nlemon "
                                                        "juice\n-\nStir.\n"));
    ASSERT_TRUE(report);
    ASSERT_EQ(Titles(book), (std::vector<std::string>{"Lemonade"}));
    EXPECT_EQ(book.Recipes().front()->Ingredients().front().Amount(), "1");
}

// Stopping leaves every recipe either wholly in the book or not at all.
TEST_F(TextImportTest, StoppingInTheMiddleKeepsWhatWasImportedAndTheBookWhole) {
    CRecipeBook& book = OpenBook("Book");
    std::string text;
    for (int i = 0; i < 300; ++i) {
        text += Own("Dish " + std::to_string(i), "salt");
    }
    // Returning false once 128 recipes are done stops the import: the report is marked cancelled
    // and holds 128 added, each recipe complete with its ingredient.
    m_progress = [](std::size_t done, std::size_t) { return done < 128; };
    const auto report = Import(m_dir.Write("many.txt", text));
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->cancelled);
    EXPECT_EQ(report->added, 128u);
    ASSERT_EQ(book.Recipes().size(), 128u);
    EXPECT_EQ(book.Recipes().back()->Title(), "Dish 127");
    EXPECT_EQ(book.Recipes().back()->Ingredients().size(), 1u);
    EXPECT_NE(report->Summary().find("Import stopped"), std::string::npos);
    const auto path = m_dir / "saved.rcp";
    // Writing and reloading the book checks that the stopped import left a book that saves and
    // reads back with all 128 recipes.
    ASSERT_TRUE(m_doc.Books().WriteBookFile(book, path));
    EXPECT_EQ(RecipeBookFile::Load(path, {}).book->Recipes().size(), 128u);
}

TEST_F(TextImportTest, ChaptersOfOwnTextJoinTheTargetsChaptersOfTheSameTitle) {
    // The seed has the chapter Soups with Broth; the import's Soups joins it, while Salads,
    // unknown to the book, becomes a new chapter after it.
    CRecipeBook& book = OpenBook("Book", "CHAPTER\nSoups\n\n\tHot.\n\n" + Own("Broth", "water"));
    ASSERT_TRUE(Import(m_dir.Write("more.txt", "CHAPTER\nSoups\n\n\n" + Own("Chowder", "clams") +
                                                   "CHAPTER\nSalads\n\n\n" + Own("Slaw", "cabbage"))));
    EXPECT_EQ(Titles(book), (std::vector<std::string>{"Soups/Broth", "Soups/Chowder", "Salads/Slaw"}));
}

} // namespace
