// Recipe text files on disk: reading any of the text formats into a book, writing the program's own text.
#pragma once

#include "core/io/RecipeTextWalker.h"
#include "core/platform/AtomicFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

class CRecipeBook;
class UnitTables;

// Recipe text files on disk: reading every recipe of a file of any of the
// text formats into a book, and writing a book as the program's own text.
class RecipeTextFile {
public:
    // How a file is read: a file from smallestSplitText on in two halves on
    // two threads, each in pieces of about pieceBytes.
    struct Reading {
        std::size_t smallestSplitText = RecipeTextWalker::kSmallestSplitText;
        std::size_t pieceBytes = AtomicFile::kPieceBytes;
    };

    // The same result as the walker's ReadInto of the decoded file. Read in
    // pieces: once to settle how the file decodes, then each half of it by
    // the thread that reads it, so neither the file's bytes nor a second copy
    // of its text is ever held whole. Throws FileError when the file cannot
    // be read.
    static RecipeTextWalker::Result Read(const std::filesystem::path& path, CRecipeBook& book, const UnitTables& units);
    static RecipeTextWalker::Result Read(const std::filesystem::path& path, CRecipeBook& book, const UnitTables& units,
                                         const Reading& reading);

    // Written in UTF-8 with line feeds. Throws FileError.
    static void Write(const std::filesystem::path& path, const CRecipeBook& book, int ingredientForm);

private:
    // Where the file's bytes from start on to its end may be split, or none.
    static std::uint64_t SplitPoint(const std::filesystem::path& path, std::uint64_t start, std::uint64_t size,
                                    std::size_t pieceBytes);
};
