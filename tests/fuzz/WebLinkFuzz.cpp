// The addresses of the web tab's links against arbitrary bytes: a page names
// them, so whatever it writes, a book it leads to must land as a plain file
// name in the folder chosen for it, and a picture must be told by its bytes.
#include "core/app/RecipeDownload.h"
#include "core/display/WebNavigation.h"
#include "core/importing/WebRecipeImport.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view address(reinterpret_cast<const char*>(data), size);
    WebNavigation::Classify(address);
    WebRecipeImport::PictureExtension(address);
    const auto link = RecipeDownload::ReadLink(address);
    if (!link) {
        return 0;
    }
    const std::string& name = link->fileName;
    if (name.empty() || name.front() == '.' || name.find('/') != std::string::npos ||
        address.find(link->address) != 0) {
        std::abort();
    }
    return 0;
}
