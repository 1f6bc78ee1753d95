// Turns the bytes of a recipe text file into UTF-8 with line feeds only.
#pragma once

#include <string>
#include <string_view>

// Turns the bytes of a recipe text file into UTF-8 with line feeds only.
// Files arrive in UTF-8, Windows-1252 or the DOS code page 437, with CR LF,
// LF or CR line ends, and files concatenated over the years mix them: each
// line that is valid UTF-8 is kept as it is, the others are decoded with the
// one 8-bit code page that reads the file's accented letters and cooking
// signs ("é", "½", "°") best.
class RecipeTextDecoder {
public:
    enum class CodePage { Windows1252, Cp437 };

    // How a file's bytes become text, settled once from the whole file, so
    // that parts of it split at line starts decode to the parts of the whole.
    struct Way {
        bool utf8 = true;
        CodePage codePage = CodePage::Windows1252;
    };

    // What the pieces of a file read so far say of its way.
    struct Votes {
        bool utf8 = true;
        long windows1252 = 0;
        long cp437 = 0;
    };

    static std::string Decode(std::string_view bytes);
    // Without a copy where none is needed: bytes itself when it is UTF-8 with
    // line feeds only, otherwise the decoded text kept in storage.
    static std::string_view Decode(std::string_view bytes, std::string& storage);

    // The code page under which the non-UTF-8 lines of the text read best;
    // Windows-1252 when both read equally well.
    static CodePage GuessCodePage(std::string_view bytes);

    // The file's bytes after a UTF-8 byte order mark, if any.
    static std::string_view WithoutBom(std::string_view bytes);
    static Way WayOf(std::string_view bytes);
    // Counts a piece of whole lines (without the mark) into votes.
    static void CountWay(std::string_view piece, Votes& votes);
    static Way WayOf(const Votes& votes);
    // A part of the bytes (without the mark) starting at a line start, as
    // Decode does the whole: itself where no copy is needed, else storage.
    static std::string_view DecodePart(std::string_view part, Way way, std::string& storage);
    // The same, appended to out: pieces of whole lines decoded one after
    // another give the decoded whole.
    static void AppendPart(std::string_view part, Way way, std::string& out);

private:
    static void AddCodePageVotes(std::string_view bytes, Votes& votes);
    static void AppendDecodedLine(std::string& out, std::string_view line, CodePage codePage);
};
