// Tests of decoding recipe text files of any encoding and line end to UTF-8, the code page guessed.
#include "core/io/RecipeTextDecoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One decoding case: a label shown on failure, the input bytes and the UTF-8 text expected back.
struct DecodeCase {
    const char* name;
    std::string bytes;
    std::string text;
};

TEST(RecipeTextDecoder, DecodesEveryEncodingAndLineEndToUtf8WithLineFeeds) {
    // LF, CR LF and lone CR all come out as LF, and a leading byte order mark is dropped. The same
    // words in Windows-1252 and code page 437 decode to the same UTF-8, and a file mixing UTF-8
    // and 8-bit lines has each line decoded on its own.
    const std::vector<DecodeCase> cases = {
        {"utf8 lf",
         "Cr\xC3\xA8me 1\xC2\xBD c\n350\xC2\xB0"
         "F\n",
         "Cr\xC3\xA8me 1\xC2\xBD c\n350\xC2\xB0"
         "F\n"},
        {"utf8 bom crlf", "\xEF\xBB\xBFOne\r\nTwo\r\n", "One\nTwo\n"},
        {"old mac cr", "One\rTwo\r", "One\nTwo\n"},
        {"windows-1252 crlf",
         "Cr\xE8me br\xFBl\xE9"
         "e 1\xBD c\r\n350\xB0"
         "F\r\n",
         "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
         "e 1\xC2\xBD c\n350\xC2\xB0"
         "F\n"},
        {"cp437 crlf",
         "Cr\x8Ame br\x96l\x82"
         "e 1\xAB c\r\n350\xF8"
         "F\r\n",
         "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
         "e 1\xC2\xBD c\n350\xC2\xB0"
         "F\n"},
        {"smart quotes stay windows-1252", "\x93Hot\x94 \x96 1\xBC c\n",
         "\xE2\x80\x9CHot\xE2\x80\x9D \xE2\x80\x93 1\xC2\xBC c\n"},
        {"utf8 and windows-1252 lines mixed", "Caf\xC3\xA9\nCaf\xE9\n", "Caf\xC3\xA9\nCaf\xC3\xA9\n"},
        {"no final line end", "A\r\nB", "A\nB"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RecipeTextDecoder::Decode(c.bytes), c.text) << c.name;
    }
}

TEST(RecipeTextDecoder, GuessesTheCodePageThatReadsAccentsAndCookingSigns) {
    // Each string's 8-bit bytes must be guessed as the code page they were chosen from, and a
    // string with no 8-bit bytes falls back to Windows-1252.
    EXPECT_EQ(RecipeTextDecoder::GuessCodePage("p\xE2t\xE9 \xBD"), RecipeTextDecoder::CodePage::Windows1252);
    EXPECT_EQ(RecipeTextDecoder::GuessCodePage("p\x83t\x82 \xAB \xF8"), RecipeTextDecoder::CodePage::Cp437);
    EXPECT_EQ(RecipeTextDecoder::GuessCodePage("plain"), RecipeTextDecoder::CodePage::Windows1252);
}

// Only the lines that are not UTF-8 vote, whatever their line ends and
// wherever their 8-bit bytes sit: a UTF-8 line read as bytes would vote
// Windows-1252 here and win.
TEST(RecipeTextDecoder, OnlyLinesThatAreNotUtf8ChooseTheCodePage) {
    // Read byte by byte, the UTF-8 line's bytes would favour Windows-1252, so in every arrangement
    // below the code page 437 line must still decide.
    const std::string utf8 = "Caf\xC3\xA9 1\xC2\xBD c";
    const std::string cp437 = "p\x83t\x82 \xAB \xF8";
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"crlf, utf-8 line first", utf8 + "\r\nplain\r\n" + cp437 + "\r\n"},
        {"lf, code page line first", cp437 + "\n" + utf8 + "\n"},
        {"cr only", "plain\r" + utf8 + "\r" + cp437},
        {"8-bit bytes late in a long line", std::string(100, 'x') + cp437 + "\n" + std::string(100, 'y') + utf8},
        {"blank lines between", "\r\n\r\n" + utf8 + "\r\n\r\n\r\n" + cp437 + "\r\n\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RecipeTextDecoder::GuessCodePage(c.bytes), RecipeTextDecoder::CodePage::Cp437) << c.name;
    }
}

} // namespace
