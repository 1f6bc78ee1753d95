// Writing a recipe book as the handheld's book database: the application block and one record per node.
#include "core/handheld/HandheldBookWriter.h"

#include "core/handheld/BigEndianWriter.h"
#include "core/model/CRecipeBook.h"

#include <algorithm>
#include <string_view>

namespace {

// These are read back by HandheldBookReader: the favourite bit matches its kFavouriteFlag, and the
// application block matches its kBookIdAt and kDeletedIdsAt offsets.
constexpr std::uint8_t kAppBlockVersion = 4;
constexpr std::uint8_t kBookFlag = 1;
constexpr std::uint8_t kFavouriteFlag = 2;

// Counts above 65535 are held at 65535 rather than wrapping, so 70000 is written as 65535.
std::uint16_t Count16(std::size_t count) {
    return static_cast<std::uint16_t>(std::min<std::size_t>(count, 0xFFFF));
}

void EraseAll(std::string& text, std::string_view what) {
    // The search restarts at the erase point, since the text after it has moved left.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
        text.erase(at, what.size());
    }
}

std::string WithoutReturns(std::string text) {
    EraseAll(text, "\r");
    return text;
}

// The handheld shows plain lines: no carriage returns and none of the few
// tags the desktop's texts may carry.
std::string PlainText(std::string text) {
    text = WithoutReturns(std::move(text));
    for (const char* tag : {"<b>", "</b>", "<i>", "</i>", "<br>"}) {
        EraseAll(text, tag);
    }
    return text;
}

// A separator character inside a field would end the field early on the
// handheld; it becomes "?", and the change counts as a cut.
std::string WithoutSeparators(std::string_view written, bool& changed) {
    // The search resumes at the replacement, and each replacement sets changed.
    std::string text(written);
    for (const char* separator :
         {HandheldBookWriter::kAfterAmount, HandheldBookWriter::kAfterUnit, HandheldBookWriter::kAfterLine}) {
        const std::string_view mark(separator);
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
            text.replace(at, mark.size(), "?");
            changed = true;
        }
    }
    return text;
}

// Each line is its amount, unit and description, each followed by its own separator, so
// HandheldBookReader can split them back by those three marks.
std::string IngredientText(const CRecipe& recipe, bool& changed) {
    std::string text;
    for (const IngredientView line : recipe.Ingredients()) {
        text += WithoutSeparators(line.Amount(), changed) + HandheldBookWriter::kAfterAmount;
        text += WithoutSeparators(line.Unit(), changed) + HandheldBookWriter::kAfterUnit;
        text += WithoutSeparators(line.Description(), changed) + HandheldBookWriter::kAfterLine;
    }
    return text;
}

class RecordWriter {
public:
    explicit RecordWriter(const HandheldBookWriter::Options& options) : m_options(options) {}

    // The record for a book or chapter: the fixed part, the title within kTitleSize, and the text
    // in whatever room is left below kLargestRecord.
    std::string Node(const CRecipeObj& node, std::uint8_t flags) {
        BigEndianWriter out;
        Fixed(out, node, flags);
        Cut(out.Text(WithoutReturns(node.Title()), HandheldBookWriter::kTitleSize));
        Cut(out.Text(PlainText(node.Text()), HandheldBookWriter::kLargestRecord - out.Size()));
        return out.Take();
    }

    // The nutrient field is placed last but sized first, so that cutting the
    // instructions keeps the whole record within the handheld's limit.
    std::string Recipe(const CRecipe& recipe) {
        BigEndianWriter out;
        Fixed(out, recipe, recipe.Favourite() ? kFavouriteFlag : 0);
        Cut(out.Text(WithoutReturns(recipe.Title()), HandheldBookWriter::kTitleSize));
        bool changed = false;
        const std::string ingredients = IngredientText(recipe, changed);
        // Separators replaced in the ingredients count as a cut, just as a text that is too long
        // does.
        Cut(changed);
        Cut(out.Text(ingredients, HandheldBookWriter::kIngredientsSize));
        BigEndianWriter nutrients;
        Cut(nutrients.Text(m_options.nutrientText ? m_options.nutrientText(recipe) : std::string(),
                           HandheldBookWriter::kNutrientsSize));
        Cut(out.Text(PlainText(recipe.Text()), HandheldBookWriter::kLargestRecord - out.Size() - nutrients.Size()));
        out.Bytes(nutrients.Data());
        return out.Take();
    }

    bool Truncated() const { return m_truncated; }

private:
    // Twelve bytes: the kind, the id, the synchronised counter, the flags and the child count, in
    // the order ReadNode reads them.
    static void Fixed(BigEndianWriter& out, const CRecipeObj& node, std::uint8_t flags) {
        out.U8(static_cast<std::uint8_t>(node.Kind()));
        out.U32(node.Id());
        out.U32(node.Sync().synchronised);
        out.U8(flags);
        out.U16(Count16(node.ChildCount()));
    }

    // Once a cut is seen, the flag stays set for every later record.
    void Cut(bool cut) { m_truncated = m_truncated || cut; }

    const HandheldBookWriter::Options& m_options;
    bool m_truncated = false;
};

struct Counts {
    std::size_t chapters = 0;
    std::size_t chapterRecipes = 0;
    std::size_t favourites = 0;
};

// The field order fixes the offsets HandheldBookReader reads: the version at 0, the id at 1, the
// counter at 5, a constant byte at 9, three counts, and the deleted-id count at 16.
std::string AppBlock(const CRecipeBook& book, const Counts& counts) {
    BigEndianWriter out;
    out.U8(kAppBlockVersion);
    out.U32(book.Id());
    out.U32(book.IdCounter());
    out.U8(1);
    // The count is the book record plus each chapter and each chapter recipe; recipes held
    // directly by the book are not in it.
    out.U16(Count16(1 + counts.chapters + counts.chapterRecipes));
    out.U16(Count16(counts.chapterRecipes));
    out.U16(Count16(counts.favourites));
    // The desktop's deletions are already applied to what it writes.
    out.U16(0);
    return out.Take();
}

} // namespace

HandheldBookWriter::Written HandheldBookWriter::ToDatabase(const CRecipeBook& book, const Options& options) {
    // With no include filter, every node is written.
    const auto included = [&](const CRecipeObj& node) { return !options.include || options.include(node); };
    Written written;
    PalmDatabase& database = written.database;
    database.name = WithoutReturns(book.Title());
    database.version = kVersion;
    database.type = kType;
    database.SetCreated(options.createdAt);
    database.SetCounters(book.Sync());
    RecordWriter records(options);
    Counts counts;
    auto addRecipe = [&](const CRecipe& recipe) {
        if (included(recipe)) {
            database.records.push_back({records.Recipe(recipe), 0, 0});
            counts.favourites += recipe.Favourite() ? 1 : 0;
        }
    };
    // The book record comes first, then the book's own recipes, then each chapter followed by its
    // recipes. HandheldBookReader places a recipe by the chapter read before it, so this order
    // must be kept.
    database.records.push_back({records.Node(book, kBookFlag), 0, 0});
    for (const auto& recipe : book.Recipes()) {
        addRecipe(*recipe);
    }
    for (const auto& chapter : book.Chapters()) {
        // A chapter left out takes its recipes with it.
        if (!included(*chapter)) {
            continue;
        }
        database.records.push_back({records.Node(*chapter, 0), 0, 0});
        ++counts.chapters;
        // The chapter's recipes are counted by how many records its loop added, so recipes the
        // filter left out are not counted.
        const std::size_t before = database.records.size();
        for (const auto& recipe : chapter->Recipes()) {
            addRecipe(*recipe);
        }
        counts.chapterRecipes += database.records.size() - before;
    }
    // The unique ids are the record indices, starting with 0 for the book record.
    for (std::size_t i = 0; i < database.records.size(); ++i) {
        database.records[i].uniqueId = static_cast<std::uint32_t>(i);
    }
    // The application block is built last because it needs the counts gathered above.
    database.appInfo = AppBlock(book, counts);
    written.truncated = records.Truncated();
    return written;
}
