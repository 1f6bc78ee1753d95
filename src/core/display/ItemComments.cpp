// A displayed recipe's comments, whole for the comment window and on one line for the status bar.
#include "core/display/ItemComments.h"

#include "core/model/CRecipe.h"

namespace ItemComments {

std::string Of(const CObject* item) {
    const auto* recipe = dynamic_cast<const CRecipe*>(item);
    return recipe != nullptr ? recipe->Comments() : std::string();
}

std::string StatusLine(std::string_view comments) {
    std::string line;
    bool pendingSpace = false;
    for (const char c : comments) {
        if (c == '\r' || c == '\n') {
            pendingSpace = !line.empty();
            continue;
        }
        if (pendingSpace) {
            line += ' ';
            pendingSpace = false;
        }
        line += c;
    }
    return line;
}

} // namespace ItemComments
