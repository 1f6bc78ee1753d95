// Importing a web page's recipe into the book that receives imports, with the picture fetched for it.
#include "core/importing/WebRecipeImport.h"

#include "core/app/CSBDocBase.h"
#include "core/model/CRecipe.h"
#include "core/model/CRecipeBook.h"
#include "core/model/RecipeImage.h"

#include <array>

namespace {

// The leading bytes of one picture format and the extension its file takes.
struct PictureSignature {
    std::string_view start;
    const char* extension;
};

// The picture formats the display view shows, by the bytes they begin with.
constexpr std::array<PictureSignature, 6> kSignatures = {{
    {"\xFF\xD8\xFF", ".jpg"},
    {"\x89PNG\r\n\x1A\n", ".png"},
    {"GIF87a", ".gif"},
    {"GIF89a", ".gif"},
    {"BM", ".bmp"},
    {"RIFF", ".webp"},
}};

// A RIFF file states its kind in bytes 8 to 11; shorter input is not WebP.
bool IsWebp(std::string_view bytes) {
    return bytes.size() >= 12 && bytes.substr(8, 4) == "WEBP";
}

} // namespace

std::string WebRecipeImport::PictureExtension(std::string_view bytes) {
    for (const PictureSignature& signature : kSignatures) {
        // substr past the end takes only what is there, so input shorter than a signature never
        // matches it, and empty input gives an empty extension.
        if (bytes.substr(0, signature.start.size()) != signature.start) {
            continue;
        }
        // RIFF also begins files that are not pictures; these give an empty extension.
        if (signature.start == "RIFF" && !IsWebp(bytes)) {
            return {};
        }
        return signature.extension;
    }
    return {};
}

bool WebRecipeImport::AttachPicture(CRecipe& recipe, std::string_view bytes, const std::filesystem::path& folder) {
    const std::string extension = PictureExtension(bytes);
    // Nothing is written when the bytes are no known picture or no folder is given.
    if (extension.empty() || folder.empty()) {
        return false;
    }
    auto picture = RecipeImage::FromBytes(bytes, extension, folder);
    if (!picture) {
        return false;
    }
    recipe.AddPicture(std::move(*picture));
    return true;
}

std::optional<WebRecipeImport::Imported> WebRecipeImport::Import(std::unique_ptr<CRecipe> recipe,
                                                                 const std::string& pageAddress) {
    TextImport text(m_services);
    CRecipeBook* target = text.ImportTargetBook();
    if (target == nullptr) {
        return std::nullopt;
    }
    // A recipe merged into or kept out by one already in the book is shown as that one.
    CRecipe* existing = DuplicateIndex(*target).Find(*recipe).existing;
    // One undo step covers the placing; it is named from the recipe before the recipe is moved
    // into the read book.
    const WorkspaceUndo::Scope step(m_services.doc.Undo(), UndoCommand::Describe("Import", *recipe), *target);
    CRecipeBook read;
    read.AddRecipe(std::move(recipe));
    ImportReport report;
    report.file = pageAddress;
    report.read = 1;
    RecipeImport import(*target, m_services.resolver);
    CRecipe* added = nullptr;
    import.SetAdded([this, &added](CRecipeObj& object) {
        // The cast leaves added null for anything that is not a recipe.
        added = dynamic_cast<CRecipe*>(&object);
    m_services.doc.AnnounceImported(object);
});
import.SetMerged([this](CRecipe& merged, NodeContentCommand::Content before) { m_services.doc.AnnounceMerged(merged, std::move(before));
});
// The current chapter is used only when it belongs to the target; otherwise the recipe goes to the
// top level.
CRecipeChapter* chapter = m_services.doc.Editing().CurrentChapter();
import.Place(read, chapter != nullptr && chapter->Book() == target ? chapter : nullptr, report);
report.bookTitle = target->Title();
return Imported{std::move(report), added != nullptr ? added : existing};
}
