// Opening the handheld's book databases in the workspace, and what keeps a book file from being lost to one.
#include "core/app/CSBDocBase.h"
#include "core/handheld/HandheldBookWriter.h"
#include "core/model/RecipeBookFile.h"
#include "core/platform/AtomicFile.h"
#include "core/settings/CSettings.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/TickedChecklist.h"

#include <gtest/gtest.h>

namespace {

class WorkspaceHandheldBooksTest : public ::testing::Test {
protected:
    // Points the settings' data storage path at the temp folder for every document built here.
    WorkspaceHandheldBooksTest() { m_settings.m_dataStoragePath = m_dir.Path().string(); }

    // Each document shares the fixture's settings, prompts and checklist, so tests can read what
    // it wrote or asked.
    std::unique_ptr<CSBDocBase> NewDoc() {
        return std::make_unique<CSBDocBase>(CSBDocBase::Services{m_settings, m_prompts, m_checklist});
    }

    // Builds a one-recipe book with the given id and writes it as a handheld database to the temp
    // folder with the writer's default options; the id is what later decides whether two databases
    // hold the same book.
    std::filesystem::path WriteDatabase(const std::string& name, std::uint32_t id) {
        CRecipeBook book(id);
        book.SetTitle("Handheld Book");
        auto recipe = std::make_unique<CRecipe>();
        recipe->SetTitle("Apple Pie");
        book.AddRecipe(std::move(recipe));
        const auto path = m_dir / name;
        HandheldBookWriter::ToDatabase(book, {}).database.Save(path);
        return path;
    }

    TempDir m_dir;
    CSettings m_settings;
    ScriptedPrompts m_prompts;
    TickedChecklist m_checklist;
};

TEST_F(WorkspaceHandheldBooksTest, AHandheldDatabaseOpensAsAnUnsavedBookNamedWithRcp) {
    const auto doc = NewDoc();
    CRecipeBook* book = doc->OpenBookFile(WriteDatabase("Handheld.pdb", 77));
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->Title(), "Handheld Book");
    EXPECT_EQ(book->Id(), 77U);
    // The path takes the database's folder and base name with .rcp in place of .pdb.
    EXPECT_EQ(book->Path(), m_dir / "Handheld.rcp");
    // Marked modified, because no book file exists yet until the user saves it.
    EXPECT_TRUE(book->Modified());
    EXPECT_EQ(book->Recipes().at(0)->Title(), "Apple Pie");
    EXPECT_EQ(m_prompts.Texts(), std::vector<std::string>{});
    // The book enters the settings' list of known books only when SaveBooks has written its .rcp
    // file.
    EXPECT_TRUE(m_settings.m_books.empty()) << "listed for the next start once saved as a book file";
    ASSERT_TRUE(doc->Books().SaveBooks());
    EXPECT_EQ(m_settings.m_books, (std::vector<CSettings::KnownBook>{{(m_dir / "Handheld.rcp").string(), 1}}));
}

TEST_F(WorkspaceHandheldBooksTest, TheSameBookFromAHandheldIsRefusedWhileItIsOpen) {
    const auto doc = NewDoc();
    ASSERT_NE(doc->OpenBookFile(WriteDatabase("One.pdb", 77)), nullptr);
    // Two.pdb carries the same id 77, so it is refused while One.pdb's book is open, even under
    // another file name.
    EXPECT_EQ(doc->OpenBookFile(WriteDatabase("Two.pdb", 77)), nullptr);
    EXPECT_EQ(m_prompts.Texts(), std::vector<std::string>{RecipeBookFile::kIdenticalBookMessage});
}

// The database's name with ".rcp" may be the user's own book file, holding
// another version of the book: saving asks before it replaces that file.
TEST_F(WorkspaceHandheldBooksTest, SavingNeverReplacesABookFileOfTheSameNameUnasked) {
    const auto doc = NewDoc();
    const std::string original = "the desktop's own copy";
    // An existing file at the exact name the opened book will take.
    AtomicFile::Write(m_dir / "Handheld.rcp", original);
    CRecipeBook* book = doc->OpenBookFile(WriteDatabase("Handheld.pdb", 77));
    ASSERT_NE(book, nullptr);
    // The question about replacing it is answered with Cancel, so SaveBooks reports failure and
    // the file keeps its contents.
    m_prompts.QueueAnswer(PromptAnswer::Cancel);
    EXPECT_FALSE(doc->Books().SaveBooks());
    ASSERT_EQ(m_prompts.Questions().size(), 1U);
    EXPECT_NE(m_prompts.Texts()[0].find("Handheld.rcp"), std::string::npos);
    EXPECT_EQ(AtomicFile::Read(m_dir / "Handheld.rcp"), original);
}

TEST_F(WorkspaceHandheldBooksTest, DamagedAndForeignDatabasesAreReportedWithTheirNames) {
    const auto doc = NewDoc();
    const auto whole = AtomicFile::Read(WriteDatabase("Whole.pdb", 77));
    PalmDatabase damaged = PalmDatabase::FromBytes(whole, "Whole.pdb");
    // Cutting record 1 down to 14 bytes leaves a database that is still recognised, but whose
    // contents can no longer be read.
    damaged.records[1].data.resize(14);
    damaged.Save(m_dir / "Damaged.pdb");
    // 90 bytes of 'x' are not a database at all.
    m_dir.Write("Foreign.pdb", std::string(90, 'x'));

    CRecipeBook* book = doc->OpenBookFile(m_dir / "Damaged.pdb");
    // A damaged database still opens, flagged with LoadError and holding no recipes, while a
    // foreign file is refused outright.
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(book->LoadError());
    EXPECT_TRUE(book->Recipes().empty());
    EXPECT_EQ(doc->OpenBookFile(m_dir / "Foreign.pdb"), nullptr);
    // Each failure gives one message naming its file, in the order the files were opened.
    ASSERT_EQ(m_prompts.Texts().size(), 2U);
    EXPECT_NE(m_prompts.Texts()[0].find("Damaged.pdb"), std::string::npos);
    EXPECT_NE(m_prompts.Texts()[1].find("Foreign.pdb"), std::string::npos);
    EXPECT_NE(m_prompts.Texts()[1].find("It is not a valid Savorbridge file."), std::string::npos);
    EXPECT_EQ(doc->Books().All().size(), 1U);
}

} // namespace
