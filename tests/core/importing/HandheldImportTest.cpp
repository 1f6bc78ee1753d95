// Importing a handheld's book and menus: the four outcomes of the counters, the questions, the Merge page.
#include "core/importing/HandheldImport.h"

#include "core/app/CSBDocBase.h"
#include "core/handheld/HandheldBookReader.h"
#include "core/handheld/HandheldBookWriter.h"
#include "core/handheld/HandheldMenuFile.h"
#include "core/handheld/PalmFileCheck.h"
#include "core/importing/ImportOptions.h"
#include "core/platform/MessageText.h"
#include "core/quantities/UnitTables.h"
#include "core/settings/CSettings.h"
#include "support/ScriptedPrompts.h"
#include "support/SynchronisedBook.h"
#include "support/TempDir.h"
#include "support/TickedChecklist.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t kBookId = kSynchronisedBookId;

class HandheldImportTest : public ::testing::Test {
protected:
    // The settings, prompts and checklist are declared before m_doc, so they exist when it is
    // built from them. The open book and the handheld copy both start as the same synchronised
    // book.
    HandheldImportTest() : m_doc({m_settings, m_prompts, m_checklist}) {
        m_open = &m_doc.Books().AppendBook(SynchronisedBook());
        m_handheld = SynchronisedBook();
    }

    // The handheld's copy, written as its database; the deleted ids go into
    // the application block as the handheld keeps them.
    ImportOptions WriteHandheld(const std::vector<std::uint32_t>& deleted = {}) {
        // The writer's block is cut or padded to 16 bytes, then followed by a 16-bit big-endian
        // count and one 4-byte big-endian word per deleted id. Only the low byte of the count and
        // of each id is written, so both must stay below 256.
        PalmDatabase database = HandheldBookWriter::ToDatabase(*m_handheld, {}).database;
        database.appInfo.resize(16);
        database.appInfo += static_cast<char>(0);
        database.appInfo += static_cast<char>(deleted.size());
        for (const std::uint32_t id : deleted) {
            database.appInfo += std::string{0, 0, 0, static_cast<char>(id)};
        }
        // The file is always Desserts.pdb in the temporary directory, so each call overwrites the
        // last.
        const auto path = m_dir / "Desserts.pdb";
        database.Save(path);
        ImportOptions options;
        options.dataKind = ImportOptions::Recipes;
        options.source = ImportOptions::PalmDevice;
        options.path = path.string();
        return options;
    }

    // Returns the titles in the order the Merge page lists its rows.
    std::vector<std::string> RowTitles(const HandheldImport& import) const {
        std::vector<std::string> titles;
        for (const auto& row : import.MergeRows()) {
            titles.push_back(row.title);
        }
        return titles;
    }

    TempDir m_dir;
    CSettings m_settings;
    ScriptedPrompts m_prompts;
    TickedChecklist m_checklist;
    CSBDocBase m_doc;
    CRecipeBook* m_open = nullptr;
    std::unique_ptr<CRecipeBook> m_handheld;
};

// Unchanged on both sides: one question is asked, and No ends the import without touching the open
// book.
TEST_F(HandheldImportTest, NoChangeAsksAndNoLeavesTheBookAlone) {
    HandheldImport import(m_doc, m_prompts);
    m_prompts.QueueAnswer(PromptAnswer::No);
    EXPECT_EQ(import.ImportFromHandheld(WriteHandheld()), HandheldImport::Step::Finished);
    EXPECT_EQ(m_prompts.Texts(), std::vector<std::string>{HandheldImport::kNoChangeQuestion});
    EXPECT_FALSE(m_open->Modified());
}

// Importing an unchanged book anyway clears the open book's deleted ids, here 9, and marks it
// modified.
TEST_F(HandheldImportTest, NoChangeImportedAnywaySettlesTheDeletedIds) {
    m_open->AddDeletedId(9);
    HandheldImport import(m_doc, m_prompts);
    m_prompts.QueueAnswer(PromptAnswer::Yes);
    EXPECT_EQ(import.ImportFromHandheld(WriteHandheld()), HandheldImport::Step::Finished);
    EXPECT_EQ(m_prompts.Texts(), std::vector<std::string>{HandheldImport::kNoChangeQuestion});
    EXPECT_TRUE(m_open->DeletedIds().empty());
    EXPECT_TRUE(m_open->Modified());
}

// Only new nodes on the handheld: no question, no Merge page; they join with
// the ids the handheld gave them, in the chapter they were made in.
TEST_F(HandheldImportTest, RecipesAddedOnTheHandheldAreImportedDirectly) {
    // Id assignment is off, so the new recipe keeps id 10, the id it has on the handheld.
    m_handheld->SetIdAssignment(false);
    m_handheld->FindChapter(1)->AddRecipe(RecipeWithId(10, "Cherry Pie"));
    HandheldImport import(m_doc, m_prompts);
    EXPECT_EQ(import.ImportFromHandheld(WriteHandheld()), HandheldImport::Step::Finished);
    EXPECT_EQ(m_prompts.Texts(), std::vector<std::string>{});
    const CRecipe* cherry = m_open->FindRecipe(10);
    ASSERT_NE(cherry, nullptr);
    EXPECT_EQ(cherry->Title(), "Cherry Pie");
    EXPECT_EQ(cherry->Chapter(), m_open->FindChapter(1));
    EXPECT_TRUE(m_open->Modified());
}

// Recipe 2 differs on both sides and recipe 3 only on the handheld, so the page gets two rows:
// Plain Cake marked Replace and Apple Pie marked Merge. Finishing takes the handheld's Plain Cake
// title, joins the two Apple Pie titles, and clears the merge link.
TEST_F(HandheldImportTest, ChangesOnEitherSideShowTheMergePageMarkedByWhereTheyHappened) {
    m_open->FindRecipe(2)->Sync() = {2, 1};
    m_open->FindRecipe(2)->SetTitle("Apple Pie (ours)");
    m_handheld->FindRecipe(2)->SetTitle("Apple Pie (theirs)");
    m_handheld->FindRecipe(2)->Sync() = {2, 2};
    m_handheld->FindRecipe(3)->SetTitle("Plain Cake, iced");
    m_handheld->FindRecipe(3)->Sync() = {2, 2};
    HandheldImport import(m_doc, m_prompts);
    ASSERT_EQ(import.ImportFromHandheld(WriteHandheld()), HandheldImport::Step::MergePage);
    ASSERT_EQ(RowTitles(import), (std::vector<std::string>{"Plain Cake", "Apple Pie (ours)"}));
    EXPECT_EQ(import.MergeRows()[0].mark, HandheldImport::MergeChoice::Replace);
    EXPECT_EQ(import.MergeRows()[1].mark, HandheldImport::MergeChoice::Merge);
    EXPECT_EQ(m_open->FindRecipe(3)->Title(), "Plain Cake") << "nothing changes before the page is finished";

    import.FinishMergePage();
    EXPECT_EQ(m_open->FindRecipe(3)->Title(), "Plain Cake, iced");
    // The C++ literal holds a single backslash between the two titles, with a space on each side.
    EXPECT_EQ(m_open->FindRecipe(2)->Title(), "Apple Pie (ours) \\ Apple Pie (theirs)");
    EXPECT_EQ(m_open->FindRecipe(2)->MergePartner(), nullptr);
    EXPECT_TRUE(m_open->Modified());
}

TEST_F(HandheldImportTest, ARecipeDeletedOnTheHandheldIsOfferedForDeletionAndIgnoreKeepsIt) {
    struct Case {
        HandheldImport::MergeChoice choice;
        bool kept;
    };
    // Each round rebuilds both books, since the first round's Delete removes recipe 3 for good.
    // The handheld drops recipe 3 and lists 3 among its deleted ids, so its row is marked Delete
    // by default. Either choice settles the deleted ids.
    for (const Case c :
         {Case{HandheldImport::MergeChoice::Delete, false}, Case{HandheldImport::MergeChoice::Ignore, true}}) {
        m_doc.DeleteBook(*m_open);
        m_open = &m_doc.Books().AppendBook(SynchronisedBook());
        m_handheld = SynchronisedBook();
        m_handheld->RemoveRecipe(*m_handheld->FindRecipe(3));
        HandheldImport import(m_doc, m_prompts);
        ASSERT_EQ(import.ImportFromHandheld(WriteHandheld({3})), HandheldImport::Step::MergePage);
        ASSERT_EQ(RowTitles(import), std::vector<std::string>{"Plain Cake"});
        EXPECT_EQ(import.MergeRows()[0].mark, HandheldImport::MergeChoice::Delete);
        import.SetMark(0, c.choice);
        import.FinishMergePage();
        EXPECT_EQ(m_open->FindRecipe(3) != nullptr, c.kept);
        EXPECT_TRUE(m_open->DeletedIds().empty());
    }
}

// Reaching the page links the open recipe to its handheld partner. Leaving the page drops that
// link and leaves the book unmodified.
TEST_F(HandheldImportTest, LeavingTheMergePageChangesNothingAndDropsEveryLink) {
    m_handheld->FindRecipe(3)->Sync() = {2, 2};
    HandheldImport import(m_doc, m_prompts);
    ASSERT_EQ(import.ImportFromHandheld(WriteHandheld()), HandheldImport::Step::MergePage);
    EXPECT_NE(m_open->FindRecipe(3)->MergePartner(), nullptr);
    import.LeaveMergePage();
    EXPECT_EQ(m_open->FindRecipe(3)->MergePartner(), nullptr);
    EXPECT_FALSE(m_open->Modified());
}

// The file is written before the open book is closed. The first round answers No and opens
// nothing; the second answers Yes and opens the handheld's book under its own id. Both rounds ask
// the same question. The opened book has no file yet, so the settings list no book.
TEST_F(HandheldImportTest, ABookNotOpenIsOpenedOnlyWhenTheUserSaysSo) {
    const ImportOptions options = WriteHandheld();
    m_doc.DeleteBook(*m_open);
    for (const PromptAnswer answer : {PromptAnswer::No, PromptAnswer::Yes}) {
        HandheldImport import(m_doc, m_prompts);
        m_prompts.QueueAnswer(answer);
        EXPECT_EQ(import.ImportFromHandheld(options), HandheldImport::Step::Finished);
        EXPECT_EQ(m_doc.Books().All().size(), answer == PromptAnswer::Yes ? 1U : 0U);
    }
    EXPECT_EQ(m_prompts.Texts(), std::vector<std::string>(2, HandheldImport::kNoMatchingBookQuestion));
    EXPECT_EQ(m_doc.Books().All().front()->Id(), kBookId);
    EXPECT_TRUE(m_settings.m_books.empty()) << "the book has no file yet";
}

// Each file mismatches in type and creator, in creator only, or in version only. The message must
// be the one for the first mismatch in that order, and the import stays on its finished page.
TEST_F(HandheldImportTest, TheCheckRefusesForeignFilesWithTheFirstReasonItFinds) {
    struct Case {
        const char* type;
        const char* creator;
        std::uint16_t version;
        const char* message;
    };
    const Case cases[] = {
        {"SBMU", "XXXX", 1, PalmFileCheck::kWrongType},
        {"SBBK", "XXXX", 1, PalmFileCheck::kWrongCreator},
        {"SBBK", "SBRK", 2, PalmFileCheck::kWrongVersion},
    };
    for (const Case& c : cases) {
        PalmDatabase database = HandheldBookWriter::ToDatabase(*m_handheld, {}).database;
        database.type = c.type;
        database.creator = c.creator;
        database.version = c.version;
        const auto path = m_dir / "odd.pdb";
        database.Save(path);
        // A fresh prompt script per case, so its texts hold only this case's message.
        ScriptedPrompts prompts;
        HandheldImport import(m_doc, prompts);
        ImportOptions options;
        options.dataKind = ImportOptions::Recipes;
        options.source = ImportOptions::PalmDevice;
        options.path = path.string();
        EXPECT_EQ(import.ImportFromHandheld(options), HandheldImport::Step::StayOnFinishedPage);
        // Comparing the pointers works because the case holds the same constant. Only the
        // wrong-type message also names the kind of data expected.
        const std::string expected = c.message == PalmFileCheck::kWrongType
                                         ? FormatMessage(c.message, {path.string(), "recipe book"})
                                         : FormatMessage(c.message, {path.string()});
        EXPECT_EQ(prompts.Texts(), std::vector<std::string>{expected});
    }
}

class HandheldMenuImportTest : public ::testing::Test {
protected:
    // The members m_doc is built from are declared before it, so they exist first.
    HandheldMenuImportTest() : m_doc({m_settings, m_prompts, m_checklist}) {}

    // Writes one menu with id 1 and a Dinner meal holding one item, under the given counters, to
    // menus.pdb in the temporary directory.
    ImportOptions WriteMenus(const SyncPair& counters, const std::string& item) {
        std::vector<std::unique_ptr<CSBMenu>> menus;
        menus.push_back(std::make_unique<CSBMenu>());
        menus.back()->SetId(1);
        menus.back()->SetMeal("Dinner");
        menus.back()->AddItemText("Dinner", item, "");
        const auto path = m_dir / "menus.pdb";
        HandheldMenuFile::ToDatabase(counters, menus, 0).database.Save(path);
        ImportOptions options;
        options.dataKind = ImportOptions::MenuData;
        options.source = ImportOptions::PalmDevice;
        options.path = path.string();
        return options;
    }

    TempDir m_dir;
    CSettings m_settings;
    ScriptedPrompts m_prompts;
    TickedChecklist m_checklist;
    CSBDocBase m_doc;
};

TEST_F(HandheldMenuImportTest, MenusChangedOnBothSidesMergeByIdFromTheMergePage) {
    // The desktop's menu has a Dinner meal but no item. After the merge one menu remains, and its
    // Dinner holds the handheld's item.
    CSBMenu& own = m_doc.Menus().AddMenu(std::make_unique<CSBMenu>());
    own.SetMeal("Dinner");
    const ImportOptions options = WriteMenus({3, 3}, "Roast");
    HandheldImport import(m_doc, m_prompts);
    // The desktop's counters (1, 0) against the file's 3: both changed.
    ASSERT_EQ(import.ImportFromHandheld(options), HandheldImport::Step::MergePage);
    ASSERT_EQ(import.MergeRows().size(), 1U);
    EXPECT_EQ(import.MergeRows()[0].title, HandheldImport::kMenuDataRow);
    import.FinishMergePage();
    ASSERT_EQ(m_doc.Menus().All().size(), 1U);
    EXPECT_EQ(m_doc.Menus().All()[0]->FindMeal("Dinner")->Items().at(0).text, "Roast");
    EXPECT_TRUE(m_doc.Menus().MenusModified());
}

TEST_F(HandheldMenuImportTest, ReplacingTakesTheHandheldsMenusInsteadOfAddingThem) {
    // Two desktop menus exist beforehand; Replace leaves only the handheld's single menu.
    m_doc.Menus().AddMenu(std::make_unique<CSBMenu>()).SetMeal("Lunch");
    m_doc.Menus().AddMenu(std::make_unique<CSBMenu>());
    HandheldImport import(m_doc, m_prompts);
    ASSERT_EQ(import.ImportFromHandheld(WriteMenus({5, 5}, "Soup")), HandheldImport::Step::MergePage);
    import.SetMark(0, HandheldImport::MergeChoice::Replace);
    import.FinishMergePage();
    ASSERT_EQ(m_doc.Menus().All().size(), 1U);
    EXPECT_EQ(m_doc.Menus().All()[0]->FindMeal("Dinner")->Items().at(0).text, "Soup");
}

TEST_F(HandheldMenuImportTest, ANewerDesktopAsksBeforeImporting) {
    m_doc.Menus().AddMenu(std::make_unique<CSBMenu>());
    HandheldImport import(m_doc, m_prompts);
    m_prompts.QueueAnswer(PromptAnswer::No);
    // The desktop's counters (1, 0) against the file's 0: changed here only.
    EXPECT_EQ(import.ImportFromHandheld(WriteMenus({0, 0}, "Soup")), HandheldImport::Step::Finished);
    EXPECT_EQ(m_prompts.Texts(), std::vector<std::string>{HandheldImport::kDesktopNewerQuestion});
    // Answering No imports nothing and keeps the one desktop menu.
    EXPECT_EQ(m_doc.Menus().All().size(), 1U);
}

TEST_F(HandheldMenuImportTest, UnchangedMenusAskFirst) {
    // With no desktop menus and file counters of 0, nothing changed on either side, so the
    // no-change question is asked and No leaves the list empty.
    HandheldImport import(m_doc, m_prompts);
    m_prompts.QueueAnswer(PromptAnswer::No);
    EXPECT_EQ(import.ImportFromHandheld(WriteMenus({0, 0}, "Soup")), HandheldImport::Step::Finished);
    EXPECT_EQ(m_prompts.Texts(), std::vector<std::string>{HandheldImport::kNoChangeQuestion});
    EXPECT_TRUE(m_doc.Menus().All().empty());
}

} // namespace
