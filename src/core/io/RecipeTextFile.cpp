// Reading a recipe text file into a book in pieces and on two threads, and writing a book as text, whole-file.
#include "core/io/RecipeTextFile.h"

#include "core/io/RecipeTextDecoder.h"
#include "core/io/RecipeTextWriter.h"

#include <algorithm>
#include <system_error>

namespace {

// Bytes read after the middle to find where the halves meet; a recipe
// header follows soon after in any real file, and the window grows when not.
constexpr std::uint64_t kFirstSplitWindow = 64 * 1024;

} // namespace

RecipeTextWalker::Result RecipeTextFile::Read(const std::filesystem::path& path, CRecipeBook& book,
                                              const UnitTables& units) {
    return Read(path, book, units, Reading());
}

RecipeTextWalker::Result RecipeTextFile::Read(const std::filesystem::path& path, CRecipeBook& book,
                                              const UnitTables& units, const Reading& reading) {
    std::uint64_t start = 0;
    bool first = true;
    RecipeTextDecoder::Votes votes;
    AtomicFile::ReadLines(
        path, 0, AtomicFile::kToEnd,
        [&](std::string_view piece) {
            if (first) {
                first = false;
                const std::string_view text = RecipeTextDecoder::WithoutBom(piece);
                start = piece.size() - text.size();
                piece = text;
            }
            RecipeTextDecoder::CountWay(piece, votes);
        },
        reading.pieceBytes);
    const RecipeTextDecoder::Way way = RecipeTextDecoder::WayOf(votes);
    std::error_code sizeError;
    const std::uint64_t size = std::filesystem::file_size(path, sizeError);
    const auto decode = [&](std::uint64_t from, std::uint64_t to, std::string& text) {
        // Room for the text at once: growing by doubling would touch twice the memory.
        if (!sizeError && from < size) {
            const std::uint64_t bytes = std::min(to, size) - from;
            text.reserve(static_cast<std::size_t>(way.utf8 ? bytes : bytes + bytes / 8));
        }
        AtomicFile::ReadLines(
            path, from, to, [&](std::string_view piece) { RecipeTextDecoder::AppendPart(piece, way, text); },
            reading.pieceBytes);
        return std::string_view(text);
    };
    RecipeTextWalker walker(units);
    const std::uint64_t split = sizeError || size - start < reading.smallestSplitText
                                    ? AtomicFile::kToEnd
                                    : SplitPoint(path, start, size, reading.pieceBytes);
    std::string head;
    if (split == AtomicFile::kToEnd) {
        return walker.ReadInto(decode(start, AtomicFile::kToEnd, head), book);
    }
    std::string tail;
    return walker.ReadHalves([&] { return decode(start, split, head); },
                             [&] { return decode(split, AtomicFile::kToEnd, tail); }, book);
}

std::uint64_t RecipeTextFile::SplitPoint(const std::filesystem::path& path, std::uint64_t start, std::uint64_t size,
                                         std::size_t pieceBytes) {
    const std::uint64_t middle = start + (size - start) / 2;
    for (std::uint64_t window = kFirstSplitWindow;; window *= 4) {
        std::string bytes;
        AtomicFile::ReadLines(
            path, middle, middle + window, [&](std::string_view piece) { bytes += piece; }, pieceBytes);
        const bool toTheEnd = middle + window >= size;
        // A line cut at the window's end could read as a header it is not.
        if (!toTheEnd) {
            bytes.resize(bytes.rfind('\n') + 1);
        }
        const std::size_t split = RecipeTextWalker::SplitPointInBytes(bytes);
        if (split != std::string_view::npos) {
            return middle + split;
        }
        if (toTheEnd) {
            return AtomicFile::kToEnd;
        }
    }
}

void RecipeTextFile::Write(const std::filesystem::path& path, const CRecipeBook& book, int ingredientForm) {
    AtomicFile::Write(path, RecipeTextWriter::BookText(book, ingredientForm));
}
