// Tests of reading the JSON of web pages: values, escapes, leniency, and text that must be refused.
#include "core/webpage/JsonValue.h"

#include <gtest/gtest.h>

#include <string>

// Text after the first value is ignored, as "trailing" shows. Members keep the order of the
// source. Indexing a missing key, or a value that is not an object, gives a null value rather than
// failing, so lookups can be chained.
TEST(JsonValue, ReadsObjectsInOrderWithEveryKindOfValue) {
    const auto value = JsonValue::Parse(
        R"( {"name": "Soup", "yield": 4.5, "tags": ["a", true, null], "nested": {"x": -1e2}} trailing)");
    ASSERT_TRUE(value);
    ASSERT_NE(value->Members(), nullptr);
    EXPECT_EQ(value->Members()->front().first, "name");
    EXPECT_EQ(*(*value)["name"].String(), "Soup");
    EXPECT_EQ(*(*value)["yield"].Number(), 4.5);
    ASSERT_NE((*value)["tags"].Items(), nullptr);
    EXPECT_EQ((*value)["tags"].Items()->size(), 3u);
    EXPECT_TRUE((*(*value)["tags"].Items())[2].IsNull());
    EXPECT_EQ(*(*value)["nested"]["x"].Number(), -100.0);
    EXPECT_TRUE((*value)["missing"].IsNull());
    EXPECT_TRUE((*value)["name"]["not an object"].IsNull());
}

TEST(JsonValue, DecodesEscapesAndKeepsRawControlCharacters) {
    const struct {
        const char* json;
        std::string text;
    } cases[] = {
        {R"("a\"b\\c\/d")", "a\"b\\c/d"},
        {R"("line\nnext\ttab")", "line\nnext\ttab"},
        {R"("\u00bd cup \u00B0F")", "\xC2\xBD cup \xC2\xB0"
                                    "F"},
        {R"("\ud83c\udf4b lemon")", "\xF0\x9F\x8D\x8B lemon"},
        {R"("lone \ud83c half")", "lone \xEF\xBF\xBD half"},
        {"\"raw\nnewline\"", "raw\nnewline"},
    };
    for (const auto& c : cases) {
        const auto value = JsonValue::Parse(c.json);
        // ASSERT stops the whole test at the first case that fails, so the cases after it go
        // unchecked until it passes.
        ASSERT_TRUE(value && value->String()) << c.json;
        EXPECT_EQ(*value->String(), c.text) << c.json;
    }
}

TEST(JsonValue, RefusesWhatIsNotJsonWithoutCrashing) {
    // Nesting far beyond kDeepest must be refused, not crash the test.
    const std::string deep(100000, '[');
    const char* const cases[] = {"",    "{", "{\"a\" 1}", "[1,]x", "\"open", "\"bad \\u12\"", "{\"a\":}",
                                 "tru", "-", "1e999999",  "[1 2]", "{1:2}",  "\"\\uZZZZ\"",   "}",
                                 "@"};
    for (const char* text : cases) {
        EXPECT_FALSE(JsonValue::Parse(text)) << text;
    }
    EXPECT_FALSE(JsonValue::Parse(deep));
    // Exactly kDeepest levels still parse, so the limit is only exceeded beyond it.
    std::string deepest;
    for (int i = 0; i < JsonValue::kDeepest; ++i) {
        deepest += '[';
    }
    deepest += std::string(JsonValue::kDeepest, ']');
    EXPECT_TRUE(JsonValue::Parse(deepest));
}
