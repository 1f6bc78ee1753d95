// Tests of the steps that change a book's nodes: each undone and redone, the book dumped before, after and between.
#include "core/history/BookEditor.h"
#include "core/history/CompoundCommand.h"
#include "core/history/InsertNodeCommand.h"
#include "core/history/NodeContentCommand.h"
#include "core/history/RemoveNodeCommand.h"
#include "core/history/ReorderCommand.h"
#include "support/BookDump.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Counts what the workspace would tell the panes.
class CountingEditor : public BookEditor {
public:
    // Returns the test's open flag, so a test can make the book look closed.
    bool IsOpen(const CRecipeBook&) const override { return open; }
    void NodeInserted(CRecipeObj& node) override { inserted.push_back(node.Title()); }
    void NodeLeaving(CRecipeObj& node) override { leaving.push_back(node.Title()); }
    void NodeChanged(CRecipeObj& node) override { changed.push_back(node.Title()); }
    // Reorders land in the same list as changes.
    void NodesReordered(CRecipeObj& node) override { changed.push_back(node.Title()); }

    bool open = true;
    std::vector<std::string> inserted;
    std::vector<std::string> leaving;
    std::vector<std::string> changed;
};

// The chapter takes ownership, and the returned reference points at the recipe it now holds.
CRecipe& AddRecipe(CRecipeChapter& chapter, const std::string& title) {
    auto recipe = std::make_unique<CRecipe>();
    recipe->SetTitle(title);
    return chapter.AddRecipe(std::move(recipe));
}

CRecipeChapter& AddChapter(CRecipeBook& book, const std::string& title) {
    auto chapter = std::make_unique<CRecipeChapter>();
    chapter->SetTitle(title);
    return book.AddChapter(std::move(chapter));
}

// A book with what a step must bring back exactly: favourites in a list
// that a re-added recipe would join at the end, an ingredient linked to a food, a picture stored in the book, change
// counters, an id deleted before.
struct SweetsBook {
    // Both favourites are set after every recipe exists, and the deleted id 99 is recorded. The
    // modified mark is cleared last, so each case starts from an unmodified book.
    SweetsBook() {
        m_book.SetTitle("Sweets");
        cakes = &AddChapter(m_book, "Cakes");
        carrot = &AddRecipe(*cakes, "Carrot Cake");
        carrot->AppendIngredient(CIngredient("2", "cups", "carrots, grated", 11124));
        carrot->SetServings(12);
        carrot->AddPicture(RecipeImage(m_dir.Write("cake.jpg", "\xff\xd8 a picture").string(), true));
        sponge = &AddRecipe(*cakes, "Sponge");
        pies = &AddChapter(m_book, "Pies");
        apple = &AddRecipe(*pies, "Apple Pie");
        auto loose = std::make_unique<CRecipe>();
        loose->SetTitle("Bread");
        bread = &m_book.AddRecipe(std::move(loose));
        carrot->SetFavourite(true, false);
        apple->SetFavourite(true, false);
        m_book.AddDeletedId(99);
        m_book.SetModified(false);
    }

    // Copying is refused because the pointers below point into this object's own book; a copy
    // would keep pointing into the original.
    SweetsBook(const SweetsBook&) = delete;
    SweetsBook& operator=(const SweetsBook&) = delete;

    // Declared before the book, so it is built first and destroyed last; the picture file it holds
    // outlives the book that refers to it.
    TempDir m_dir;
    CRecipeBook m_book{7};
    CountingEditor m_editor;
    CRecipeChapter* cakes = nullptr;
    CRecipeChapter* pies = nullptr;
    CRecipe* carrot = nullptr;
    CRecipe* sponge = nullptr;
    CRecipe* apple = nullptr;
    CRecipe* bread = nullptr;
};

// Deletes as the workspace does: bytes first, then the node goes and its ids are listed.
std::unique_ptr<UndoCommand> Delete(CRecipeBook& book, CRecipeObj& node) {
    auto step = std::make_unique<RemoveNodeCommand>(UndoCommand::Describe("Delete", node), book,
                                                    PlacedNode::Capture(node), RemoveNodeCommand::DeletedIds::Recorded);
    book.AddDeletedId(node.Id());
    if (const auto* chapter = dynamic_cast<const CRecipeChapter*>(&node)) {
        for (const auto& recipe : chapter->Recipes()) {
            book.AddDeletedId(recipe->Id());
        }
    }
    PlacedNode::Detach(book, node);
    return step;
}

// Every case runs on its own fresh book. The dumps before and after the change must differ, then
// two full rounds of undo and redo must each give back exactly those dumps.
TEST(NodeCommands, EveryKindOfChangeIsUndoneAndRedoneExactly) {
    const struct {
        const char* name;
        std::function<std::unique_ptr<UndoCommand>(SweetsBook&)> change;
    } cases[] = {
        {"delete a favourite recipe with a picture", [](SweetsBook& t) { return Delete(t.m_book, *t.carrot); }},
        {"delete a chapter", [](SweetsBook& t) { return Delete(t.m_book, *t.cakes); }},
        {"delete a loose recipe", [](SweetsBook& t) { return Delete(t.m_book, *t.bread); }},
        {"add a recipe at the top of a chapter",
         [](SweetsBook& t) -> std::unique_ptr<UndoCommand> {
             auto recipe = std::make_unique<CRecipe>();
             recipe->SetTitle("Cherry Pie");
             // Position 0 puts Cherry Pie ahead of Apple Pie.
             CRecipe& added = t.pies->InsertRecipe(std::move(recipe), 0);
             return std::make_unique<InsertNodeCommand>("Add", t.m_book, PlacedNode::Capture(added));
         }},
        {"change a recipe in place",
         [](SweetsBook& t) -> std::unique_ptr<UndoCommand> {
             // The content is captured before the edits, and the command is built after them.
             NodeContentCommand::Content before = NodeContentCommand::Capture(*t.carrot);
             t.carrot->SetTitle("Carrot Loaf");
             t.carrot->RemoveIngredient(0);
             t.carrot->AppendIngredient(CIngredient("1", "", "egg"));
             t.carrot->SetPictures({}, {});
             t.carrot->SetFavourite(false, false);
             return std::make_unique<NodeContentCommand>("Change", *t.carrot, std::move(before));
         }},
        {"rename a chapter and change its icon",
         [](SweetsBook& t) -> std::unique_ptr<UndoCommand> {
             NodeContentCommand::Content before = NodeContentCommand::Capture(*t.pies);
             t.pies->SetTitle("Tarts");
             t.pies->SetIcon(12);
             return std::make_unique<NodeContentCommand>("Change", *t.pies, std::move(before));
         }},
        {"rename the book",
         [](SweetsBook& t) -> std::unique_ptr<UndoCommand> {
             NodeContentCommand::Content before = NodeContentCommand::Capture(t.m_book);
             t.m_book.SetTitle("Puddings");
             t.m_book.SetPath("/books/puddings.rcp");
             return std::make_unique<NodeContentCommand>("Change", t.m_book, std::move(before));
         }},
        {"sort the book",
         [](SweetsBook& t) -> std::unique_ptr<UndoCommand> {
             ReorderCommand::Order before = ReorderCommand::Capture(t.m_book);
             // Removing Cakes and appending it again puts Pies first, which is the order change
             // the step must undo.
             t.m_book.AddChapter(t.m_book.RemoveChapter(*t.cakes));
             return std::make_unique<ReorderCommand>("Sort", t.m_book, std::move(before));
         }},
        {"move a recipe to another chapter",
         [](SweetsBook& t) -> std::unique_ptr<UndoCommand> {
             // A move is two steps in one. First comes removal from Cakes without adding to the
             // deleted ids, since the recipe is not deleted, then insertion at its new place in
             // Pies.
             PlacedNode before = PlacedNode::Capture(*t.carrot);
             t.pies->AddRecipe(t.m_book.DetachRecipe(*t.carrot));
             auto step = std::make_unique<CompoundCommand>("Move");
             step->Add(std::make_unique<RemoveNodeCommand>("Move", t.m_book, std::move(before),
                                                           RemoveNodeCommand::DeletedIds::NotRecorded));
             step->Add(std::make_unique<InsertNodeCommand>("Move", t.m_book, PlacedNode::Capture(*t.carrot)));
             return step;
         }},
    };
    for (const auto& c : cases) {
        SweetsBook fresh;
        const std::string before = BookDump::Of(fresh.m_book);
        std::unique_ptr<UndoCommand> step = c.change(fresh);
        const std::string after = BookDump::Of(fresh.m_book);
        // Without this check, a change that did nothing would pass the undo and redo comparisons
        // trivially.
        ASSERT_NE(before, after) << c.name;
        for (int round = 0; round < 2; ++round) {
            step->Undo(fresh.m_editor);
            EXPECT_EQ(BookDump::Of(fresh.m_book), before) << c.name << ", undone " << round + 1 << " times";
            step->Redo(fresh.m_editor);
            EXPECT_EQ(BookDump::Of(fresh.m_book), after) << c.name << ", redone " << round + 1 << " times";
        }
    }
}

// Deleting Cakes takes Carrot Cake with it. After undo, the recipe is found by its old id, with
// its picture file on disk and its ingredient link 11124. The workspace hears only of the chapter
// being inserted, not of each recipe, and redo reports only the chapter leaving.
TEST(NodeCommands, UndoingADeletionBringsBackThePictureFileAndTellsTheWorkspace) {
    SweetsBook t;
    const std::uint32_t carrotId = t.carrot->Id();
    auto step = Delete(t.m_book, *t.cakes);
    step->Undo(t.m_editor);
    const CRecipe* restored = t.m_book.FindRecipe(carrotId);
    ASSERT_NE(restored, nullptr);
    ASSERT_EQ(restored->Pictures().size(), 1U);
    EXPECT_TRUE(std::filesystem::exists(restored->Pictures()[0].Path()));
    EXPECT_EQ(restored->Ingredients()[0].Link(), 11124);
    EXPECT_EQ(t.m_editor.inserted, std::vector<std::string>{"Cakes"});
    step->Redo(t.m_editor);
    EXPECT_EQ(t.m_editor.leaving, std::vector<std::string>{"Cakes"});
}

// With the editor reporting the book closed, undo leaves the book as the deletion left it.
TEST(NodeCommands, AStepOfAClosedBookDoesNothing) {
    SweetsBook t;
    auto step = Delete(t.m_book, *t.bread);
    const std::string after = BookDump::Of(t.m_book);
    t.m_editor.open = false;
    step->Undo(t.m_editor);
    EXPECT_EQ(BookDump::Of(t.m_book), after);
}

} // namespace
