// Writes book files as earlier versions laid them out, for the book reader's tests.
#include "core/model/OldBookWriter.h"

#include "core/model/ArchiveWriter.h"
#include "core/model/VersionBanner.h"

namespace {

class OldWriter {
public:
    explicit OldWriter(int schema) : m_schema(schema) {}

    // A class already seen is written as one word, 0x8000 or-ed with its index. A new class is
    // written as 0xFFFF, the schema, the name's length and the name, and it takes the current
    // index. m_next then moves past the object as well. Example: a book and then two recipes with
    // one ingredient each gives CRecipeBook 1, the book 2, CRecipe 3, the first recipe 4,
    // CIngredient 5 and the ingredient 6. The second recipe is then written as 0x8003 and takes 7.
    void BeginObject(const std::string& cls) {
        const auto known = m_classes.find(cls);
        if (known != m_classes.end()) {
            m_out.WriteWord(static_cast<std::uint16_t>(0x8000 | known->second));
        } else {
            m_out.WriteWord(0xFFFF);
            m_out.WriteWord(static_cast<std::uint16_t>(m_schema));
            m_out.WriteWord(static_cast<std::uint16_t>(cls.size()));
            m_out.WriteRaw(cls);
            m_classes[cls] = m_next++;
        }
        ++m_next;
    }

    // Meaningful only right after BeginObject: it is the index of the object just begun.
    std::uint32_t LastIndex() const { return m_next - 1; }

    // A schema below 200 wrote only the title and an empty string. Later schemas add fields: the
    // id only from 250, and two more values from 300.
    void Shared(const std::string& title, std::uint32_t id) {
        m_out.WriteString(title);
        m_out.WriteString("");
        if (m_schema < 200) {
            return;
        }
        m_out.WriteInt(-1);
        m_out.WriteCount(0);
        m_out.WriteInt(0);
        if (m_schema >= 250) {
            m_out.WriteInt(static_cast<std::int32_t>(id));
        }
        if (m_schema >= 300) {
            m_out.WriteInt(2);
            m_out.WriteInt(1);
        }
    }

    // Returns the object index the recipe takes.
    std::uint32_t Recipe(const OldRecipe& recipe) {
        // The index is taken before Shared and the ingredients run, because each ingredient's
        // BeginObject advances m_next.
        BeginObject("CRecipe");
        const std::uint32_t index = LastIndex();
        Shared(recipe.title, recipe.id);
        // The ingredient count comes before the ingredients. Each ingredient is its own object
        // with the fixed amount "1" and unit "cup".
        m_out.WriteInt(static_cast<std::int32_t>(recipe.descriptions.size()));
        for (const std::string& description : recipe.descriptions) {
            BeginObject("CIngredient");
            m_out.WriteString("1");
            m_out.WriteString("cup");
            m_out.WriteString(description);
            m_out.WriteInt(0);
        }
        m_out.WriteInt(m_schema >= 200 ? 1 : 0);
        if (m_schema < 200) {
            return index;
        }
        // Only schemas from 200 carry this tail. The reader's test expects "old comments" and 4
        // servings from it.
        m_out.WriteString("old comments");
        m_out.WriteString("old keywords");
        m_out.WriteInt(1);
        m_out.WriteInt(0);
        m_out.WriteString("4 30 minutes");
        m_out.WriteInt(0);
        return index;
    }

    ArchiveWriter& Out() { return m_out; }
    int Schema() const { return m_schema; }

private:
    int m_schema;
    ArchiveWriter m_out;
    std::map<std::string, std::uint32_t> m_classes;
    std::uint32_t m_next = 1;
};

} // namespace

// Writes, in order: the banner, the book, its top-level recipes, its chapters and the favourites.
// For schemas above 250 the id counter follows, and a zero ends the file.
std::string WriteOldBook(const OldBook& book, int fileVersion) {
    OldWriter writer(fileVersion);
    ArchiveWriter& out = writer.Out();
    out.WriteString(VersionBanner::ForVersion(fileVersion));
    writer.BeginObject("CRecipeBook");
    writer.Shared(book.title, book.id);
    out.WriteInt(static_cast<std::int32_t>(book.recipes.size()));
    std::vector<std::uint32_t> topLevelIndices;
    for (const OldRecipe& recipe : book.recipes) {
        // Only top-level recipes have their indices kept, so a favourite can name only one of
        // them.
        topLevelIndices.push_back(writer.Recipe(recipe));
    }
    out.WriteInt(static_cast<std::int32_t>(book.chapters.size()));
    for (const OldChapter& chapter : book.chapters) {
        writer.BeginObject("CRecipeChapter");
        writer.Shared(chapter.title, chapter.id);
        out.WriteInt(static_cast<std::int32_t>(chapter.recipes.size()));
        for (const OldRecipe& recipe : chapter.recipes) {
            writer.Recipe(recipe);
        }
        out.WriteInt(0);
    }
    out.WriteInt(static_cast<std::int32_t>(book.favouriteRecipes.size()));
    for (const std::size_t position : book.favouriteRecipes) {
        // Each favourite is written as a bare index word. at() throws std::out_of_range for a
        // position past the book's top-level recipes.
        out.WriteWord(static_cast<std::uint16_t>(topLevelIndices.at(position)));
    }
    // This is strictly above 250: schema 250 writes ids but no counter, and 251 writes both.
    if (writer.Schema() > 250) {
        out.WriteInt(static_cast<std::int32_t>(book.idCounter));
    }
    out.WriteInt(0);
    return out.TakeBytes();
}
