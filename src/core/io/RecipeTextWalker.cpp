// Finding each recipe by its header line, placing it in the book or chapter, and counting stray lines.
#include "core/io/RecipeTextWalker.h"

#include "core/model/CRecipeBook.h"
#include "core/platform/TextCodec.h"

#include <exception>
#include <thread>

namespace {

using Header = RecipeTextHeader;

// Lines that close a recipe but were left behind by it, such as the footer
// of a Now You're Cooking! export after two blank lines.
bool IsStrayClosing(std::string_view line) {
    // Each of the three closing tests is tried whatever came before, since the walker does not
    // know which format left the line behind.
    return Header::IsMealMasterEnd(line) || Header::IsMasterCookEnd(line) || Header::IsNowYoureCookingEnd(line);
}

} // namespace

// Resets the walk state for a new book; m_kept is left as it is, so ReadHalves sets it on the
// later walker after calling Start.
void RecipeTextWalker::Start(CRecipeBook& book) {
    m_book = &book;
    m_chapter = nullptr;
    m_metBlock = false;
    m_result = {};
}

RecipeTextWalker::Result RecipeTextWalker::ReadInto(std::string_view text, CRecipeBook& book) {
    Start(book);
    Walk(text, 0);
    return m_result;
}

RecipeTextWalker::Result RecipeTextWalker::ReadIntoConcurrently(std::string_view text, CRecipeBook& book,
                                                                std::size_t smallestSplitText) {
    // With the default limit of 1 << 20 bytes, a 500000-byte text never splits; a larger one
    // without a split point is read on this thread too.
    const std::size_t split = text.size() < smallestSplitText ? std::string_view::npos : SplitPoint(text);
    if (split == std::string_view::npos) {
        return ReadInto(text, book);
    }
    // Both lambdas run inside ReadHalves, which joins before returning, so the references to text
    // and split are still in scope.
    return ReadHalves([&] { return text.substr(0, split); }, [&] { return text.substr(split); }, book);
}

RecipeTextWalker::Result RecipeTextWalker::ReadHalves(const HalfText& headText, const HalfText& tailText,
                                                      CRecipeBook& book) {
    std::string_view tail;
    CRecipeBook scratch;
    RecipeTextWalker later(m_units);
    Recipes laterRecipes;
    std::exception_ptr laterFailure;
    // The second thread writes tail, later, laterRecipes and laterFailure; this thread reads them
    // only after join.
    std::thread second([&] {
        try {
            tail = tailText();
            later.Start(scratch);
            // Top-level recipes of the tail collect here instead of in scratch, so they can later
            // be placed in the real book.
            later.m_kept = &laterRecipes;
            later.Walk(tail, 0);
        } catch (...) {
            laterFailure = std::current_exception();
        }
    });
    std::string_view head;
    try {
        head = headText();
        Start(book);
        Walk(head, 0);
    } catch (...) {
        // Joined before rethrowing: a joinable std::thread destroyed during unwinding calls
        // std::terminate, and the thread uses locals of this frame.
        second.join();
        throw;
    }
    second.join();
    if (laterFailure) {
        std::rethrow_exception(laterFailure);
    }
    // Blocks in the tail would have to go into the real book and change where later recipes go, so
    // the whole tail is walked again here; m_result keeps adding on, and the later walker's work
    // is dropped.
    if (later.m_metBlock) {
        Walk(tail, head.size());
        return m_result;
    }
    // Place uses this walker's final chapter, so tail recipes before any block land where a single
    // walk would have put them.
    TakeResultOf(later, laterRecipes, head.size());
    return m_result;
}

// The first recipe header after the middle of the text whose line before is
// blank; none when the second half holds no such place.
std::size_t RecipeTextWalker::SplitPoint(std::string_view text) {
    // Searches from the middle byte onwards: for a 10-byte text, the first '\n' at index 5 or
    // later.
    const std::size_t middle = text.find('\n', text.size() / 2);
    if (middle == std::string_view::npos) {
        return std::string_view::npos;
    }
    TextLineCursor cursor(text.substr(middle + 1));
    // Offsets from this cursor count from middle + 1, and the first line it reads is never taken,
    // because no line before it has been checked.
    bool afterBlank = false;
    while (!cursor.AtEnd()) {
        const std::size_t offset = cursor.Offset();
        const std::string_view line = cursor.Next();
        if (afterBlank && Header::Detect(line)) {
            return middle + 1 + offset;
        }
        afterBlank = Header::IsBlank(line);
    }
    return std::string_view::npos;
}

void RecipeTextWalker::TakeResultOf(RecipeTextWalker& later, Recipes& recipes, std::size_t shift) {
    for (auto& recipe : recipes) {
        Place(std::move(recipe));
    }
    m_result.recipes += later.m_result.recipes;
    m_result.unplacedLines += later.m_result.unplacedLines;
    for (auto& line : later.m_result.unplaced) {
        // Head lines come first, so the kept lines stay in file order; the counts above still add
        // in full.
        if (m_result.unplaced.size() == kKeptUnplacedLines) {
            break;
        }
        // Tail offsets count from the start of the tail; adding head.size() makes them offsets
        // into the whole text.
        line.offset += shift;
        m_result.unplaced.push_back(std::move(line));
    }
}

std::size_t RecipeTextWalker::SplitPointInBytes(std::string_view bytes) {
    bool afterBlank = false;
    // Parsing begins after the first LF because the bytes may begin partway through a line;
    // ++start steps past each LF, and the loop stops when none is left or it is the last byte.
    for (std::size_t start = bytes.find('\n'); start != std::string_view::npos && ++start < bytes.size();) {
        const std::size_t end = bytes.find('\n', start);
        std::string_view line = bytes.substr(start, end == std::string_view::npos ? end : end - start);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        // A non-ASCII line or one with a lone CR is never taken and also clears afterBlank.
        const bool oneLine = TextCodec::IsAscii(line) && line.find('\r') == std::string_view::npos;
        if (afterBlank && oneLine && Header::Detect(line)) {
            return start;
        }
        afterBlank = oneLine && Header::IsBlank(line);
        start = end;
    }
    return std::string_view::npos;
}

void RecipeTextWalker::Walk(std::string_view text, std::size_t offset) {
    // Added to every unplaced line's offset, so a second walk of the tail reports offsets into the
    // whole text.
    m_offset = offset;
    TextLineCursor cursor(text);
    while (!cursor.AtEnd()) {
        const std::string_view line = cursor.Peek();
        if (Header::IsBookBlock(line)) {
            m_metBlock = true;
            const auto block = RecipeTextReader::ReadBlock(cursor);
            m_book->SetTitle(block.title);
            m_book->SetText(block.text);
            // A BOOK block closes any open chapter, so the recipes after it go to the top level.
            m_chapter = nullptr;
        } else if (Header::IsChapterBlock(line)) {
            m_metBlock = true;
            const auto block = RecipeTextReader::ReadBlock(cursor);
            auto chapter = std::make_unique<CRecipeChapter>();
            chapter->SetTitle(block.title);
            chapter->SetText(block.text);
            m_chapter = &m_book->AddChapter(std::move(chapter));
        } else if (const auto format = Header::Detect(line)) {
            // The header is consumed first, so each reader starts just after it; line still views
            // the text and serves as the fallback title.
            cursor.Next();
            ReadRecipe(cursor, line, *format);
        } else {
            const std::size_t lineOffset = cursor.Offset();
            cursor.Next();
            // Blank lines and leftover closing lines are skipped without being counted.
            if (!Header::IsBlank(line) && !IsStrayClosing(line)) {
                NoteUnplaced(lineOffset, line);
            }
        }
    }
}

// A recipe without a title is named after its header line, so that it can
// still be found in the book.
void RecipeTextWalker::ReadRecipe(TextLineCursor& cursor, std::string_view header, RecipeTextFormat format) {
    auto recipe = m_reader.ReadRecipe(cursor, format);
    if (recipe->Title().empty()) {
        recipe->SetTitle(std::string(Header::Trimmed(header)));
    }
    Place(std::move(recipe));
    ++m_result.recipes;
}

void RecipeTextWalker::Place(std::unique_ptr<CRecipe> recipe) {
    if (m_chapter != nullptr) {
        m_chapter->AddRecipe(std::move(recipe));
    } else if (m_kept != nullptr) {
        m_kept->push_back(std::move(recipe));
    } else {
        m_book->AddRecipe(std::move(recipe));
    }
}

void RecipeTextWalker::NoteUnplaced(std::size_t offset, std::string_view line) {
    ++m_result.unplacedLines;
    // Every line is counted, but only the first kKeptUnplacedLines are kept.
    if (m_result.unplaced.size() < kKeptUnplacedLines) {
        m_result.unplaced.push_back({m_offset + offset, std::string(line)});
    }
}
