// savorbridge-cli: loading a book with a one-line reason on failure, and writing its nodes as JSON.
#include "cli/CliBook.h"

#include "core/handheld/HandheldBookReader.h"
#include "core/handheld/HandheldBookWriter.h"
#include "core/quantities/UnitTables.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// Fields every node shares, in the order they are written. "sync" is a two-element array: the
// current value, then the synchronised one.
Json NodeJson(const CRecipeObj& node, const char* kind) {
    Json pictures = Json::array();
    for (const RecipeImage& picture : node.Pictures()) {
        pictures.push_back({{"path", picture.Path()}, {"shown", picture.Shown()}});
    }
    return {{"kind", kind},        {"id", node.Id()},     {"title", node.Title()},
            {"text", node.Text()}, {"icon", node.Icon()}, {"sync", {node.Sync().current, node.Sync().synchronised}},
            {"pictures", pictures}};
}

} // namespace

nlohmann::ordered_json CliBook::ToJson(const CRecipe& recipe) {
    // ordered_json keeps insertion order, so the recipe's own keys follow the shared node fields.
    Json json = NodeJson(recipe, "recipe");
    json["comments"] = recipe.Comments();
    json["keywords"] = recipe.Keywords();
    json["prep_time"] = recipe.PrepTime();
    json["servings"] = recipe.Servings();
    json["favourite"] = recipe.Favourite();
    Json lines = Json::array();
    for (const auto& line : recipe.Ingredients()) {
        lines.push_back({{"amount", line.Amount()},
                         {"unit", line.Unit()},
                         {"description", line.Description()},
                         {"link", line.Link()}});
    }
    json["ingredients"] = lines;
    return json;
}

namespace {

// A whole book as one JSON value took fourteen times the book's memory, so
// the book is written a recipe at a time, laid out as dump(2) lays out the
// whole value: two spaces per level.
class JsonStream {
public:
    explicit JsonStream(std::ostream& out) : m_out(out) {}

    // The value at the given depth: its own lines indented to it.
    void Value(const Json& value, int depth) {
        // Dumped with the stream's indent. Invalid UTF-8 is replaced rather than thrown, so one
        // bad string cannot stop the whole book.
        const std::string text = value.dump(kIndent, ' ', false, Json::error_handler_t::replace);
        const std::string pad = Pad(depth);
        std::size_t start = 0;
        // The depth's padding is written after each newline, so inner lines line up under the
        // value's first line. That first line gets no pad, because the caller has already placed
        // it after a key or pad. At depth 2, four spaces precede each inner line's own dump
        // indent.
        for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
            m_out.write(text.data() + start, static_cast<std::streamsize>(end + 1 - start));
            m_out << pad;
            start = end + 1;
        }
        m_out.write(text.data() + start, static_cast<std::streamsize>(text.size() - start));
    }

    // The members of an object, each ending in a comma: more follow.
    void Members(const Json& object, int depth) {
        // Every member ends in a comma, so the caller must write at least one more member before
        // Close.
        for (const auto& [key, value] : object.items()) {
            Key(key, depth);
            Value(value, depth);
            Next();
        }
    }

    // The key is escaped by dumping it as a Json string, so its quoting matches the values.
    void Key(const std::string& key, int depth) { m_out << Pad(depth) << Json(key).dump() << ": "; }

    // An array written an element at a time by write(element, depth).
    template <typename List, typename Write>
    void Array(const List& list, int depth, Write write) {
        // An empty list is written as [], as dump writes it.
        if (list.empty()) {
            m_out << "[]";
            return;
        }
        m_out << "[\n";
        for (std::size_t i = 0; i < list.size(); ++i) {
            m_out << Pad(depth + 1);
            // Elements are dereferenced, so the list must hold pointers such as unique_ptr.
            write(*list[i], depth + 1);
            // Every element but the last is followed by a comma.
            m_out << (i + 1 < list.size() ? ",\n" : "\n");
        }
        m_out << Pad(depth) << "]";
    }

    void Open() { m_out << "{\n"; }
    void Next() { m_out << ",\n"; }
    // Close starts a new line first, because the last member or array ends without one.
    void Close(int depth) { m_out << "\n" << Pad(depth) << "}"; }

private:
    static constexpr int kIndent = 2;

    // Depth 3 gives 6 spaces.
    static std::string Pad(int depth) { return std::string(static_cast<std::size_t>(depth * kIndent), ' '); }

    std::ostream& m_out;
};

void WriteRecipes(JsonStream& json, const std::vector<std::unique_ptr<CRecipe>>& recipes, int depth) {
    json.Array(recipes, depth, [&json](const CRecipe& recipe, int at) { json.Value(CliBook::ToJson(recipe), at); });
}

void WriteChapter(JsonStream& json, const CRecipeChapter& chapter, int depth) {
    json.Open();
    json.Members(NodeJson(chapter, "chapter"), depth + 1);
    json.Key("recipes", depth + 1);
    // The recipes are the chapter's last member, so no comma follows them.
    WriteRecipes(json, chapter.Recipes(), depth + 1);
    json.Close(depth);
}

void WriteBook(JsonStream& json, const CRecipeBook& book, int depth) {
    Json head = NodeJson(book, "book");
    // Fields only a book has are added after the shared ones, and all are written as members.
    head["id_counter"] = book.IdCounter();
    head["deleted_ids"] = book.DeletedIds();
    json.Open();
    json.Members(head, depth + 1);
    json.Key("recipes", depth + 1);
    WriteRecipes(json, book.Recipes(), depth + 1);
    // WriteRecipes writes no comma after its array, so the comma before "chapters" comes from this
    // call.
    json.Next();
    json.Key("chapters", depth + 1);
    json.Array(book.Chapters(), depth + 1,
               [&json](const CRecipeChapter& chapter, int at) { WriteChapter(json, chapter, at); });
    json.Close(depth);
}

} // namespace

RecipeBookFile::Loaded CliBook::Load(const std::string& path) {
    try {
        if (IsHandheldFile(path)) {
            const UnitTables units;
            // Each call builds new unit tables. The version reported is the handheld writer's own
            // constant.
            return {HandheldBookReader::Load(path, units), HandheldBookWriter::kVersion};
        }
        // No waiting for clock-based ids: the command line opens one book.
        return RecipeBookFile::Load(path, RecipeBookFile::ReadOptions{nullptr});
    } catch (const FileError& error) {
        // Only FileError becomes a one-line reason that names the path. Other exceptions pass
        // through unchanged.
        throw std::runtime_error("cannot read '" + path + "': " + error.what());
    }
}

bool CliBook::IsHandheldFile(const std::string& path) {
    // Lowercased first, so "BOOK.PDB" matches as well.
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".pdb";
}

CRecipeBook& CliBook::KeepUntilExit(std::unique_ptr<CRecipeBook> book) {
    // Allocated once and never deleted, so no destructor runs at exit, and every book stays
    // reachable through the pointer.
    static auto* const kept = new std::vector<std::unique_ptr<CRecipeBook>>();
    kept->push_back(std::move(book));
    // The reference stays valid when the vector grows, because the vector moves pointers, not
    // books.
    return *kept->back();
}

void CliBook::WriteJson(const RecipeBookFile::Loaded& loaded, std::ostream& out) {
    JsonStream json(out);
    json.Open();
    // Top-level fields sit at depth 1 and the book is the last member. Close(0) ends the outer
    // object.
    json.Members(Json{{"file_version", loaded.fileVersion},
                      {"load_error", loaded.book->LoadError()},
                      {"modified", loaded.book->Modified()}},
                 1);
    json.Key("book", 1);
    WriteBook(json, *loaded.book, 1);
    json.Close(0);
}
