// Tests of the order exports visit nodes in and of the export marks the wizard's trees set.
#include "ExportBook.h"

#include "core/exporting/ExportMarks.h"
#include "core/exporting/ExportWalk.h"
#include "core/model/CRecipe.h"
#include "core/model/CRecipeChapter.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Titles(const std::vector<CRecipeObj*>& nodes) {
    std::vector<std::string> titles;
    for (const CRecipeObj* node : nodes) {
        titles.push_back(node->Title());
    }
    return titles;
}

// Collects every node in the order ForEachNode visits them, so the order can be compared by title.
std::vector<CRecipeObj*> AllNodes(const std::vector<CRecipeBook*>& books) {
    std::vector<CRecipeObj*> nodes;
    ExportWalk::ForEachNode(books, [&nodes](CRecipeObj& node) { nodes.push_back(&node); });
    return nodes;
}

TEST(ExportWalkTest, VisitsEachBookThenItsOwnRecipesThenEachChapterWithItsRecipes) {
    const ExportBook first;
    const ExportBook second(0x2b, "Sunday Baking");
    // Two books with the same layout, so the walk repeats the whole pattern: the book, its own
    // recipe, then the chapter and its recipes.
    const std::vector<CRecipeBook*> books = {first.book.get(), second.book.get()};
    EXPECT_EQ(Titles(AllNodes(books)),
              (std::vector<std::string>{"Weeknight Dinners", "Green Salad", "Pasta", "Tomato Pasta", "Garlic Bread",
                                        "Sunday Baking", "Green Salad", "Pasta", "Tomato Pasta", "Garlic Bread"}));
}

TEST(ExportWalkTest, MarkedNodesKeepWalkOrderAndCountOnlyRecipesAsSteps) {
    const ExportBook sample;
    // The marks are set out of walk order, yet MarkedNodes still returns the nodes in walk order.
    // The marked book counts as a node but not as a step, so three marked nodes give a count of 2.
    ExportMarks::SetMarked(*sample.garlicBread, true);
    ExportMarks::SetMarked(*sample.book, true);
    ExportMarks::SetMarked(*sample.salad, true);
    EXPECT_EQ(Titles(ExportWalk::MarkedNodes(sample.Books())),
              (std::vector<std::string>{"Weeknight Dinners", "Green Salad", "Garlic Bread"}));
    EXPECT_EQ(ExportWalk::MarkedRecipeCount(sample.Books()), 2u);
}

TEST(ExportMarksTest, ClickingABoxMarksParentsAndCarriesTheChildrenWhenAsked) {
    enum Start { Nothing, Everything };
    // Any name other than book, chapter or salad gives Tomato Pasta, so the clicks named "recipe"
    // act on the recipe inside the chapter.
    const auto node = [](const ExportBook& book, const std::string& which) -> CRecipeObj& {
        if (which == "book") {
            return *book.book;
        }
        if (which == "chapter") {
            return *book.pasta;
        }
        return which == "salad" ? static_cast<CRecipeObj&>(*book.salad) : *book.tomatoPasta;
    };
    struct Click {
        const char* name;
        Start start;
        const char* clicked;
        bool checkChildren;
        std::vector<std::string> marked;
    };
    // Checking a node also marks its chapter and book, and checkChildren decides whether its
    // children follow. Unchecking a recipe or a chapter leaves its parents marked, and unchecking
    // the chapter without checkChildren leaves its recipes marked.
    const Click clicks[] = {
        {"a recipe in a chapter brings its chapter and book",
         Nothing,
         "recipe",
         true,
         {"Weeknight Dinners", "Pasta", "Tomato Pasta"}},
        {"a book with check children marks everything",
         Nothing,
         "book",
         true,
         {"Weeknight Dinners", "Green Salad", "Pasta", "Tomato Pasta", "Garlic Bread"}},
        {"a chapter without check children marks it and its book",
         Nothing,
         "chapter",
         false,
         {"Weeknight Dinners", "Pasta"}},
        {"unchecking the book with check children clears everything", Everything, "book", true, {}},
        {"unchecking a recipe leaves its parents marked",
         Everything,
         "recipe",
         true,
         {"Weeknight Dinners", "Green Salad", "Pasta", "Garlic Bread"}},
        {"unchecking a chapter without check children keeps its recipes",
         Everything,
         "chapter",
         false,
         {"Weeknight Dinners", "Green Salad", "Tomato Pasta", "Garlic Bread"}},
    };
    for (const auto& click : clicks) {
        // A fresh book for each click, so the marks one click sets do not carry into the next
        // case.
        const ExportBook sample;
        if (click.start == Everything) {
            // Starting from everything marked uses SetWithChildren on the book, which reaches
            // every chapter and recipe.
            ExportMarks::SetWithChildren(*sample.book, true);
        }
        ExportMarks::Toggle(node(sample, click.clicked), click.checkChildren);
        EXPECT_EQ(Titles(ExportWalk::MarkedNodes(sample.Books())), click.marked) << click.name;
        // AnyMarked must agree with the walk: it is true exactly when some node comes back marked.
        EXPECT_EQ(ExportMarks::AnyMarked(sample.Books()), !click.marked.empty()) << click.name;
    }
}

TEST(ExportMarksTest, ClearAllLeavesTheOtherTreeStatesAlone) {
    const ExportBook sample;
    // The expanded state is set next to the marks so the test can show that ClearAll removes the
    // marks alone.
    sample.book->SetState(CSBState::kExpanded, true);
    ExportMarks::SetWithChildren(*sample.book, true);
    ExportMarks::ClearAll(sample.Books());
    EXPECT_FALSE(ExportMarks::AnyMarked(sample.Books()));
    EXPECT_TRUE(sample.book->HasState(CSBState::kExpanded));
}

} // namespace
