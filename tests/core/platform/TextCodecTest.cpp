// Tests of the text encodings: Windows-1252, code page 437, UTF-8 validation and UTF-16.
#include "core/platform/TextCodec.h"

#include <gtest/gtest.h>

TEST(TextCodec, Windows1252RoundTripsEveryByte) {
    std::string all;
    // All 256 byte values must survive the round trip, so no byte may be dropped or mapped to a
    // replacement shared with another byte.
    for (int b = 0; b < 256; ++b) {
        all.push_back(static_cast<char>(b));
    }
    const std::string utf8 = TextCodec::Windows1252ToUtf8(all);
    EXPECT_TRUE(TextCodec::IsValidUtf8(utf8));
    EXPECT_EQ(TextCodec::Utf8ToWindows1252(utf8), all);
}

TEST(TextCodec, MapsTheCharactersRecipesUse) {
    struct Case {
        std::string cp1252;
        std::string utf8;
    } cases[] = {
        {"\xBC\xBD\xBE", "¼½¾"},
        {"\xB0"
         "F",
         "°F"},
        {"caf\xE9", "café"},
        {"\x80\x96\x94", "€–”"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextCodec::Windows1252ToUtf8(c.cp1252), c.utf8);
        EXPECT_EQ(TextCodec::Utf8ToWindows1252(c.utf8), c.cp1252);
    }
}

TEST(TextCodec, RefusesCharactersWithoutAWindows1252Byte) {
    EXPECT_FALSE(TextCodec::Utf8ToWindows1252("東京").has_value());
    EXPECT_FALSE(TextCodec::Utf8ToWindows1252("⅓ cup").has_value());
    // Besides characters with no Windows-1252 byte, input that is not complete UTF-8 also gives no
    // value.
    EXPECT_FALSE(TextCodec::Utf8ToWindows1252("\xC3").has_value());
}

TEST(TextCodec, DecodesCodePage437) {
    EXPECT_EQ(TextCodec::Cp437ToUtf8("\x82\xAB\xF8"), "é½°");
}

TEST(TextCodec, ValidatesUtf8) {
    EXPECT_TRUE(TextCodec::IsValidUtf8("plain ½ 東京 🍋"));
    EXPECT_TRUE(TextCodec::IsValidUtf8("\xEF\xBF\xBD"));
    // A single high byte from a legacy code page, as in caf\xE9, is not valid UTF-8.
    EXPECT_FALSE(TextCodec::IsValidUtf8("caf\xE9"));
    EXPECT_FALSE(TextCodec::IsValidUtf8("\xC0\x80"));
    EXPECT_FALSE(TextCodec::IsValidUtf8("\xED\xA0\x80"));
    EXPECT_FALSE(TextCodec::IsValidUtf8("\xF0\x9F"));
}

TEST(TextCodec, FindsTheEndOfAnAsciiRunOnEitherSideOfAWordBoundary) {
    const std::string sixteen(16, 'a');
    const struct {
        std::string text;
        std::size_t from;
        std::size_t end;
    } cases[] = {
        {"", 0, 0},
        {sixteen, 0, 16},
        {sixteen + "\xE9", 0, 16},
        {"\xE9" + sixteen, 0, 0},
        {"abcdefg\xE9" + sixteen, 0, 7},
        {"abcdefgh\xE9" + sixteen, 0, 8},
        {"abcdefgh\xE9" + sixteen, 9, 25},
        {sixteen + "\xE9" + sixteen, 3, 16},
        {"ab\x80", 1, 2},
    };
    for (const auto& c : cases) {
        // The size is printed rather than the text, since the text may not be printable.
        EXPECT_EQ(TextCodec::AsciiRunEnd(c.text, c.from), c.end) << c.text.size() << " from " << c.from;
    }
    EXPECT_TRUE(TextCodec::IsAscii(sixteen + "tail"));
    EXPECT_FALSE(TextCodec::IsAscii(sixteen + "caf\xC3\xA9"));
}

TEST(TextCodec, AppendsEachCodePageAfterWhatTheStringHolds) {
    std::string out = "x:";
    TextCodec::AppendCp437(out, "\x82 and \xAB");
    TextCodec::AppendWindows1252(out, " \xE9\x80");
    // Each call appends after what out already holds. The code-page-437 bytes decode as in
    // DecodesCodePage437, followed by the Windows-1252 bytes, and "x:" stays in front.
    EXPECT_EQ(out, "x:\xC3\xA9 and \xC2\xBD \xC3\xA9\xE2\x82\xAC");
}

TEST(TextCodec, Utf16RoundTripsAndReplacesLoneSurrogates) {
    const std::string text = "Zitrone 🍋 ½";
    EXPECT_EQ(TextCodec::Utf16ToUtf8(TextCodec::Utf8ToUtf16(text)), text);
    // 0xD800 has no partner, so it becomes the three replacement bytes while a and b pass through
    // unchanged.
    const std::u16string lone = {u'a', char16_t(0xD800), u'b'};
    // The literal is split so that b is not read as part of the preceding hex escape.
    EXPECT_EQ(TextCodec::Utf16ToUtf8(lone), "a\xEF\xBF\xBD"
                                            "b");
}
