// Chapters and recipes as the bytes the book file stores them in, and back.
#include "core/history/NodeArchive.h"

#include "core/model/ArchiveReader.h"
#include "core/model/ArchiveWriter.h"
#include "core/model/CRecipeBook.h"

#include <sstream>

namespace {

// The values worked out for a recipe travel with it, so an undone change
// does not leave the recipe to be worked out again.
const ArchiveWriter::Context kWithNutrients{true};

// The chapter, recipe and ingredient classes are registered before the read so that the reader can
// build them from the bytes. The node is returned as a CRecipeObj.
std::unique_ptr<CRecipeObj> ReadNode(std::string_view bytes) {
    std::istringstream in{std::string(bytes)};
    ArchiveReader reader(in);
    reader.Register(CRecipeChapter::s_class);
    reader.Register(CRecipe::s_class);
    reader.Register(CIngredient::s_class);
    return reader.ReadNew<CRecipeObj>(CRecipeObj::s_class);
}

// Clearing first leaves the target with exactly the source's lines, not its old lines with the new
// ones appended.
void CopyIngredients(const CRecipe& from, CRecipe& to) {
    to.ClearIngredients();
    for (const IngredientView line : from.Ingredients()) {
        to.AppendIngredient(line);
    }
}

} // namespace

std::string NodeArchive::Store(const CRecipeObj& node) {
    // Only Store writes with the nutrients context; StoreOwnPart uses the writer's default.
    ArchiveWriter writer(kWithNutrients);
    writer.WriteObject(&node);
    return writer.TakeBytes();
}

std::unique_ptr<CRecipeObj> NodeArchive::Load(std::string_view bytes) {
    // Only ArchiveError becomes a null result; any other exception reaches the caller.
    try {
        return ReadNode(bytes);
    } catch (const ArchiveError&) {
        return nullptr;
    }
}

// RestoreOwnPart reads these values in exactly this order, so the two must change together. The
// book's path is written only for a book and read only for a book, so the bytes must be restored
// onto a node of the same kind.
std::string NodeArchive::StoreOwnPart(const CRecipeObj& node) {
    ArchiveWriter writer;
    writer.WriteString(node.Title());
    writer.WriteString(node.Text());
    writer.WriteInt(node.Icon());
    writer.WriteDword(node.Sync().current);
    writer.WriteDword(node.Sync().synchronised);
    // The picture count goes before the pictures so that the reader knows how many to load.
    writer.WriteInt(static_cast<std::int32_t>(node.Pictures().size()));
    for (const RecipeImage& picture : node.Pictures()) {
        picture.Store(writer);
    }
    if (const auto* book = dynamic_cast<const CRecipeBook*>(&node)) {
        writer.WriteString(book->Path().string());
    }
    return writer.TakeBytes();
}

void NodeArchive::RestoreOwnPart(std::string_view bytes, CRecipeObj& node) {
    std::istringstream in{std::string(bytes)};
    ArchiveReader reader(in);
    node.SetTitle(reader.ReadString());
    node.SetText(reader.ReadString());
    node.SetIcon(reader.ReadInt());
    SyncPair sync;
    sync.current = reader.ReadDword();
    sync.synchronised = reader.ReadDword();
    std::vector<RecipeImage> pictures;
    const std::int32_t count = reader.ReadInt();
    // Pictures are loaded into the temporary folder. Any picture whose Load yields none is
    // skipped, so the node can end up with fewer pictures than the stored count.
    const std::filesystem::path folder = RecipeImage::TemporaryFolder();
    for (std::int32_t i = 0; i < count; ++i) {
        if (auto picture = RecipeImage::Load(reader, folder)) {
            pictures.push_back(std::move(*picture));
        }
    }
    node.ReplacePictures(std::move(pictures));
    if (auto* book = dynamic_cast<CRecipeBook*>(&node)) {
        book->SetPath(reader.ReadString());
    }
    // The setters above count as changes; the counters come back as they were.
    node.Sync() = sync;
}

void NodeArchive::RestoreRecipe(std::string_view bytes, CRecipe& recipe) {
    // When the bytes do not load, or hold a chapter rather than a recipe, the recipe is left
    // untouched.
    auto node = Load(bytes);
    auto* fresh = dynamic_cast<CRecipe*>(node.get());
    if (fresh == nullptr) {
        return;
    }
    recipe.SetTitle(fresh->Title());
    recipe.SetText(fresh->Text());
    recipe.SetIcon(fresh->Icon());
    // The pictures are moved out of fresh, which is discarded on return.
    recipe.ReplacePictures(fresh->TakePictures());
    CopyIngredients(*fresh, recipe);
    recipe.SetComments(fresh->Comments());
    recipe.SetKeywords(fresh->Keywords());
    recipe.SetPrepTime(fresh->PrepTime());
    recipe.SetServings(fresh->Servings());
    recipe.SetFavourite(fresh->Favourite(), true);
    recipe.Nutrients() = fresh->Nutrients();
    // The counters are set last, after the setters that count as changes, so they end up as
    // stored.
    recipe.Sync() = fresh->Sync();
}
