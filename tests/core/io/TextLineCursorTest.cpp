// Tests of walking the lines of a text, with or without a final line feed.
#include "core/io/TextLineCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Walks the cursor to its end, collecting each line once. `Peek` must match the text at the
// current `Offset` without moving it, and the offset may never pass the text's end. Past the end,
// `Next` must give an empty line.
std::vector<std::string> Lines(std::string_view text) {
    TextLineCursor cursor(text);
    std::vector<std::string> lines;
    while (!cursor.AtEnd()) {
        EXPECT_EQ(cursor.Peek(), cursor.Text().substr(cursor.Offset(), cursor.Peek().size()));
        lines.emplace_back(cursor.Next());
        EXPECT_LE(cursor.Offset(), text.size());
    }
    EXPECT_EQ(cursor.Next(), "");
    return lines;
}

TEST(TextLineCursor, GivesEveryLineOnceWithOrWithoutAFinalLineFeed) {
    EXPECT_EQ(Lines("a\n\nb\n"), (std::vector<std::string>{"a", "", "b"}));
    // A final line feed adds no empty line at the end. "\n" holds one empty line, and "" holds
    // none.
    EXPECT_EQ(Lines("a\n\nb"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Lines("\n"), (std::vector<std::string>{""}));
    EXPECT_EQ(Lines(""), (std::vector<std::string>{}));
}

} // namespace
