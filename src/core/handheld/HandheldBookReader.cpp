// Reading the handheld's book database back into a recipe book.
#include "core/handheld/HandheldBookReader.h"

#include "core/handheld/BigEndianReader.h"
#include "core/handheld/HandheldBookWriter.h"
#include "core/quantities/IngredientText.h"

#include <string_view>

namespace {

// The flag byte's bit for a favourite recipe, the same bit HandheldBookWriter sets.
constexpr std::uint8_t kFavouriteFlag = 2;
// Offsets in the application block as HandheldBookWriter lays it out: a version byte, the book id
// at 1, the id counter at 5, a byte and three 16-bit counts up to 15, and the count of deleted ids
// at 16, followed by the ids.
constexpr std::size_t kDeletedIdsAt = 16;
constexpr std::size_t kBookIdAt = 1;

// The handheld stores lines without carriage returns.
std::string WithReturns(const std::string& text) {
    // Each line break becomes a carriage return and line break, undoing HandheldBookWriter's
    // removal of returns.
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '\n') {
            out += '\r';
        }
        out += c;
    }
    return out;
}

// Returns the text before the first separator and moves text past it. When there is none, the
// whole text is returned and text is left empty, which ends the callers' loops.
std::string_view NextPart(std::string_view& text, std::string_view separator) {
    const std::size_t at = text.find(separator);
    const std::string_view part = text.substr(0, at);
    text = at == std::string_view::npos ? std::string_view() : text.substr(at + separator.size());
    return part;
}

// Lines the desktop wrote keep their three parts exactly; text typed on the
// handheld without the separators is split as free ingredient text.
void AddIngredients(CRecipe& recipe, std::string_view text, const UnitTables& units) {
    std::vector<IngredientParts> lines;
    // Only text without any amount separator goes to the free parser.
    if (text.find(HandheldBookWriter::kAfterAmount) == std::string_view::npos) {
        ParseIngredientText(text, units, lines);
    }
    // The loop adds straight to the recipe, so lines stays empty and the loop runs until the text
    // is used up. The writer ends each line with kAfterLine, so nothing is left after the last one
    // and no empty ingredient is added. A line missing its separators gets an empty unit and
    // description.
    while (lines.empty() && !text.empty()) {
        std::string_view line = NextPart(text, HandheldBookWriter::kAfterLine);
        IngredientParts parts;
        parts.amount = NextPart(line, HandheldBookWriter::kAfterAmount);
        parts.unit = NextPart(line, HandheldBookWriter::kAfterUnit);
        parts.description = line;
        recipe.AppendIngredient(IngredientView(parts.amount, parts.unit, parts.description));
    }
    for (const IngredientParts& parts : lines) {
        recipe.AppendIngredient(IngredientView(parts.amount, parts.unit, parts.description));
    }
}

struct NodeRecord {
    std::uint8_t kind = 0;
    std::uint32_t id = 0;
    std::uint32_t counter = 0;
    std::uint8_t flags = 0;
    std::string title;
    std::string ingredients;
    std::string text;
};

// Reads the fields in the order RecordWriter::Fixed and the Text calls write them; only recipes
// carry an ingredient field. Bytes after the text, such as the nutrient field the writer adds to
// recipes, are not read. Any text without its zero makes the result false.
bool ReadNode(std::string_view data, NodeRecord& node) {
    BigEndianReader in(data);
    node.kind = in.U8();
    node.id = in.U32();
    node.counter = in.U32();
    node.flags = in.U8();
    in.U16(); // child count: the records that follow say it
    node.title = in.Text();
    if (node.kind == static_cast<std::uint8_t>(NodeKind::Recipe)) {
        node.ingredients = in.Text();
    }
    node.text = WithReturns(in.Text());
    return !in.Failed();
}

// The node takes its stored id and counters: it is as synchronised as the
// handheld last saw it.
void Fill(CRecipeObj& object, const NodeRecord& node) {
    object.SetId(node.id);
    object.SetTitle(node.title);
    object.SetText(node.text);
    object.Sync() = {node.counter, node.counter};
}

class BookBuilder {
public:
    BookBuilder(CRecipeBook& book, const UnitTables& units) : m_book(book), m_units(units) {}

    // False for a record this program does not know.
    bool Add(const NodeRecord& node) {
        // Record order decides placement: a recipe goes into the chapter read last, or into the
        // book when no chapter has come yet. This matches the writer, which writes the book's own
        // recipes first and then each chapter with its recipes.
        switch (static_cast<NodeKind>(node.kind)) {
        case NodeKind::Book:
            Fill(m_book, node);
            return true;
        case NodeKind::Chapter:
            AddChapter(node);
            return true;
        case NodeKind::Recipe:
            AddRecipe(node);
            return true;
        default:
            return false;
        }
    }

private:
    void AddChapter(const NodeRecord& node) {
        auto chapter = std::make_unique<CRecipeChapter>();
        Fill(*chapter, node);
        m_chapter = &m_book.AddChapter(std::move(chapter));
    }

    void AddRecipe(const NodeRecord& node) {
        auto recipe = std::make_unique<CRecipe>();
        Fill(*recipe, node);
        AddIngredients(*recipe, node.ingredients, m_units);
        // The counters are taken before the recipe is added and set again after, so the recipe
        // ends with the stored ones whatever AddRecipe and SetFavourite do to them.
        const SyncPair counters = recipe->Sync();
        CRecipe& added =
            m_chapter != nullptr ? m_chapter->AddRecipe(std::move(recipe)) : m_book.AddRecipe(std::move(recipe));
        added.SetFavourite((node.flags & kFavouriteFlag) != 0, true);
        added.Sync() = counters;
    }

    CRecipeBook& m_book;
    const UnitTables& m_units;
    CRecipeChapter* m_chapter = nullptr;
};

void ReadAppBlock(CRecipeBook& book, std::string_view block) {
    // The book record names the book as well; the block's id serves a
    // database whose book record is missing.
    BigEndianReader in(block);
    // The id and counter are set only when both could be read.
    in.Skip(kBookIdAt);
    const std::uint32_t bookId = in.U32();
    const std::uint32_t counter = in.U32();
    if (!in.Failed()) {
        book.SetId(bookId);
        book.RaiseIdCounter(counter);
    }
    // substr with a start past the end would throw, so the start is clamped. A block of 16 bytes
    // or fewer then has no count: the failed read yields 0 and no ids are added.
    BigEndianReader deleted(block.substr(std::min(block.size(), kDeletedIdsAt)));
    const std::uint16_t count = deleted.U16();
    for (std::uint16_t i = 0; i < count; ++i) {
        const std::uint32_t id = deleted.U32();
        // A list cut short keeps the ids read before the cut.
        if (deleted.Failed()) {
            break;
        }
        book.AddDeletedId(id);
    }
}

} // namespace

std::unique_ptr<CRecipeBook> HandheldBookReader::FromDatabase(const PalmDatabase& database, const UnitTables& units,
                                                              const std::filesystem::path& path) {
    // The version must be at least kOldestVersion, which is 3.
    if (database.type != HandheldBookWriter::kType || database.version < kOldestVersion) {
        throw NotAPalmDatabaseError(path, "not a recipe book database of a supported version");
    }
    auto book = std::make_unique<CRecipeBook>(0U);
    book->SetTitle(database.name);
    // Naming the book is no edit: its counters come from its own record.
    book->Sync() = {};
    // Id assignment stays off while the nodes, which carry their stored ids, are added, and is
    // switched back on once all are in.
    book->SetIdAssignment(false);
    ReadAppBlock(*book, database.appInfo);
    BookBuilder builder(*book, units);
    for (const PalmDatabase::Record& record : database.records) {
        NodeRecord node;
        // The first record that fails to read or has an unknown kind marks the book and ends the
        // loop; the records before it stay in the book.
        if (!ReadNode(record.data, node) || !builder.Add(node)) {
            book->SetLoadError(true);
            break;
        }
    }
    book->SetIdAssignment(true);
    // replace_extension changes its path in place, hence the copy. For example, "Cakes.pdb" gives
    // "Cakes.rcp".
    std::filesystem::path bookPath = path;
    book->SetPath(bookPath.replace_extension(".rcp"));
    // A book loaded with an error counts as modified; one loaded whole does not.
    book->SetModified(book->LoadError());
    return book;
}

std::unique_ptr<CRecipeBook> HandheldBookReader::Load(const std::filesystem::path& path, const UnitTables& units) {
    return FromDatabase(PalmDatabase::Load(path), units, path);
}
