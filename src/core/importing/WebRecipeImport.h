// Importing the recipe a web page states into the open books, with its picture when one was fetched.
#pragma once

#include "core/importing/ImportReport.h"
#include "core/importing/TextImport.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class CRecipe;

// Imports the recipe of a web page into the book that receives imports
// (TextImport::ImportTargetBook), through the same placing as every import,
// so a recipe the book holds already is resolved as in any import. The
// page's picture comes as bytes fetched elsewhere: what is no picture is
// dropped, and the recipe comes without one.
class WebRecipeImport {
public:
    explicit WebRecipeImport(TextImport::Services services) : m_services(services) {}

    struct Imported {
        ImportReport report;
        // The recipe as the book holds it now: the one added, or the one it
        // was merged into or that kept it out.
        CRecipe* recipe = nullptr;
    };

    // None when the user chose no book.
    std::optional<Imported> Import(std::unique_ptr<CRecipe> recipe, const std::string& pageAddress);

    // Puts the fetched picture into a file of the picture folder and onto the recipe; false when the bytes are no
    // picture or no file could be made.
    static bool AttachPicture(CRecipe& recipe, std::string_view bytes, const std::filesystem::path& folder);
    // The file extension for the picture the bytes hold, told by their first
    // bytes and not by the address; empty when they hold no known picture.
    static std::string PictureExtension(std::string_view bytes);

private:
    TextImport::Services m_services;
};
