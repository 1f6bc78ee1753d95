// Tests of the display history's Back and Forward steps and of what it forgets.
#include "core/app/DisplayHistory.h"
#include "core/menus/CSBMenu.h"
#include "core/model/CRecipeBook.h"

#include <gtest/gtest.h>

#include <initializer_list>

// These expectations pin down how a repeated push and a null push count toward the back list, and
// how pushing after stepping back changes both lists.
TEST(DisplayHistoryTest, HistoryMovesBackAndForward) {
    DisplayHistory history;
    CSBMenu a;
    CSBMenu b;
    CSBMenu c;
    history.Push(&a);
    history.Push(&b);
    history.Push(&b);
    history.Push(nullptr);
    history.Push(&c);
    EXPECT_EQ(history.BackItems().size(), 3U);
    EXPECT_EQ(history.Back(), &b);
    EXPECT_EQ(history.Back(), &a);
    history.Push(&b);
    EXPECT_EQ(history.BackItems().front(), &a);
    EXPECT_EQ(history.Forward(), &b);
    history.Forget(&c);
    EXPECT_TRUE(history.ForwardItems().empty());
    EXPECT_EQ(history.Back(), nullptr);
    EXPECT_EQ(history.Forward(), &a);
}

// The pushed items are the book, a recipe from another book, a chapter, a recipe in that chapter
// and a loose recipe.
TEST(DisplayHistoryTest, AClosedBookLeavesBothListsWithEverythingInIt) {
    CRecipeBook book(1);
    CRecipeChapter& chapter = book.AddChapter(std::make_unique<CRecipeChapter>());
    CRecipe& inChapter = chapter.AddRecipe(std::make_unique<CRecipe>());
    CRecipe& loose = book.AddRecipe(std::make_unique<CRecipe>());
    CRecipeBook other(2);
    CRecipe& elsewhere = other.AddRecipe(std::make_unique<CRecipe>());
    DisplayHistory history;
    for (CObject* shown : std::initializer_list<CObject*>{&book, &elsewhere, &chapter, &inChapter, &loose}) {
        history.Push(shown);
    }
    // One step back moves the last item onto the forward list, so ForgetBook is checked on both
    // lists.
    history.Back();
    ASSERT_EQ(history.ForwardItems().size(), 1U);

    history.ForgetBook(book);
    // Everything in the closed book goes, wherever it sits, and only the recipe from the other
    // book stays.
    EXPECT_EQ(history.BackItems(), std::deque<CObject*>{&elsewhere});
    EXPECT_TRUE(history.ForwardItems().empty());
}
