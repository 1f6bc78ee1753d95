// Tests of the workspace's front door: opening, start-up books, Save and Save As, and refused files.
#include "core/app/CSBDocBase.h"
#include "core/app/BookChecklist.h"
#include "core/platform/AtomicFile.h"
#include "core/platform/MessageText.h"
#include "core/platform/StringTable.h"
#include "core/settings/CSettings.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Records the title, the book titles and the ticks that Save offered, and counts the calls. It
// returns nullopt when m_cancel is set, the scripted answer when there is one, and otherwise the
// offered ticks unchanged.
class ScriptedChecklist : public BookChecklist {
public:
    std::optional<std::vector<bool>> ChooseBooks(std::string_view title, const std::vector<std::string>& titles,
                                                 const std::vector<bool>& ticked) override {
        m_title = title;
        m_titles = titles;
        m_offered = ticked;
        ++m_shown;
        if (m_cancel) {
            return std::nullopt;
        }
        return m_answer ? *m_answer : ticked;
    }

    std::string m_title;
    std::vector<std::string> m_titles;
    std::vector<bool> m_offered;
    std::optional<std::vector<bool>> m_answer;
    bool m_cancel = false;
    int m_shown = 0;
};

std::filesystem::path WriteBook(const TempDir& dir, const std::string& name, std::uint32_t id,
                                const std::string& title = "Book") {
    CRecipeBook book(id);
    book.SetTitle(title);
    auto recipe = std::make_unique<CRecipe>();
    recipe->SetTitle("Apple Pie");
    book.AddRecipe(std::move(recipe));
    auto path = dir / name;
    RecipeBookFile::Save(book, path, {});
    return path;
}

// Looks up the text for a message id in the string table, so the tests compare against the exact
// text the workspace shows.
std::string Message(int id) {
    return StringTable::Get(id);
}

class CSBDocBaseTest : public ::testing::Test {
protected:
    // Points the data folder at the temp dir, so settings entries and recovery copies land there
    // and vanish with the test.
    CSBDocBaseTest() { m_settings.m_dataStoragePath = m_dir.Path().string(); }

    // Every doc shares the fixture's settings, prompts and checklist, so a test can inspect what a
    // doc asked, showed or remembered.
    std::unique_ptr<CSBDocBase> NewDoc() {
        auto doc = std::make_unique<CSBDocBase>(CSBDocBase::Services{m_settings, m_prompts, m_checklist});
        doc->Books().SetReadOptions({nullptr});
        return doc;
    }

    TempDir m_dir;
    CSettings m_settings;
    ScriptedPrompts m_prompts;
    ScriptedChecklist m_checklist;
};

} // namespace

// Opening a file records it in the settings with flag 1. The upper-case name is refused as the
// same file name, and the command then takes the next queued file.
TEST_F(CSBDocBaseTest, OpenCommandListsTheBookAndAsksAgainForAFileAlreadyOpen) {
    const auto first = WriteBook(m_dir, "first.rcp", 1);
    const auto second = WriteBook(m_dir, "second.rcp", 2);
    const auto doc = NewDoc();
    m_prompts.QueueFiles({first});
    doc->OpenCommand();
    ASSERT_EQ(doc->Books().All().size(), 1U);
    EXPECT_EQ(m_settings.m_books, (std::vector<CSettings::KnownBook>{{first.string(), 1}}));

    auto shouted = first.parent_path() / "FIRST.RCP";
    m_prompts.QueueFiles({shouted});
    m_prompts.QueueFiles({second});
    doc->OpenCommand();
    EXPECT_EQ(m_prompts.Texts(), std::vector<std::string>{Message(WorkspaceBooks::kSameFileNameMessage)});
    ASSERT_EQ(doc->Books().All().size(), 2U);
    EXPECT_EQ(doc->Books().All()[1]->Path(), second);
}

// The shell imports what is not a book; the workspace hands those files over in one go.
class ImportingDoc : public CSBDocBase {
public:
    using CSBDocBase::CSBDocBase;
    // Keeps the whole list handed over, so a test can check that every non-book file came in a
    // single call and in the order chosen.
    void ImportTextFiles(const std::vector<std::filesystem::path>& paths) override { imported = paths; }
    std::vector<std::filesystem::path> imported;
};

// From one mixed selection only the .rcp opens as a book. The .MMF and .txt files go to the import
// together, and no message is shown.
TEST_F(CSBDocBaseTest, OpenCommandOpensTheBooksAndHandsEveryOtherFileToTheImport) {
    const auto book = WriteBook(m_dir, "book.rcp", 1);
    const auto pies = m_dir.Write("pies.MMF", "");
    const auto soups = m_dir.Write("soups.txt", "");
    ImportingDoc doc(CSBDocBase::Services{m_settings, m_prompts, m_checklist});
    doc.Books().SetReadOptions({nullptr});
    m_prompts.QueueFiles({pies, book, soups});
    doc.OpenCommand();
    ASSERT_EQ(doc.Books().All().size(), 1U);
    EXPECT_EQ(doc.imported, (std::vector<std::filesystem::path>{pies, soups}));
    EXPECT_TRUE(m_prompts.Texts().empty());
}

// OpenBookFile returns null without asking when the path is already open. ReopenBookFile reads the
// file again, dropping the in-memory title, and still leaves one book.
TEST_F(CSBDocBaseTest, OpenBookFileIgnoresAnOpenFileUnlessReselected) {
    const auto path = WriteBook(m_dir, "book.rcp", 1);
    const auto doc = NewDoc();
    CRecipeBook* book = doc->OpenBookFile(path);
    ASSERT_NE(book, nullptr);
    book->SetTitle("Changed in memory");
    EXPECT_EQ(doc->OpenBookFile(path), nullptr);
    EXPECT_TRUE(m_prompts.Questions().empty());
    CRecipeBook* again = doc->ReopenBookFile(path);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Title(), "Book");
    EXPECT_EQ(doc->Books().All().size(), 1U);
}

// The copy carries the same book id, 77, so it is refused with the identical-book message and
// never added to the settings.
TEST_F(CSBDocBaseTest, ACopyOfAnOpenBookIsRefusedAsIdentical) {
    const auto path = WriteBook(m_dir, "book.rcp", 77);
    const auto copy = m_dir / "copy.rcp";
    std::filesystem::copy_file(path, copy);
    const auto doc = NewDoc();
    ASSERT_NE(doc->OpenBookFile(path), nullptr);
    EXPECT_EQ(doc->OpenBookFile(copy), nullptr);
    EXPECT_EQ(m_prompts.Texts(), std::vector<std::string>{RecipeBookFile::kIdenticalBookMessage});
    EXPECT_EQ(doc->Books().All().size(), 1U);
    EXPECT_EQ(m_settings.m_books.size(), 1U);
}

TEST_F(CSBDocBaseTest, UnreadableFilesAreReportedAndNothingOpens) {
    const auto doc = NewDoc();
    const auto text = m_dir.Write("notes.rcp", "just some text");
    EXPECT_EQ(doc->OpenBookFile(text), nullptr);
    EXPECT_EQ(doc->OpenBookFile(m_dir / "missing.rcp"), nullptr);
    EXPECT_EQ(doc->OpenBookFile(m_dir / "palm.pdb"), nullptr);
    ASSERT_EQ(m_prompts.Texts().size(), 3U);
    EXPECT_NE(m_prompts.Texts()[0].find("It is not a valid Savorbridge file."), std::string::npos);
    EXPECT_NE(m_prompts.Texts()[1].find("missing.rcp"), std::string::npos);
    EXPECT_NE(m_prompts.Texts()[2].find("palm.pdb"), std::string::npos);
    EXPECT_TRUE(doc->Books().All().empty());
    EXPECT_TRUE(m_settings.m_books.empty());
}

// Only entries flagged 1 whose files exist are opened, and the missing gone.rcp gives one message.
// With m_openBooksOnStartUp set to 0, nothing opens at all.
TEST_F(CSBDocBaseTest, StartupOpensOnlyFlaggedBooksWhenAllowed) {
    const auto a = WriteBook(m_dir, "a.rcp", 1);
    const auto b = WriteBook(m_dir, "b.rcp", 2);
    m_settings.SetBook(a.string(), 1);
    m_settings.SetBook(b.string(), 0);
    m_settings.SetBook((m_dir / "gone.rcp").string(), 1);
    {
        const auto doc = NewDoc();
        doc->OpenStartupBooks();
        ASSERT_EQ(doc->Books().All().size(), 1U);
        EXPECT_EQ(doc->Books().All()[0]->Path(), a);
        EXPECT_EQ(m_prompts.Texts().size(), 1U);
    }
    m_settings.m_openBooksOnStartUp = 0;
    const auto doc = NewDoc();
    doc->OpenStartupBooks();
    EXPECT_TRUE(doc->Books().All().empty());
}

// Settings persist across the two cases, so SetBook lists the missing book again each time.
// Answering No keeps the entry, and Yes removes it.
TEST_F(CSBDocBaseTest, AMissingStartupBookIsOfferedForRemovalFromTheList) {
    const std::string gone = (m_dir / "gone.rcp").string();
    const struct {
        PromptAnswer answer;
        bool stillListed;
    } cases[] = {{PromptAnswer::No, true}, {PromptAnswer::Yes, false}};
    for (const auto& c : cases) {
        m_settings.SetBook(gone, 1);
        m_prompts.QueueAnswer(c.answer);
        const auto doc = NewDoc();
        doc->OpenStartupBooks();
        ASSERT_FALSE(m_prompts.Texts().empty());
        EXPECT_NE(m_prompts.Texts().back().find(gone), std::string::npos);
        const bool listed = std::any_of(m_settings.m_books.begin(), m_settings.m_books.end(),
                                        [&](const CSettings::KnownBook& book) { return book.path == gone; });
        EXPECT_EQ(listed, c.stillListed);
    }
}

TEST_F(CSBDocBaseTest, ABookNamedRelativeToTheWorkingFolderIsTheSameBookAsItsFullPath) {
    const auto full = WriteBook(m_dir, "same.rcp", 3);
    const auto doc = NewDoc();
    ASSERT_NE(doc->OpenBookFile(full), nullptr);
    const std::filesystem::path before = std::filesystem::current_path();
    // The working folder is changed so that "./same.rcp" resolves to the open file, and it is
    // restored at once so other tests are unaffected.
    std::filesystem::current_path(m_dir.Path());
    EXPECT_EQ(doc->OpenBookFile("./same.rcp"), nullptr);
    std::filesystem::current_path(before);
    EXPECT_EQ(doc->Books().All().size(), 1U);
    EXPECT_TRUE(m_prompts.Texts().empty()) << "no complaint about an identical book";
}

// A new book enters the startup list only when SaveBooks writes it, not when NewBook creates it.
TEST_F(CSBDocBaseTest, ANewBookIsRememberedForTheNextStartOnlyOnceSaved) {
    const auto doc = NewDoc();
    CRecipeBook fresh(7);
    fresh.SetTitle("Suppers");
    const auto path = m_dir / "Suppers.rcp";
    CRecipeBook& added = doc->Books().NewBook(fresh, path.string());
    EXPECT_TRUE(m_settings.m_books.empty());
    added.SetModified(true);
    ASSERT_TRUE(doc->Books().SaveBooks());
    EXPECT_EQ(m_settings.m_books, (std::vector<CSettings::KnownBook>{{path.string(), 1}}));
}

// With two books open, Save shows the checklist with only the modified book ticked. The clean file
// keeps its write time, so it was not rewritten.
TEST_F(CSBDocBaseTest, SaveOffersTheCheckListWithOnlyModifiedBooksTicked) {
    const auto doc = NewDoc();
    CRecipeBook* clean = doc->OpenBookFile(WriteBook(m_dir, "clean.rcp", 1, "Clean"));
    CRecipeBook* changed = doc->OpenBookFile(WriteBook(m_dir, "changed.rcp", 2, "Changed"));
    changed->SetTitle("Changed More");
    changed->SetModified(true);
    const auto cleanTime = std::filesystem::last_write_time(clean->Path());
    EXPECT_TRUE(doc->Books().SaveBooks());
    EXPECT_EQ(m_checklist.m_title, Message(WorkspaceBooks::kCheckBooksTitle));
    EXPECT_EQ(m_checklist.m_titles, (std::vector<std::string>{"Clean", "Changed More"}));
    EXPECT_EQ(m_checklist.m_offered, (std::vector<bool>{false, true}));
    EXPECT_FALSE(changed->Modified());
    EXPECT_EQ(std::filesystem::last_write_time(clean->Path()), cleanTime);
    EXPECT_EQ(RecipeBookFile::Load(changed->Path(), {nullptr}).book->Title(), "Changed More");

    // Cancelling the checklist makes SaveBooks return false and leaves the book modified.
    changed->SetModified(true);
    m_checklist.m_cancel = true;
    EXPECT_FALSE(doc->Books().SaveBooks());
    EXPECT_TRUE(changed->Modified());
}

// With a single open book, SaveBooks saves it directly: no checklist and no question.
TEST_F(CSBDocBaseTest, SaveOfASingleBookAsksNothing) {
    const auto doc = NewDoc();
    CRecipeBook* book = doc->OpenBookFile(WriteBook(m_dir, "one.rcp", 1));
    book->SetModified(true);
    EXPECT_TRUE(doc->Books().SaveBooks());
    EXPECT_EQ(m_checklist.m_shown, 0);
    EXPECT_TRUE(m_prompts.Questions().empty());
    EXPECT_FALSE(book->Modified());
}

// A name without an extension gets ".rcp". The startup entry moves to the new path and keeps its
// flag 0.
TEST_F(CSBDocBaseTest, SaveAsToANewNameMovesTheStartupEntry) {
    const auto doc = NewDoc();
    const auto oldPath = WriteBook(m_dir, "old.rcp", 1);
    CRecipeBook* book = doc->OpenBookFile(oldPath);
    m_settings.SetBook(oldPath.string(), 0);
    const auto newPath = m_dir / "new";
    m_prompts.QueueFiles({newPath});
    EXPECT_TRUE(doc->Books().SaveBooksAs());
    EXPECT_EQ(book->Path(), m_dir / "new.rcp");
    EXPECT_EQ(m_settings.m_books, (std::vector<CSettings::KnownBook>{{(m_dir / "new.rcp").string(), 0}}));
    EXPECT_TRUE(std::filesystem::exists(m_dir / "new.rcp"));
}

// The handheld target writes a .pdb copy, while the book keeps its .rcp path and its startup
// entry.
TEST_F(CSBDocBaseTest, SaveAsAHandheldDatabaseWritesItAndKeepsTheBookPath) {
    const auto doc = NewDoc();
    const auto path = WriteBook(m_dir, "book.rcp", 1);
    CRecipeBook* book = doc->OpenBookFile(path);
    m_prompts.QueueFiles({m_dir / "book.pdb"});
    EXPECT_TRUE(doc->Books().SaveBooksAs(WorkspaceBooks::SaveAsTarget::HandheldFile));
    EXPECT_EQ(book->Path(), path);
    EXPECT_TRUE(std::filesystem::exists(m_dir / "book.pdb"));
    EXPECT_EQ(m_prompts.Texts(), std::vector<std::string>{});
    EXPECT_EQ(m_settings.m_books, (std::vector<CSettings::KnownBook>{{path.string(), 1}}));
}

// The extension picks the export format, and .doc is written as RTF. The rfind call with position
// 0 checks that the file begins with the expected opening.
TEST_F(CSBDocBaseTest, SaveAsToAnExportNameWritesTheBookInThatFormatAndKeepsItsFile) {
    struct Case {
        const char* name;
        const char* opening;
    };
    const Case cases[] = {
        {"book.html", "<html>"}, {"book.rtf", "{\\rtf1"}, {"book.doc", "{\\rtf1"}, {"book.txt", "BOOK\n"}};
    const auto doc = NewDoc();
    const auto path = WriteBook(m_dir, "book.rcp", 1);
    CRecipeBook* book = doc->OpenBookFile(path);
    for (const auto& c : cases) {
        m_prompts.QueueFiles({m_dir / c.name});
        EXPECT_TRUE(doc->Books().SaveBooksAs()) << c.name;
        const std::string written = AtomicFile::Read(m_dir / c.name);
        EXPECT_EQ(written.rfind(c.opening, 0), 0U) << c.name;
        EXPECT_NE(written.find("Apple Pie"), std::string::npos) << c.name;
    }
    EXPECT_EQ(book->Path(), path);
    EXPECT_EQ(m_settings.m_books, (std::vector<CSettings::KnownBook>{{path.string(), 1}}));
    EXPECT_TRUE(m_prompts.Texts().empty());
}

TEST_F(CSBDocBaseTest, SaveAsToAnExportNameThatCannotBeWrittenSaysWhichFile) {
    const auto doc = NewDoc();
    doc->OpenBookFile(WriteBook(m_dir, "book.rcp", 1));
    // A folder already using the chosen name blocks the write. The message must name that path,
    // and the folder must be left in place.
    std::filesystem::create_directory(m_dir / "taken.rtf");
    m_prompts.QueueFiles({m_dir / "taken.rtf"});
    EXPECT_FALSE(doc->Books().SaveBooksAs());
    ASSERT_EQ(m_prompts.Texts().size(), 1U);
    EXPECT_EQ(m_prompts.Texts().front(),
              "The file '" + (m_dir / "taken.rtf").string() + "' could not be opened.\nUnable to create the file.");
    EXPECT_TRUE(std::filesystem::is_directory(m_dir / "taken.rtf"));
}

// A new book has no path. With no file queued the name prompt yields nothing, so the save fails
// and the book stays modified. A queued name then saves it.
TEST_F(CSBDocBaseTest, ANewBookIsSavedUnderAChosenName) {
    const auto doc = NewDoc();
    CRecipeBook pattern(9);
    pattern.SetTitle("Fresh");
    CRecipeBook& book = doc->Books().NewBook(pattern, {});
    EXPECT_FALSE(doc->Books().SaveBooks());
    EXPECT_TRUE(book.Modified());
    m_prompts.QueueFiles({m_dir / "fresh.rcp"});
    EXPECT_TRUE(doc->Books().SaveBooks());
    EXPECT_EQ(book.Path(), m_dir / "fresh.rcp");
    EXPECT_FALSE(book.Modified());
}

// Each case uses fresh prompts. book.rcp is written again as "Saved", so the file on disk shows
// whether the answer saved the edit.
TEST_F(CSBDocBaseTest, CloseCheckAsksOnlyAboutModifiedBooks) {
    const struct {
        PromptAnswer answer;
        bool closes;
        bool saved;
    } cases[] = {
        {PromptAnswer::Yes, true, true},
        {PromptAnswer::No, true, false},
        {PromptAnswer::Cancel, false, false},
    };
    for (const auto& c : cases) {
        ScriptedPrompts prompts;
        CSBDocBase doc({m_settings, prompts, m_checklist});
        // With no books, or only unmodified ones, closing is allowed and nothing is asked.
        EXPECT_TRUE(doc.CanCloseFrame());
        CRecipeBook* book = doc.ReadBookIntoWorkspace(WriteBook(m_dir, "book.rcp", 1, "Saved"));
        EXPECT_TRUE(doc.CanCloseFrame());
        EXPECT_TRUE(prompts.Questions().empty());
        book->SetTitle("Edited");
        book->SetModified(true);
        prompts.QueueAnswer(c.answer);
        EXPECT_EQ(doc.CanCloseFrame(), c.closes);
        ASSERT_EQ(prompts.Questions().size(), 1U);
        EXPECT_EQ(prompts.Questions()[0].text, Message(CSBDocBase::kSaveBeforeExitMessage));
        EXPECT_EQ(prompts.Questions()[0].buttons, PromptButtons::YesNoCancel);
        EXPECT_EQ(RecipeBookFile::Load(book->Path(), {nullptr}).book->Title(), c.saved ? "Edited" : "Saved");
    }
}

// The chosen book cannot be written into a folder that does not exist, so closing is refused and
// the book stays modified.
TEST_F(CSBDocBaseTest, CloseIsRefusedWhenAChosenBookCouldNotBeSaved) {
    const auto doc = NewDoc();
    CRecipeBook* book = doc->OpenBookFile(WriteBook(m_dir, "book.rcp", 1));
    book->SetModified(true);
    book->SetPath(m_dir / "no such folder" / "book.rcp");
    m_prompts.QueueAnswer(PromptAnswer::Yes);
    EXPECT_FALSE(doc->CanCloseFrame());
    EXPECT_TRUE(book->Modified());
}

TEST_F(CSBDocBaseTest, MenuItemsFollowTheirBookOpeningAndClosing) {
    const auto path = WriteBook(m_dir, "desserts.rcp", 0x51, "Desserts");
    const auto doc = NewDoc();
    auto menu = std::make_unique<CSBMenu>();
    menu->SetMeal("Dinner");
    // The two items name the recipe and book only by text. Opening "Desserts" must link both to
    // its Apple Pie.
    menu->AddItemText("Dinner", "Apple Pie", "Desserts");
    menu->AddItemText("Dinner", "Apple Pie", "Desserts");
    CSBMenu& added = doc->Menus().AddMenu(std::move(menu));
    const auto& items = added.FindMeal("Dinner")->Items();

    CRecipeBook* book = doc->OpenBookFile(path);
    ASSERT_NE(book, nullptr);
    const CRecipe* pie = book->Recipes()[0].get();
    EXPECT_EQ(items[0].recipe, pie);
    EXPECT_EQ(items[1].recipe, pie);
    EXPECT_TRUE(added.MissingBooks().empty());
    doc->History().Push(book->Recipes()[0].get());

    // Closing the book unlinks every item but keeps the book id, and its recipe is dropped from
    // the history. Opening the book again relinks the items.
    doc->DeleteBook(*book);
    for (const CSBMeal::Item& item : items) {
        EXPECT_EQ(item.recipe, nullptr);
        EXPECT_EQ(item.kind, CSBMeal::Item::UnlinkedRecipe);
        EXPECT_EQ(item.bookId, 0x51U);
    }
    EXPECT_TRUE(doc->History().BackItems().empty());
    book = doc->OpenBookFile(path);
    EXPECT_EQ(items[1].recipe, book->Recipes()[0].get());
}

namespace {

// Another program (another copy of this one, a sync client) writes the file.
void ChangeElsewhere(const std::filesystem::path& path, const std::string& title) {
    // Writes a different book, with id 99, over the file, as another program saving it would.
    CRecipeBook other(99);
    other.SetTitle(title);
    RecipeBookFile::Save(other, path, {});
}

std::string TitleOnDisk(const std::filesystem::path& path) {
    return RecipeBookFile::Load(path, {nullptr}).book->Title();
}

} // namespace

// Answering Yes overwrites the other program's save, No saves to the queued mine.rcp and leaves
// theirs alone, and Cancel saves nothing and keeps the book modified.
TEST_F(CSBDocBaseTest, SavingOverAFileChangedElsewhereAsksAndEachAnswerDoesWhatItSays) {
    struct Case {
        const char* name;
        PromptAnswer answer;
        bool saved;
        const char* titleOnDisk;
        const char* bookFile;
    };
    const Case cases[] = {
        {"overwrite", PromptAnswer::Yes, true, "Mine", "book.rcp"},
        {"save under another name", PromptAnswer::No, true, "Theirs", "mine.rcp"},
        {"cancel", PromptAnswer::Cancel, false, "Theirs", "book.rcp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ScriptedPrompts prompts;
        CSBDocBase doc(CSBDocBase::Services{m_settings, prompts, m_checklist});
        doc.Books().SetReadOptions({nullptr});
        const auto path = WriteBook(dir, "book.rcp", 1);
        CRecipeBook* book = doc.OpenBookFile(path);
        ASSERT_NE(book, nullptr);
        ChangeElsewhere(path, "Theirs");
        book->SetTitle("Mine");
        book->SetModified(true);
        prompts.QueueAnswer(c.answer);
        // The queued name is used only when the answer is No, which saves under another name.
        prompts.QueueFiles({dir / "mine.rcp"});

        EXPECT_EQ(doc.Books().SaveBooks(), c.saved);

        ASSERT_EQ(prompts.Questions().size(), 1U);
        EXPECT_EQ(prompts.Questions()[0].text, FormatMessage(WorkspaceBooks::kChangedOnDiskQuestion, {path.string()}));
        EXPECT_EQ(prompts.Questions()[0].labels.yes, "Overwrite");
        EXPECT_EQ(TitleOnDisk(path), c.titleOnDisk);
        EXPECT_EQ(book->Path(), dir / c.bookFile);
        EXPECT_EQ(book->Modified(), !c.saved);
    }
}

// Each copy remembers the file as it last read or wrote it. The second copy saves unasked, and the
// first then finds the file changed and must ask.
TEST_F(CSBDocBaseTest, TwoCopiesOfTheProgramNeverOverwriteEachOthersSavesUnasked) {
    const auto path = WriteBook(m_dir, "shared.rcp", 1);
    const auto first = NewDoc();
    ScriptedPrompts otherPrompts;
    CSBDocBase second(CSBDocBase::Services{m_settings, otherPrompts, m_checklist});
    second.Books().SetReadOptions({nullptr});
    CRecipeBook* mine = first->OpenBookFile(path);
    CRecipeBook* theirs = second.OpenBookFile(path);

    theirs->SetTitle("Theirs");
    theirs->SetModified(true);
    ASSERT_TRUE(second.Books().SaveBooks());
    EXPECT_TRUE(otherPrompts.Questions().empty()) << "the first save of a copy asks nothing";

    mine->SetTitle("Mine");
    mine->SetModified(true);
    EXPECT_FALSE(first->Books().SaveBooks()) << "no scripted answer: the question is cancelled";
    EXPECT_EQ(m_prompts.Questions().size(), 1U);
    EXPECT_EQ(TitleOnDisk(path), "Theirs");

    // Overwriting with Yes adds a second question. A later save adds none, because the count stays
    // at 2.
    m_prompts.QueueAnswer(PromptAnswer::Yes);
    ASSERT_TRUE(first->Books().SaveBooks());
    EXPECT_EQ(TitleOnDisk(path), "Mine");
    mine->SetModified(true);
    EXPECT_TRUE(first->Books().SaveBooks());
    EXPECT_EQ(m_prompts.Questions().size(), 2U) << "after its own save the copy knows the file again";
}

// Only an unmodified book whose file changed is offered for reload. After a No it is not offered
// again until the file changes once more, and Yes then reloads it in place.
TEST_F(CSBDocBaseTest, AnUnchangedBookWhoseFileChangedIsOfferedForReloadOnce) {
    const auto path = WriteBook(m_dir, "book.rcp", 1);
    const auto edited = WriteBook(m_dir, "edited.rcp", 2);
    const auto doc = NewDoc();
    doc->OpenBookFile(path);
    CRecipeBook* busy = doc->OpenBookFile(edited);
    doc->OfferToReloadChangedBooks();
    EXPECT_TRUE(m_prompts.Questions().empty()) << "nothing changed yet";

    ChangeElsewhere(path, "Theirs");
    ChangeElsewhere(edited, "Theirs too");
    busy->SetModified(true);
    m_prompts.QueueAnswer(PromptAnswer::No);
    doc->OfferToReloadChangedBooks();
    doc->OfferToReloadChangedBooks();
    ASSERT_EQ(m_prompts.Questions().size(), 1U)
        << "a book with unsaved changes is left to Save; a kept one is not asked again";
    EXPECT_EQ(m_prompts.Questions()[0].text, FormatMessage(CSBDocBase::kReloadQuestion, {path.string()}));
    EXPECT_EQ(doc->Books().FindBookByPath(path)->Title(), "Book");

    ChangeElsewhere(path, "Theirs again");
    m_prompts.QueueAnswer(PromptAnswer::Yes);
    doc->OfferToReloadChangedBooks();
    ASSERT_EQ(m_prompts.Questions().size(), 2U);
    EXPECT_EQ(doc->Books().FindBookByPath(path)->Title(), "Theirs again");
    EXPECT_EQ(doc->Books().All().size(), 2U);
}

namespace {

// Above any process id the system hands out: a run whose process is gone.
constexpr int kCrashedRun = 2'000'000'000;

// Gives every recovery store in a test the same fixed time, so results do not depend on the wall
// clock.
class SetClock : public Clock {
public:
    std::time_t Now() const override { return m_now; }
    std::time_t m_now = 1'000'000;
};

// Counts the .rcp copies under the recovery folder. The error_code overload ends the loop without
// throwing when the folder is absent, so the count is 0.
std::size_t RecoveryCopies(const TempDir& dataFolder) {
    std::error_code error;
    std::size_t copies = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(dataFolder / RecoveryStore::kFolderName, error)) {
        copies += entry.path().extension() == ".rcp" ? 1 : 0;
    }
    return copies;
}

} // namespace

// A doc that keeps recovery copies under a process id that is no longer running looks like a
// crashed run, and the next run with its own pid finds those copies as leftovers.
TEST_F(CSBDocBaseTest, UnsavedWorkOfACrashedRunIsOfferedAndEachAnswerDoesWhatItSays) {
    struct Case {
        const char* name;
        PromptAnswer answer;
        const char* titleOpen;
        bool offeredAgain;
    };
    const Case cases[] = {
        {"restore", PromptAnswer::Yes, "Unsaved", false},
        {"discard the changes", PromptAnswer::No, "Book", false},
        {"later", PromptAnswer::Cancel, "Book", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = WriteBook(m_dir, "book.rcp", 1);
        SetClock clock;
        {
            const auto crashed = NewDoc();
            crashed->StartRecovery(clock, kCrashedRun);
            CRecipeBook* book = crashed->OpenBookFile(path);
            book->SetTitle("Unsaved");
            book->SetModified(true);
            crashed->KeepRecoveryCopies();
            // The program dies here: no clean exit.
        }
        ScriptedPrompts prompts;
        CSBDocBase next(CSBDocBase::Services{m_settings, prompts, m_checklist});
        next.Books().SetReadOptions({nullptr});
        // The book is opened before the leftovers are offered, so a restore must replace it rather
        // than open a second copy.
        next.OpenBookFile(path);
        const auto leftovers = next.StartRecovery(clock, ::getpid());
        ASSERT_EQ(leftovers.size(), 1U);
        prompts.QueueAnswer(c.answer);
        next.OfferLeftovers(leftovers);

        ASSERT_EQ(prompts.Questions().size(), 1U);
        EXPECT_EQ(prompts.Questions()[0].text, FormatMessage(CSBDocBase::kRestoreQuestion, {"Unsaved", path.string()}));
        ASSERT_EQ(next.Books().All().size(), 1U) << "the restored book replaces its file's older version";
        EXPECT_EQ(next.Books().All()[0]->Title(), c.titleOpen);
        EXPECT_EQ(TitleOnDisk(path), "Book") << "the book's file is never touched";
        // Only Cancel leaves the copy to be offered again. No deletes the copy, while Yes keeps
        // one as the restored book's own recovery copy.
        EXPECT_EQ(next.StartRecovery(clock, ::getpid()).size(), c.offeredAgain ? 1U : 0U);
        EXPECT_EQ(RecoveryCopies(m_dir), c.answer == PromptAnswer::No ? 0U : 1U);
        // Ends this run's recovery, then closes the crashed run's store cleanly, so the next case
        // starts with no leftovers.
        next.EndRecovery();
        RecoveryStore(m_dir.Path(), clock, kCrashedRun).CleanExit();
    }
}

TEST_F(CSBDocBaseTest, ARecoveryCopyGoesWhenItsBookIsSavedOrClosedUnsaved) {
    struct Case {
        const char* name;
        std::function<void(CSBDocBase&, CRecipeBook&)> end;
    };
    const Case cases[] = {
        {"saved", [](CSBDocBase& doc, CRecipeBook&) { EXPECT_TRUE(doc.Books().SaveBooks()); }},
        {"closed without saving",
         [this](CSBDocBase& doc, CRecipeBook& book) {
             // DeleteObject asks whether to save the modified book. Answering No closes it
             // unsaved, and that must also remove its recovery copy.
             m_prompts.QueueAnswer(PromptAnswer::No);
             EXPECT_TRUE(doc.DeleteObject(book));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetClock clock;
        const auto doc = NewDoc();
        doc->StartRecovery(clock, ::getpid());
        CRecipeBook* book = doc->OpenBookFile(WriteBook(m_dir, "book.rcp", 1));
        book->SetModified(true);
        doc->KeepRecoveryCopies();
        ASSERT_EQ(RecoveryCopies(m_dir), 1U);
        c.end(*doc, *book);
        EXPECT_EQ(RecoveryCopies(m_dir), 0U);
        doc->EndRecovery();
    }
}

TEST_F(CSBDocBaseTest, NoRecoveryCopyIsWrittenWhileAnExportRuns) {
    SetClock clock;
    const auto doc = NewDoc();
    doc->StartRecovery(clock, ::getpid());
    CRecipeBook* book = doc->OpenBookFile(WriteBook(m_dir, "book.rcp", 1));
    book->SetModified(true);
    // Calls for recovery copies during the export come through the progress callback. They must
    // write nothing while the export runs.
    doc->Books().SetExportProgress([&doc](const std::string&, std::size_t, std::size_t) {
        doc->KeepRecoveryCopies();
        return true;
    });
    m_prompts.QueueFiles({m_dir / "book.txt"});
    ASSERT_TRUE(doc->Books().SaveBooksAs());
    EXPECT_EQ(RecoveryCopies(m_dir), 0U);
    doc->KeepRecoveryCopies();
    EXPECT_EQ(RecoveryCopies(m_dir), 1U) << "the copy comes once the export is done";
    doc->EndRecovery();
    // EndRecovery removes the copy made after the export.
    EXPECT_EQ(RecoveryCopies(m_dir), 0U);
}
